// What must hold after every step of the play-through: the wallet moves only
// by what the girl paid, begged, was paid or lost by the rules; every food is
// in one place that holds foods, and leaves them only by eating or giving; the
// log has no error line.
#include "game/coins/raven_change.hpp"
#include "model/begging.hpp"
#include "model/wallet.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

// Keeps a ledger beside the game's own state: expected_yen_ and expected_foods_ hold what the
// totals should be, while yen() and foods() recount them from the record. After an action has
// taken effect, the expect functions shift the expected total by its delta and compare. check()
// does the same with a delta of zero, then looks at coin counts and the log, and rebase_ledger()
// takes the present totals as the new start.
int64_t Driver::wallet() { return globals().count_wallet(); }

int64_t Driver::cups() {
    int64_t sum = 0;
    for (const char* street : begging::STREETS) sum += begging::cup_total(begging::cup_of(record(), street));
    return sum;
}

// Coins in the merger queue and the amount of a raven order have left the wallet but still count
// as hers, so the total stays level while they wait.
int64_t Driver::owed() {
    int64_t sum = wallet::count_coins(record()["merger_queue"].dict());
    if (std::optional<raven::Order> order = raven::read_order(record())) sum += order->amount;
    return sum;
}

int64_t Driver::yen() { return wallet() + cups() + owed(); }

FoodPlaces Driver::foods() {
    FoodPlaces f;
    const Variant& r = record();
    // A missing key or a value that is no array counts as zero foods.
    auto size_of = [&](const char* key) -> int64_t {
        const Variant* v = r.dict().find(key);
        return v && v->is_array() ? int64_t(v->size()) : 0;
    };
    f.inventory = size_of("inventory");
    f.tray = size_of("vending_queue");
    f.overflow = size_of("vending_overflow");
    f.coffee = size_of("coffeemachine_queue");
    if (const Variant* boxes = r.dict().find("box_storage"); boxes && boxes->is_dict())
        for (const auto& [street, box] : boxes->dict())
            if (box.is_array()) f.boxes += int64_t(box.size());
    if (const Variant* kept = globals().secret_game.dict().find("storage"); kept && kept->is_array())
        f.storage = int64_t(kept->size());
    // Each entry of the cloner's queue counts as one food.
    const Variant& jobs = model().progression().cloner_queue;
    f.clones = jobs.is_dict() ? int64_t(jobs.size()) : 0;
    return f;
}

// With 1000 expected, a payment of 300 passes -300, and the recount must then give 700.
void Driver::expect_yen(int64_t delta, const std::string& why) {
    expected_yen_ += delta;
    if (yen() != expected_yen_)
        fail(why + ": she holds " + std::to_string(yen()) + " yen (wallet " + std::to_string(wallet()) + ", cups " +
             std::to_string(cups()) + ", owed " + std::to_string(owed()) + "), " + std::to_string(expected_yen_) +
             " expected");
}

// Compares only the sum over all places, so a food claimed from tray to inventory needs a delta of
// 0.
void Driver::expect_foods(int64_t delta, const std::string& why) {
    expected_foods_ += delta;
    const FoodPlaces f = foods();
    if (f.total() != expected_foods_)
        fail(why + ": " + std::to_string(f.total()) + " foods held (inventory " + std::to_string(f.inventory) +
             ", tray " + std::to_string(f.tray) + ", waiting " + std::to_string(f.overflow) + ", boxes " +
             std::to_string(f.boxes) + ", coffee " + std::to_string(f.coffee) + ", storage " +
             std::to_string(f.storage) + ", clones " + std::to_string(f.clones) + "), " +
             std::to_string(expected_foods_) + " expected");
}

// Accepts whatever is held now without comparing, so a difference not yet checked is lost here.
void Driver::rebase_ledger(const std::string&) {
    expected_yen_ = yen();
    expected_foods_ = foods().total();
}

void Driver::check(const std::string& where) {
    expect_yen(0, where);
    expect_foods(0, where);
    for (const auto& [d, n] : record()["wallet"].dict())
        if (n.as_int() < 0) fail(where + ": " + std::to_string(n.as_int()) + " coins of " + d.to_string());
    // Reports the first error only; the clearing below leaves the next check just the lines logged
    // since.
    for (const LogCapture::Line& line : log_.lines())
        if (line.level == LogLevel::Error) {
            fail(where + ": the log says " + line.text);
            break;
        }
    log_.clear();
}

}  // namespace rudoz::playthrough
