// The coins' places: the coin merger, whose exchange popup takes small coins
// for 100s and whose claim button pays its tray into the wallet; and the
// raven beside the coffee machine, who takes small coins for one 1,000-yen
// coin and pays it out from the next day on. Neither makes or loses yen
// (but what the raven keeps of a payment that overshoots its amount).
#include "game/coins/coin_changer.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "model/wallet.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

constexpr int64_t RAVEN_AMOUNT = 1000;  // its first choice
constexpr int64_t MERGER_COINS = 20;    // small coins she feeds the merger at most at once

void claim_merger(Driver& d) {
    const int64_t waiting = wallet::count_coins(d.record()["merger_queue"].dict());
    d.click("machine/Buttons/claim");
    d.expect_yen(0, "the merger's claim");
    if (waiting > 0 && wallet::count_coins(d.record()["merger_queue"].dict()) != 0)
        d.fail("the merger's claim left coins in its tray");
}

// What the raven can take for its 1,000-yen coin: the coins smaller than it.
int64_t small_coins(Driver& d) {
    int64_t sum = 0;
    for (const auto& [k, n] : d.record()["wallet"].dict())
        if (k.as_int() < RAVEN_AMOUNT) sum += k.as_int() * n.as_int();
    return sum;
}

}  // namespace

void coin_merger(Driver& d) {
    if (d.scene_name() != "CoinMerger") return d.fail("the merger's area leads to " + d.scene_name());
    claim_merger(d);
    // Small coins for hundreds.
    std::vector<int64_t> coins;
    int64_t sum = 0;
    for (int64_t denom : {50, 13, 10, 5, 1})
        for (int64_t i = 0; i < d.record()["wallet"][Key(denom)].as_int() && int64_t(coins.size()) < MERGER_COINS;
             ++i) {
            coins.push_back(denom);
            sum += denom;
        }
    if (sum < 100) return;
    d.click("machine/Buttons/slot");
    d.pass(0.6);
    for (int64_t c : coins) {
        d.click("CoinTrade/CoinButtons/" + std::to_string(c));
        d.pass(0.4);
    }
    for (int64_t i = 0; i < sum / 100; ++i) d.click("CoinTrade/CoinArea/100/add");
    d.click("CoinTrade/CoinArea/Confirm");
    d.pass(0.6);
    d.expect_yen(0, "an exchange of " + std::to_string(sum) + " yen of small coins");
    ++d.figures.exchanges;
    claim_merger(d);
}

void raven(Driver& d) {
    auto* r = dynamic_cast<CoinChanger*>(d.scene());
    if (!r) return d.fail("no raven in " + d.scene_name());
    if (r->raven_shown()) {
        const int64_t before = d.yen();
        const int64_t money = d.wallet();
        d.click("raven");
        auto* box = d.m().node<DialogueUi>("dialogue_ui");
        for (int i = 0; box && i < 30 && box->active() && !box->choosing(); ++i) {
            d.pass(0.5);
            d.click(box->base_click());
        }
        if (box && box->choosing()) {
            // An order when her small coins make the amount and she keeps the
            // rent besides, else "Nevermind".
            d.saving_for_raven = false;
            const bool order = small_coins(d) >= RAVEN_AMOUNT && money - RAVEN_AMOUNT >= d.kept_back();
            if (!order) d.saving_for_raven = d.choose.chance(2);  // she will come back with enough
            d.click(box->choice(order ? 1 : 5));
            d.read_talks();
            const int64_t kept = before - d.yen();
            if (kept < 0 || kept >= RAVEN_AMOUNT) d.fail("the raven's order moved " + std::to_string(-kept) + " yen");
            d.expect_yen(-kept, "what the raven keeps of an overshooting payment");
            if (order && !d.record()["pending_change"].arr().empty()) ++d.figures.raven_orders;
        } else if (r->pending) {
            d.pass(0.5);
            d.click("change/Panel/Claim");
            d.expect_yen(0, "the raven's change");
            ++d.figures.raven_changes;
        }
        d.read_talks();
        d.pass(4.0);  // it flies off, and the scene may leave
        d.settle();
    }
    if (dynamic_cast<CoinChanger*>(d.scene())) {
        d.click("hovers/left");
        d.settle();
    }
}

}  // namespace rudoz::playthrough
