// The vending machine's rules without its scene: payments, tray limits, the
// coin display and the saved overflow queue.
#include <gtest/gtest.h>

#include "game/machine/vending_rules.hpp"
#include "model/headless.hpp"
#include "model/item_catalogue.hpp"

namespace rudoz {
namespace {

using machine::PaymentPlan;
using Answer = PaymentPlan::Answer;

TEST(MachineRules, PaymentsByTrayTierAndFirstGame) {
    struct Case {
        int64_t children;
        int64_t amount;
        bool first_game;
        int tier;
        Answer answer;
        int drops;
    };
    const Case cases[] = {
        {3, 120, false, 1, Answer::Drop, 1},      // an empty tray (only its markers)
        {39, 120, false, 1, Answer::Drop, 1},     // the last room
        {40, 120, false, 1, Answer::Full, 0},     // 37 items and the markers: refused
        {41, 120, false, 3, Answer::Full, 0},
        {39, 120, false, 2, Answer::Drop, 3},     // tier N above 1 adds N drops
        {3, 120, false, 3, Answer::Drop, 4},
        {3, 120, false, 6, Answer::Drop, 7},
        {3, 99, true, 1, Answer::TooLittle, 0},   // the first game wants 100 yen
        {3, 100, true, 5, Answer::Drop, 1},       // and never gives tier drops
        {45, 150, true, 1, Answer::Drop, 1},      // nor looks at the tray
        {3, 0, false, 1, Answer::Drop, 1},        // nothing inserted: the drop itself does nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.children << " children, " << c.amount << " yen, tier " << c.tier
                                        << (c.first_game ? ", first game" : ""));
        PaymentPlan plan = machine::plan_payment(c.children, c.amount, c.first_game, c.tier);
        EXPECT_EQ(plan.answer, c.answer);
        EXPECT_EQ(plan.drops, c.drops);
    }
}

TEST(MachineRules, TrayLimitsAroundForty) {
    // A payment needs fewer than 40 children, a drop waits only above 40, so one
    // drop at 40 still lands (the tier-drop edge case of 41 children).
    for (int64_t children : {38, 39, 40, 41, 42}) {
        SCOPED_TRACE(children);
        EXPECT_EQ(machine::tray_has_room(children), children < 40);
        EXPECT_EQ(machine::drop_overflows(children), children > 40);
    }
}

TEST(MachineRules, DisplayTellsTheBetterAmount) {
    EXPECT_EQ(machine::hint_display(false, std::nullopt), (machine::Display{"GOOD", "#00ff00"}));
    EXPECT_EQ(machine::hint_display(true, 137), (machine::Display{"GOOD", "#00ff00"}));
    EXPECT_EQ(machine::hint_display(false, 137), (machine::Display{"137", "#ffffff"}));
    EXPECT_EQ(machine::error_display(), (machine::Display{"ERROR", "#e00028"}));
    EXPECT_EQ(machine::full_display(), (machine::Display{"FULL", "#e00028"}));
}

TEST(MachineRules, DispenseFollowsTheCoinAmountList) {
    model_test::Headless h;
    h.start_game();
    const auto& [amount, id] = h.vender.dynamiclist.entries().front();
    const std::string code(item_code(id));

    auto exact = machine::choose_dispense(h.model, amount, false);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->code, code);
    EXPECT_EQ(exact->record.at(1).str(), code);
    EXPECT_EQ(exact->display.text, "GOOD");

    // The first game gives the first food whatever is paid; an amount off the
    // list makes the display point at that food's own amount.
    int64_t off_list = 100;
    while (h.vender.dynamiclist.has_amount(off_list)) ++off_list;
    auto first = machine::choose_dispense(h.model, off_list, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->code, "barbecue");
    auto barbecue_amount = h.vender.dynamiclist.amount_of(*find_item("barbecue"));
    EXPECT_EQ(first->display.text, barbecue_amount ? std::to_string(*barbecue_amount) : "GOOD");
    EXPECT_EQ(machine::choose_dispense(h.model, amount, true)->display.text, "GOOD");  // paid exact

    EXPECT_FALSE(machine::choose_dispense(h.model, 0, false));
    EXPECT_FALSE(machine::choose_dispense(h.model, -5, false));
}

TEST(MachineRules, AnAmountOffTheListHintsAtTheListedOne) {
    model_test::Headless h;
    h.start_game();
    // Find an amount the list lacks whose food the list holds elsewhere.
    for (int64_t amount = 101; amount < 2000; ++amount) {
        if (h.vender.dynamiclist.has_amount(amount)) continue;
        auto d = machine::choose_dispense(h.model, amount, false);
        ASSERT_TRUE(d);
        auto listed = h.vender.dynamiclist.amount_of(*find_item(d->code));
        if (!listed) continue;
        EXPECT_EQ(d->display, (machine::Display{std::to_string(*listed), "#ffffff"}));
        return;
    }
    FAIL() << "no amount off the list bought a listed food";
}

TEST(MachineRules, OverflowQueueRoundTripsAndOlderSavesHaveNone) {
    Variant record = Dictionary{{"wallet", Dictionary{}}};
    EXPECT_TRUE(machine::read_overflow(record).empty());  // a save from before the key

    machine::write_overflow(record, {120, 57, 5000});
    EXPECT_EQ(machine::read_overflow(record), (std::deque<int64_t>{120, 57, 5000}));

    record.set(machine::OVERFLOW_KEY, Array{Variant(120), Variant("x"), Variant(-3), Variant(0), Variant(2.5),
                                            Variant(int64_t(1) << 40), Variant(7)});
    EXPECT_EQ(machine::read_overflow(record), (std::deque<int64_t>{120, 7}));

    record.set(machine::OVERFLOW_KEY, "damaged");
    EXPECT_TRUE(machine::read_overflow(record).empty());

    Array huge(machine::MAX_OVERFLOW + 10, Variant(100));
    record.set(machine::OVERFLOW_KEY, huge);
    EXPECT_EQ(machine::read_overflow(record).size(), machine::MAX_OVERFLOW);
}

}  // namespace
}  // namespace rudoz
