// The vending machine: what the tray still holds is claimed, a handful of the
// wallet's coins are dragged into the slot and paid, the drops are claimed
// (with the first sight of a food read through), and she eats when hungry.
#include <algorithm>

#include "game/apartment/apartment.hpp"
#include "game/machine/vending_machine.hpp"
#include "game/widgets/coin_slot.hpp"
#include "model/item_catalogue.hpp"
#include "model/progression.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

constexpr int64_t FIRST_PRICE = 100;  // the least a payment buys at the machine in the first game
constexpr int64_t CHEAPEST = 50;      // the least that buys a food after it
constexpr size_t HELD_ENOUGH = 4;     // foods in the inventory from which she stops buying

void claim_tray(Driver& d) {
    int waits = 0;
    for (int guard = 0; guard < 60; ++guard) {
        VendingMachine* vm = d.m().machine();
        if (!vm || d.record()["vending_queue"].size() == 0 || d.record()["inventory"].size() >= 2 * HELD_ENOUGH) return;
        const FoodPlaces before = d.foods();
        d.click("BG/Vending/ItemZoneButton");
        d.click("ItemViewer/Confirm");
        d.read_talks();  // the first sight of a food
        d.pass(0.5);     // the viewer's veil fades
        d.expect_foods(0, "a claim from the tray");
        const int64_t moved = d.foods().inventory - before.inventory;
        if (moved == 1) continue;
        // Drops still falling into the tray (or the last claim's viewer still
        // closing) take no claim yet.
        if (moved == 0 && ++waits < 5) {
            d.pass(1.0);
            continue;
        }
        return d.fail("a claim moved " + std::to_string(moved) + " foods to the inventory");
    }
}

// Coins of the wallet for a payment of about `target`: the largest that fit
// under it, then the smallest coin left that makes it up.
std::vector<int64_t> coins_for(Driver& d, int64_t target) {
    std::vector<int64_t> denoms;
    for (const auto& [k, n] : d.record()["wallet"].dict())
        for (int64_t i = 0; i < n.as_int(); ++i) denoms.push_back(k.as_int());
    std::sort(denoms.rbegin(), denoms.rend());
    std::vector<int64_t> out, left;
    int64_t sum = 0;
    for (int64_t c : denoms)
        if (sum + c <= target) {
            out.push_back(c);
            sum += c;
        } else {
            left.push_back(c);
        }
    for (auto it = left.rbegin(); it != left.rend() && sum < target; ++it)
        if (sum + *it >= target || it + 1 == left.rend()) {
            out.push_back(*it);
            sum += *it;
        }
    return out;
}

void buy(Driver& d) {
    const size_t held = d.record()["inventory"].size();
    if (held >= HELD_ENOUGH) return;
    // While she saves, the cheapest food (any amount under a hundred buys one) and
    // only when she holds little; the savings are broken into only for a first food.
    const int64_t kept = d.kept_back();
    const int64_t money = d.wallet() - (held == 0 ? 0 : kept);
    if (money < CHEAPEST || (kept > 0 && held >= 2)) return;
    int64_t target =
        kept > 0 || money < FIRST_PRICE ? CHEAPEST : d.choose.randi_range(FIRST_PRICE, std::min<int64_t>(money, 400));
    // Now and then the price of the food the gatekeeper wishes, which drops it or another of its price.
    if (const std::optional<ItemId> wish = find_item(d.record()["entrance_item"].as_string());
        wish && d.is_open("everythingtree") && item_price(*wish) <= money && d.choose.chance(2))
        target = item_price(*wish);
    const std::vector<int64_t> coins = coins_for(d, target);
    d.click("BG/Vending/CoinSlotButton");
    d.pass(0.6);
    CoinSlot* slot = d.m().slot();
    if (!slot || !slot->showing) return d.fail("the coin slot does not open");
    // At most a dozen coins dragged by hand; the slot's table lays out 15 of a kind.
    for (size_t i = 0; i < coins.size() && i < 12; ++i) d.m().insert(coins[i]);
    const int64_t amount = slot->amount;
    const int64_t foods = d.foods().total();
    const int64_t tier = d.model().progression().tier_number();
    d.click("CoinSlot/Confirm");
    d.pass(1.0);  // the drop, and a higher tier's extra drops a tenth of a second apart
    for (int i = 0; i < 20 && d.m().machine() && d.m().machine()->pending_drops() > 0; ++i) d.pass(0.5);
    d.read_talks();
    const int64_t dropped = d.foods().total() - foods;
    if (amount > 0 && dropped > 0) {  // past the first game any amount buys a food
        if (dropped > 1 + std::max<int64_t>(tier, 0))
            d.fail(std::to_string(amount) + " yen dropped " + std::to_string(dropped) + " foods at tier " +
                   std::to_string(tier));
        d.expect_yen(-amount, "a payment of " + std::to_string(amount));
        d.expect_foods(dropped, "the drops paid for");
        d.figures.foods_bought += dropped;
    } else {
        d.expect_yen(0, "a payment refused");
        d.expect_foods(0, "a payment refused");
    }
    if (slot->showing) d.click("CoinSlot/Close");
    d.pass(0.5);
}

}  // namespace

int64_t Driver::kept_back() {
    int64_t kept = is_open("apartment") && !record()["rent_paid"].as_bool() ? Apartment::RENT : 0;
    if (saving_for_raven) kept += 1000;
    return kept;
}

void visit_machine(Driver& d) {
    d.read_talks();
    if (d.fasting) return eat_something(d);
    claim_tray(d);
    buy(d);
    claim_tray(d);
    eat_something(d);
}

}  // namespace rudoz::playthrough
