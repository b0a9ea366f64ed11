// The NPCs' dealings through their own buttons: Stefano's wish paid by sum and
// by food, Manly's gift, the traders' pay through the trade panel and the blind
// man's cup, which quitting and continuing cannot rob twice in a day.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/sprite.hpp"
#include "engine/standins/hover_outline.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/item_records.hpp"
#include "model/content.hpp"
#include "model/gatekeeper.hpp"
#include "model/gift_giver.hpp"
#include "model/npc_trades.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "tests/game/dealings_stage.hpp"
#include "tests/game/npc_stage.hpp"
#include "text/translate.hpp"

namespace rudoz::test {
namespace {

// Counts the lines of a talk in the English table. Tests compare this with the number of slides
// read, so rewording a talk, or adding a line to it, does not break them.
size_t lines_of(const std::string& table, const std::string& key) {
    return Translate::talk_lines("eng", table, key).size();
}

// Gives each test a started game over its own folder. The folder is declared first because the run
// is built on its path and must be gone before the folder is.
struct Dealings : ::testing::Test {
    test_support::TempDir data;
    DealingsRun m{data.path()};

    void SetUp() override { m.running_game(); }
    // Holds 4320 in all (20 + 100 + 200 + 1000 + 2000 + 1000), enough for any sum wished for in
    // these tests.
    void rich_wallet() { m.set_wallet({{1, 20}, {5, 20}, {10, 20}, {50, 20}, {100, 20}, {500, 2}}); }
    Variant item(const char* code) { return m.model().vender().get_new_item(code); }
    // Null when the current scene is of another type, so a test can check that it arrived before
    // using the scene.
    Entrance* entrance() { return dynamic_cast<Entrance*>(m.tree().current_scene()); }
    Manly* manly() { return dynamic_cast<Manly*>(m.tree().current_scene()); }
    // The location the saved game continues at.
    std::string saved_location() {
        // Starting again drops the running game, so what is read afterwards comes from the save
        // and not from memory. Call it last in a test: scenes and pointers from before are no
        // longer current. A failed load gives a text that matches no location, so the comparison
        // fails readably.
        m.start();
        if (!Save::of(m.tree())->continue_save()) return "no save";
        return m.record()["curr_loc"].as_string();
    }
};

// --- The gatekeeper ------------------------------------------------------------------

TEST_F(Dealings, StefanoTellsHisFirstTalkThenAsksHisWishWithYesAndNo) {
    // The wish is set before entering, since entering draws one when there is none. The later
    // check for 500 yen relies on this one being kept.
    m.record().set("entrance_item", Variant("500"));
    ASSERT_NE(m.go(Entrance::SCENE), nullptr);
    ASSERT_NE(entrance(), nullptr);

    m.click("talk");
    EXPECT_EQ(m.tag(), "Stefano");
    // Reading to the end is what records the first talk as told. Only then does the next click on
    // talk lead to the question.
    const auto first = m.read_talk();
    EXPECT_EQ(first.size(), lines_of("npc_first_dialogue", "stefano"));
    EXPECT_FALSE(m.box()->active()) << "the first talk offers no choices";
    EXPECT_TRUE(m.has_first_talk("stefano"));

    m.click("talk");
    const auto asked = m.read_talk();
    // Stops the test on a wrong length, because the next check indexes the second slide, the one
    // that names the wish.
    ASSERT_EQ(asked.size(), lines_of("entrance_dialogue", "entrance"));
    EXPECT_NE(asked[1].find("500 yen"), std::string::npos) << asked[1];
    EXPECT_TRUE(m.box()->choosing());
    EXPECT_EQ(m.choice_text(1), "Yes");
    EXPECT_EQ(m.choice_text(2), "No");

    // Refusing costs nothing and keeps the wish, so he can be asked again.
    m.choose(2);
    EXPECT_EQ(m.read_talk().size(), lines_of("entrance_dialogue", "decline"));
    EXPECT_EQ(m.record()["entrance_item"], Variant("500"));
}

TEST_F(Dealings, InChineseStefanoAsksHisSumInYuan) {
    m.globals().language = "chi";
    m.record().set("entrance_item", Variant("750"));
    // Marking the first talk as already told makes the first click go straight to the question.
    m.record().set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
    m.go(Entrance::SCENE);
    m.click("talk");
    const auto asked = m.read_talk();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_NE(asked[1].find("750 日元"), std::string::npos) << asked[1];
    // The unit has to be translated along with the sentence; the English word must not be left
    // beside the sum.
    EXPECT_EQ(asked[1].find("yen"), std::string::npos) << asked[1];
    EXPECT_EQ(m.tag(), "斯特凡诺");
}

TEST_F(Dealings, AWishedSumIsPaidAndTheTreeOpensIntoTheCloner) {
    m.record().set("entrance_item", Variant("500"));
    m.record().set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
    rich_wallet();
    const int64_t before = m.wallet_total();
    m.go(Entrance::SCENE);
    m.click("talk");
    m.read_talk();
    m.choose(1);
    // The sum leaves the wallet at the moment of choosing, before the thanks are read. The unlock,
    // the cleared wish and the new location are checked after the talk.
    EXPECT_EQ(m.wallet_total(), before - 500);
    EXPECT_EQ(m.read_talk().size(), lines_of("entrance_dialogue", "item_accept"));
    EXPECT_TRUE(m.record()["clone_unlock"].as_bool());
    EXPECT_TRUE(m.record()["entrance_item"].is_null());
    EXPECT_EQ(m.record()["curr_loc"].as_string(), Entrance::CLONER);
    // The saved game already continues at the cloner, so the location changed before the save was
    // written. The return button works in the opposite order.
    EXPECT_EQ(saved_location(), Entrance::CLONER) << "the save is written after the change";
}

TEST_F(Dealings, ASumTheWalletLacksIsDeclinedAndNothingIsTaken) {
    m.record().set("entrance_item", Variant("750"));
    m.record().set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
    // Seven hundreds make 700, which is 50 short of the wish. The whole 700 must remain: a sum is
    // paid in full or not at all.
    m.set_wallet({{100, 7}});
    m.go(Entrance::SCENE);
    m.click("talk");
    m.read_talk();
    m.choose(1);
    EXPECT_EQ(m.read_talk().size(), lines_of("entrance_dialogue", "item_decline"));
    EXPECT_EQ(m.wallet_total(), 700);
    EXPECT_EQ(m.record()["entrance_item"], Variant("750"));
    EXPECT_FALSE(m.record()["clone_unlock"].as_bool());
}

TEST_F(Dealings, AWishedFoodTakesOneOfTheHeldRecords) {
    m.record().set("entrance_item", Variant("sushi"));
    m.record().set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
    const Variant sushi = item("sushi");
    // The same record is held twice with another food between them, so removing every equal
    // record, or the wrong one, would show in the counts below.
    m.record().set("inventory", Variant(Array{sushi, item("banana"), sushi}));
    m.go(Entrance::SCENE);
    m.click("talk");
    const auto asked = m.read_talk();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_NE(asked[1].find("Sushi"), std::string::npos) << asked[1];
    m.choose(1);
    EXPECT_EQ(m.read_talk().size(), lines_of("entrance_dialogue", "item_accept"));
    // One sushi leaves, the other stays (the carousel keeps equal records side by side).
    EXPECT_EQ(count_equal(m.record()["inventory"], sushi), 1u);
    // Records are compared by value: a banana built anew here still matches the one put into the
    // inventory earlier.
    EXPECT_EQ(count_equal(m.record()["inventory"], item("banana")), 1u);
    EXPECT_EQ(m.inventory().size(), 2u);
    EXPECT_TRUE(m.record()["clone_unlock"].as_bool());
}

TEST_F(Dealings, YesWithoutTheFoodDeclinesButMarksTheFoodFound) {
    m.record().set("entrance_item", Variant("pavlova"));
    m.record().set("npc_first_dialogue", Variant(Array{Variant("stefano")}));
    m.go(Entrance::SCENE);
    m.click("talk");
    m.read_talk();
    m.choose(1);
    EXPECT_EQ(m.read_talk().size(), lines_of("entrance_dialogue", "item_decline"));
    // The food enters the index although the wish was declined, and the wish itself stays open.
    EXPECT_TRUE(facts::contains(m.model().progression().other_data, facts::FOODINDEX, Variant("pavlova")));
    EXPECT_EQ(m.record()["entrance_item"], Variant("pavlova"));
}

TEST_F(Dealings, StefanoIsOutlinedOnHoverAndTheReturnButtonSavesAtTheGate) {
    m.go(Entrance::SCENE);
    // No wish was set in this test, so a string here can only have been drawn on entering.
    EXPECT_TRUE(m.record()["entrance_item"].is_string()) << "entering draws a wish";
    entrance()->_on_talk_mouse_entered();
    EXPECT_DOUBLE_EQ(entrance()->outline_width(), 3.0);
    entrance()->_on_talk_mouse_exited();
    EXPECT_DOUBLE_EQ(entrance()->outline_width(), 0.0);
    EXPECT_FALSE(m.node<CanvasItem>("glow")->visible());
    entrance()->_on_return_mouse_entered();
    EXPECT_TRUE(m.node<CanvasItem>("glow")->visible());

    m.click("return");
    EXPECT_EQ(m.record()["curr_loc"].as_string(), Entrance::GATE);
    // The running game is already at the gate while the save still names the entrance. Continuing
    // therefore puts the player back in front of Stefano.
    EXPECT_EQ(saved_location(), Entrance::SCENE) << "the save is written before the change";
}

// --- The gift-giver -----------------------------------------------------------------

TEST_F(Dealings, OnDayFiveManlyNamesHisGiftAndHandsItOverAtTheEndOfHisFirstTalk) {
    // The day is set before entering because the gift is looked for as soon as the scene is there.
    m.model().progression().DAY = 5;
    m.go(Manly::SCENE);
    ASSERT_NE(manly(), nullptr);
    ASSERT_TRUE(gift_giver::has_gift(m.record()));
    // Kept aside now, because handing the gift over sets manly_item to null and the name is needed
    // for the checks below.
    const std::string gift = m.record()["manly_item"].str();

    m.click("talk");
    EXPECT_EQ(m.tag(), "Manly");
    const auto told = m.read_talk();
    ASSERT_EQ(told.size(), lines_of("npc_first_dialogue", "manly"));
    // The eighth slide names the gift by its title, not by its code.
    EXPECT_NE(told[7].find(Content::get_title(Variant(gift))), std::string::npos) << told[7];
    ASSERT_EQ(m.inventory().size(), 1u);
    // Element 1 of an inventory record is the item's code.
    EXPECT_EQ(m.inventory()[0].at(1).str(), gift);
    EXPECT_TRUE(m.record()["manly_item"].is_null());

    m.click("talk");
    // With the gift gone he has a talk of his own for it, and the inventory must not grow a second
    // time.
    EXPECT_EQ(m.read_talk().size(), lines_of("manly_dialogue", "nothing"));
    EXPECT_EQ(m.inventory().size(), 1u);

    m.click("return");
    EXPECT_EQ(m.record()["curr_loc"].as_string(), Manly::FURTHEST);
}

TEST_F(Dealings, ManlysGiftIsRenewedOnTheFifthDayAfterItWasTaken) {
    m.model().progression().DAY = 7;
    // With the first talk marked as told, the gift comes with the shorter give talk instead.
    m.record().set("npc_first_dialogue", Variant(Array{Variant("manly")}));
    m.go(Manly::SCENE);
    m.click("talk");
    EXPECT_EQ(m.read_talk().size(), lines_of("manly_dialogue", "give"));
    ASSERT_EQ(m.inventory().size(), 1u);

    // Days 8, 9 and 10 begin (each after its banner has had its time).
    Progression& p = m.model().progression();
    // The day may refuse to change while a banner plays, so the loop goes by DAY and not by the
    // number of calls. The guard ends it after 20 tries if the day is stuck, and the check below
    // then fails instead of hanging.
    for (int guard = 0; guard < 20 && p.DAY < 10; ++guard) {
        p.update_day(true);
        m.seconds(5);
    }
    ASSERT_EQ(p.DAY, 10);
    // The gift taken on day 7 is cleared by day 10, so entering again can offer a new one. The
    // second give talk brings the inventory to two.
    EXPECT_FALSE(m.record()["manly_active"].as_bool());
    m.go(Manly::SCENE);
    ASSERT_TRUE(gift_giver::has_gift(m.record()));
    m.click("talk");
    EXPECT_EQ(m.read_talk().size(), lines_of("manly_dialogue", "give"));
    EXPECT_EQ(m.inventory().size(), 2u);
}

// --- Trades --------------------------------------------------------------------------

struct Trades : Dealings {
    TradeStage* stage() { return dynamic_cast<TradeStage*>(m.tree().current_scene()); }
    // Null outside a trade stage, as is cup(), so a test can assert on the result instead of
    // crashing on the scene.
    TradePanel* panel() { return stage() ? stage()->trade_panel() : nullptr; }
    CupPanel* cup() { return stage() ? stage()->cup() : nullptr; }
    // A gift's thanks read, the panel out and the NPC's hand down with the pay.
    void give_and_wait_for_pay() {
        // The talk has to be read first, since the panel comes out only after the thanks. The two
        // waits follow the two movements, 1.7 seconds together, and end with the pay laid out but
        // not yet taken.
        m.click("Tools/Give");
        m.read_talk();
        m.seconds(0.6);  // the panel comes out
        m.seconds(1.1);  // the hand comes down and lays the pay out
    }
    // The receive button is hidden while the NPC's hand is down, so clicking without the first
    // wait would find nothing to press. The last wait ends with the coins in the wallet and her
    // hand still holding them.
    void take_pay() {
        m.seconds(1.6);  // the hand goes back up and the receive button shows
        m.click("Panel/recieve");
        m.seconds(1.1);  // her hand comes up and takes the coins
    }
};

TEST_F(Trades, TheFirstTradeOfABarbecuePaysOneHundredSeventyFiveInFiveCoins) {
    ASSERT_NE(m.go("dev/trade_youngboy"), nullptr);
    ASSERT_NE(panel(), nullptr);
    const int64_t before = m.wallet_total();
    give_and_wait_for_pay();
    EXPECT_TRUE(panel()->busy());
    EXPECT_TRUE(panel()->coins_pending());
    // 175 is split from the largest coin down: one 100 leaves 75, one 50 leaves 25, two 10s leave
    // 5, and one 5 ends it.
    EXPECT_EQ(panel()->money, (Dictionary{{Key(int64_t(100)), Variant(int64_t(1))}, {Key(int64_t(50)), Variant(int64_t(1))},
                                          {Key(int64_t(10)), Variant(int64_t(2))}, {Key(int64_t(5)), Variant(int64_t(1))}}));
    EXPECT_EQ(m.wallet_total(), before) << "the pay is only shown until it is taken";
    // The young boy's hand hangs down into the panel with it.
    auto* hand = m.node<Sprite>("Panel/hands/hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->texture(), "npc/hands/youngboy/healthy0");
    const Rect2 r = hand->get_rect();
    // The far corner of the sprite's own rectangle, taken through its global transform, gives the
    // fingertips on screen. This catches a hand that is visible but hangs too high to reach the
    // panel.
    const Vector2 fingers = hand->global_transform().apply(r.position + r.size);
    EXPECT_GT(fingers.y, 250.0) << "fingertips at " << fingers.y;
    EXPECT_TRUE(hand->is_visible_in_tree());
    EXPECT_FALSE(m.node<CanvasItem>("Panel/recieve")->visible());

    take_pay();
    EXPECT_EQ(m.wallet_total(), before + 175);
    EXPECT_FALSE(panel()->coins_pending());
    EXPECT_TRUE(panel()->busy()) << "her hand still holds the coins";
    int withdrawn = 0;
    // Connected after the coins are taken, so it counts only the end of this trade. At 0.6 seconds
    // the panel is free but the signal has not come; by 2.2 seconds it has come exactly once.
    panel()->withdrawn.connect([&] { ++withdrawn; });
    m.seconds(0.6);
    EXPECT_FALSE(panel()->busy()) << "talking and leaving work again as her hand withdraws";
    EXPECT_EQ(withdrawn, 0);
    m.seconds(1.6);
    EXPECT_EQ(withdrawn, 1);
    EXPECT_EQ(trades::trade_count(m.model().progression().other_data, "youngboy"), 1u);
}

TEST_F(Trades, EachTradeWithAnNpcPaysLessAndTheCountSurvivesASave) {
    m.go("dev/trade_oldwoman");
    std::vector<int64_t> paid;
    for (int n = 0; n < 4; ++n) {
        const int64_t before = m.wallet_total();
        give_and_wait_for_pay();
        take_pay();
        // Her hand must withdraw before the next gift, or the panel would still be busy with this
        // trade.
        m.seconds(1.6);
        paid.push_back(m.wallet_total() - before);
    }
    // The pay falls with each earlier trade with the same NPC, here by 5 each time.
    EXPECT_EQ(paid, (std::vector<int64_t>{175, 170, 165, 160}));

    // Saves, drops the running game and loads it again, so the count of four trades can only come
    // from the save. The fifth trade then pays 154; a lost count would pay 175 again.
    ASSERT_TRUE(Save::of(m.tree())->update_save());
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    m.running_game();
    m.go("dev/trade_oldwoman");
    const int64_t before = m.wallet_total();
    give_and_wait_for_pay();
    take_pay();
    EXPECT_EQ(m.wallet_total() - before, 154);
}

TEST_F(Trades, TheHusbandShowsHisOwnHandOnlyInHisTwoForms) {
    m.go("dev/trade_pregnant");
    m.model().transform().npc_curr_form.set("pregnant", Variant("parasite2"));
    // No trade is run here. The panel works out its pictures from the NPC's name and the current
    // forms when asked, so setting these is enough.
    panel()->npc = "pregnant";
    // The parasite2 form has no hand of its own in this panel and falls back to the healthy
    // picture, while parasite3 shows its own.
    EXPECT_EQ(panel()->npc_hand_picture(), "npc/hands/pregnant/healthy0");
    m.model().transform().npc_curr_form.set("pregnant", Variant("parasite3"));
    EXPECT_EQ(panel()->npc_hand_picture(), "npc/hands/pregnant/parasite3");
    // Her hand follows her own current form and does not depend on the NPC.
    m.model().transform().current_form = "leech2";
    EXPECT_EQ(panel()->girl_hand_picture(), "npc/hands/sophia/leech2");
}

// --- The blind man's cup ---------------------------------------------------------------

TEST_F(Trades, TheCupShowsItsSumAsCoinsAndRobbingAddsExactlyThose) {
    m.go("dev/cup_crippled");
    ASSERT_NE(cup(), nullptr);
    // Set after entering, because a new scene draws its own sum and would overwrite it.
    m.globals().crippled_money = 123;
    Dictionary before = m.wallet();
    m.click("Tools/Cup");
    m.seconds(0.5);
    // 123 becomes one 100, two 10s and three 1s; coins that are not needed have no entry at all,
    // rather than a zero.
    const Dictionary want = {{Key(int64_t(100)), Variant(int64_t(1))}, {Key(int64_t(10)), Variant(int64_t(2))},
                             {Key(int64_t(1)), Variant(int64_t(3))}};
    EXPECT_EQ(cup()->coins_shown(), want);
    EXPECT_TRUE(cup()->coins_pending());
    ASSERT_TRUE(m.node<CanvasItem>("Wallet/steal")->visible());

    m.click("Wallet/steal");
    // Checked coin by coin: a matching total alone would not show that the very coins on display
    // were added.
    EXPECT_EQ(m.coins_of(100), before[Key(int64_t(100))].as_int() + 1);
    EXPECT_EQ(m.coins_of(10), before[Key(int64_t(10))].as_int() + 2);
    EXPECT_EQ(m.coins_of(1), before[Key(int64_t(1))].as_int() + 3);
    // Robbing both empties the sum and marks the cup as robbed. The mark is what refuses a second
    // try, as the next test shows.
    EXPECT_EQ(m.globals().crippled_money, 0);
    EXPECT_TRUE(trades::cup_robbed(m.globals()));
    EXPECT_FALSE(cup()->coins_pending());
    m.seconds(1.0);
    EXPECT_FALSE(cup()->can_showing);
}

TEST_F(Trades, RobbingTheCupThenQuittingAndContinuingCannotRobItAgainThatDay) {
    m.go("dev/cup_crippled");
    m.globals().crippled_money = 300;
    m.click("Tools/Cup");
    m.seconds(0.5);
    m.click("Wallet/steal");
    // The total after the robbery. The loaded game must show the same, which proves that robbing
    // itself wrote the save, coins included.
    const int64_t robbed = m.wallet_total();

    // Quit at once, before anything else could save: the save already knows.
    m.start();
    ASSERT_TRUE(Save::of(m.tree())->continue_save());
    m.running_game();
    EXPECT_EQ(m.wallet_total(), robbed);
    m.go("dev/cup_crippled");
    // There is money to take again, so the refusal that follows comes from the saved mark and not
    // from an empty cup.
    EXPECT_GE(m.globals().crippled_money, 100) << "a new scene draws a new sum";
    m.click("Tools/Cup");
    m.seconds(0.5);
    EXPECT_FALSE(cup()->coins_pending());
    auto* box = m.node<ActionBox>("action_box");
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->text_label()->text(), CupPanel::ROBBED);
    // Closes the message so that the cup can be clicked again, and checks that dismissing it pays
    // nothing.
    m.click("action_box/Panel/Frame/Decline2");
    EXPECT_EQ(m.wallet_total(), robbed);

    // The next day the cup opens again.
    m.model().progression().update_day(true);
    // The stage has not been entered again: the new day alone lifts the mark, and the sum drawn
    // earlier is still there to show.
    m.click("Tools/Cup");
    m.seconds(0.5);
    EXPECT_TRUE(cup()->coins_pending());
}

TEST_F(Trades, HidingTheCupTakesNothing) {
    m.go("dev/cup_crippled");
    m.globals().crippled_money = 250;
    const int64_t before = m.wallet_total();
    m.click("Tools/Cup");
    m.seconds(0.5);
    // Hiding puts the coins away without marking the cup as robbed, so looking does not use up the
    // day's one chance.
    m.click("Wallet/hide");
    m.seconds(0.5);
    EXPECT_FALSE(cup()->coins_pending());
    EXPECT_EQ(m.wallet_total(), before);
    EXPECT_FALSE(trades::cup_robbed(m.globals()));
    EXPECT_TRUE(cup()->coins_shown().empty());
}

}  // namespace
}  // namespace rudoz::test

