// The coffee machine beside the dark street: coins through its slot buy
// credits (100 yen each, what is beyond is charged too), a drink's name typed
// on the on-screen keyboard pours one for a credit, and the drop is claimed
// through the item viewer.
#include <cctype>

#include "game/machine/coffee_machine.hpp"
#include "game/shell/keyboard.hpp"
#include "model/vender.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

constexpr int64_t CREDIT = 100;

// The names the keyboard's letter keys can type.
std::vector<std::string> typeable_names() {
    std::vector<std::string> out;
    for (const CoffeeName& n : Vender::cm_items()) {
        std::string name(n.name);
        bool ok = !name.empty();
        for (char c : name) ok = ok && (std::isalpha(static_cast<unsigned char>(c)) || c == ' ');
        if (ok) out.push_back(name);
    }
    return out;
}

void buy_credits(Driver& d) {
    if (d.wallet() < 4 * CREDIT) return;
    d.click("Machine/body/coinslot");
    d.pass(0.6);
    const int64_t before = d.wallet();
    // Two hundreds if she has them, else whatever coins make about 200.
    int64_t paid = 0;
    for (int64_t denom : {100, 50, 10}) {
        for (int64_t i = 0; paid < 2 * CREDIT && i < d.record()["wallet"][Key(denom)].as_int(); ++i) {
            d.m().insert(denom);
            paid += denom;
        }
    }
    const int64_t credits = d.record()["credit"].as_int();
    d.click("CoinSlot2/Confirm");
    d.pass(0.5);
    const int64_t taken = before - d.wallet();
    const int64_t bought = d.record()["credit"].as_int() - credits;
    if (bought != paid / CREDIT || (bought > 0 ? taken != paid : taken != 0))
        d.fail(std::to_string(paid) + " yen in the coffee machine's slot took " + std::to_string(taken) + " yen for " +
               std::to_string(bought) + " credits");
    d.expect_yen(-taken, "the coffee machine's credits");
}

void pour(Driver& d) {
    const std::vector<std::string> names = typeable_names();
    if (names.empty() || d.record()["credit"].as_int() <= 0) return;
    const std::string name = names[d.choose.below(names.size())];
    d.click("Machine/body/keyboard");
    d.pass(Keyboard::SLIDE_SECONDS + 0.1);
    for (char c : name)
        d.click("Keyboard/Panel/" + (c == ' ' ? std::string("Space") : std::string(1, char(std::toupper(c)))));
    const int64_t queued = d.foods().coffee;
    d.click("Keyboard/Panel/Enter");
    d.pass(1.5);  // the drop falls
    d.expect_foods(d.foods().coffee - queued, "a drink poured for " + name);
    if (d.foods().coffee != queued + 1)
        d.fail("typing " + name + " poured " + std::to_string(d.foods().coffee - queued));
    ++d.figures.drinks_poured;
}

void claim(Driver& d) {
    for (int guard = 0; guard < 10 && d.foods().coffee > 0; ++guard) {
        const int64_t held = d.foods().inventory;
        d.click("Machine/body/claim");
        d.pass(0.6);
        d.click("ItemViewer/Confirm");
        d.pass(0.8);
        d.expect_foods(0, "a drink claimed");
        if (d.foods().inventory != held + 1) return d.fail("a claim at the coffee machine moved no drink");
    }
}

}  // namespace

void coffee_machine(Driver& d) {
    if (!dynamic_cast<CoffeeMachine*>(d.scene())) return d.fail("no coffee machine in " + d.scene_name());
    d.visited("coffeemachine");
    d.m().slot_name = "CoinSlot2";
    d.pass(0.5);
    if (!d.fasting) {
        claim(d);
        buy_credits(d);
        pour(d);
        claim(d);
    }
    d.m().slot_name = "CoinSlot";
    d.click("UI/left");
    d.settle();
}

}  // namespace rudoz::playthrough