// --- In the encounters ---------------------------------------------------------------

namespace rudoz::test {
namespace {

// Follows a whole trade inside a real encounter, where the scene and the panel both hold the pay.
// The banana offered halfway must not start a second trade or vanish.
TEST(DealingsInEncounters, AFoodGivenWhileThePayLiesOutStaysHeldAndTheTradeEndsOnTheReceiveButton) {
    NpcRun s;
    s.give("barbecue");
    const Variant banana = s.give("banana");
    NpcScene* scene = s.encounter("youngboy");
    s.gift(scene);
    s.click_through();
    // The same two movements as on the dev stage: the panel comes out, then the hand lays down the
    // pay.
    s.wait(0.6 + 1.1);
    ASSERT_FALSE(scene->money.empty());
    EXPECT_EQ(scene->trade_panel()->money, trades::value_denom(175));

    // A food released now is refused and stays in the inventory.
    scene->active_item_data = banana;
    scene->take_active_item();
    EXPECT_EQ(s.held("banana"), 1);
    scene->_on_trade_pressed();
    EXPECT_FALSE(s.box()->active()) << "no talk during a trade";

    const int64_t before = s.globals.count_wallet();
    // Waits for the hand to go back up, since the receive button shows only then.
    s.wait(1.6);
    s.run.click("Panel/recieve");
    s.wait(1.1);
    EXPECT_EQ(s.globals.count_wallet(), before + 175);
    EXPECT_TRUE(scene->money.empty());
    s.wait(0.6);
    // Once her hand withdraws the scene is free again, which is why the return press below is
    // obeyed and leads back to the boy's location.
    EXPECT_FALSE(scene->change);
    scene->_on_return_pressed();
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), "game/locations/npc_hovers/youngboy");
}

TEST(DealingsInEncounters, TheBlindMansCupOpensFromHisEncounterAndIsRobbedOnceADay) {
    NpcRun s;
    NpcScene* scene = s.encounter("crippled");
    // Replaces the sum drawn on entering, so the coins and the gain can be checked exactly.
    s.globals.crippled_money = 123;
    const int64_t before = s.globals.count_wallet();
    s.run.click("cup");
    s.wait(0.5);
    EXPECT_EQ(scene->cup()->coins_shown(), trades::value_denom(123));
    // The scene's money is filled while the cup is open and emptied within a second of the
    // robbery.
    EXPECT_FALSE(scene->money.empty());
    s.run.click("Wallet/steal");
    EXPECT_EQ(s.globals.count_wallet(), before + 123);
    s.wait(1.0);
    EXPECT_TRUE(scene->money.empty());
    // The scene was never left, so the refusal also holds within a single visit and without a save
    // being loaded.
    s.run.click("cup");
    ASSERT_TRUE(s.action_box()->showing);
    EXPECT_EQ(s.action_box()->text_label()->text(), "You already stolen from him today.");
}

}  // namespace
}  // namespace rudoz::test
