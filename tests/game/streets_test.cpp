// The begging streets driven headless on the fake clock with a seeded
// generator: passers-by, the cup, the box, the pursuit and the wrap up.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/ui/label.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/npcs/outline.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/food_storage.hpp"
#include "model/escalation.hpp"
#include "model/form_tables.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "model/world_tables.hpp"
#include "tests/game/street_stage.hpp"
#include "support/ui_driver.hpp"

using namespace rudoz;
using rudoz::test::shown_rect;
using rudoz::test::StreetRun;

namespace {

// Each street gets its own StreetRun, so the data folder and the globals start fresh and a failure
// on one street can't come from the one before.
TEST(Streets, EveryStreetOpensWithItsParts) {
    for (const char* key : begging::STREETS) {
        StreetRun s;
        LevelScene* street = s.open(key);
        ASSERT_NE(street, nullptr) << key;
        EXPECT_EQ(street->name(), key);
        EXPECT_EQ(s.globals.curr_loc, key);
        for (const char* part : {"HUD", "action_box", "BG_Dialogues", "Wallet/Coins", "BG/Character/Girl/Anim",
                                 "BG/Walkers", "BG/Walkers2", "walkers", "UI/left", "UI/right", "DisruptTimer"})
            EXPECT_NE(street->get_node(part), nullptr) << key << " " << part;
        // These five lie under "walkers". Passers-by on the move are children of BG/Walkers and
        // BG/Walkers2 instead, which is where the other tests count them.
        EXPECT_EQ(street->get_node("walkers")->child_count(), 5u);
        // The timers still run here, so the street works by itself for five seconds. Nothing is
        // checked afterwards: the step only has to get through.
        s.run.tree.advance(5.0);
    }
}

// The street is opened with its timers stopped, so the four remarks added by hand are the ones in
// the column. The wait of a second comes before any rectangle is measured.
TEST(Streets, FourRemarksLeaveTheArrowsToTheNextStreetsInSight) {
    for (const char* key : begging::STREETS) {
        SCOPED_TRACE(key);
        StreetRun s;
        LevelScene* street = s.open_quiet(key);
        ASSERT_NE(street, nullptr);
        auto* remarks = street->get_node_as<BgDialogues>("BG_Dialogues");
        ASSERT_NE(remarks, nullptr);
        for (int i = 0; i < 4; ++i) remarks->add_comment();
        s.run.tree.advance(1.0);
        collect_draw_list(s.run.tree.root());
        Node* column = remarks->get_node("Column");
        // The exact count keeps the overlap loop honest: with an empty column it would compare
        // nothing and pass.
        ASSERT_EQ(column->child_count(), 4u);
        for (const char* arrow : {"UI/left", "UI/right"}) {
            auto* a = street->get_node_as<Control>(arrow);
            ASSERT_NE(a, nullptr) << arrow;
            for (size_t i = 0; i < column->child_count(); ++i) {
                auto* plate = column->child(i)->as<Control>();
                ASSERT_NE(plate, nullptr);
                EXPECT_FALSE(shown_rect(*plate).intersects(shown_rect(*a))) << "remark " << i << " covers " << arrow;
            }
        }
    }
}

TEST(Streets, TheCupViewsButtonsLieClearOfTheHud) {
    // The HUD stays over the cup view: its bag and map must not cover the view's
    // own two ways out.
    for (const char* key : begging::STREETS) {
        // Names the street in each failure below, since the messages themselves name only the
        // button and the HUD part.
        SCOPED_TRACE(key);
        StreetRun s;
        LevelScene* street = s.open_quiet(key);
        ASSERT_NE(street, nullptr);
        collect_draw_list(s.run.tree.root());
        for (const char* button : {"Wallet/WrapUp", "Wallet/HideCup"}) {
            auto* b = street->get_node_as<Control>(button);
            ASSERT_NE(b, nullptr) << button;
            for (const char* hud_part : {"HUD/inventory2", "HUD/Map"}) {
                auto* h = street->get_node_as<Control>(hud_part);
                ASSERT_NE(h, nullptr) << hud_part;
                // The view is never opened here, so its buttons still stand one screen height,
                // 720, below their place in use. A button found at y 1300 is compared as if at
                // 580; the HUD part is taken where it is.
                Rect2 shown = shown_rect(*b);  // where the view stands once slid in
                shown.position.y -= 720;
                EXPECT_FALSE(shown.intersects(shown_rect(*h))) << hud_part << " covers " << button;
            }
        }
    }
}

// The cup view open and slid in, the pointer at `p` and the parallax settled.
void point_in_cup_view(StreetRun& s, Vector2 p) {
    // Only a motion event is fed, with no press, so moving about can't set off a button or a coin.
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMotion;
    e.position = p;
    input().feed(e);
    s.run.tree.advance(1.0);
}

TEST(Streets, TheCupViewsBackdropCoversTheScreenAndTheCupStaysInSightWhereverThePointerIs) {
    const Rect2 screen{{0, 0}, {1280, 720}};
    for (const char* key : begging::STREETS) {
        SCOPED_TRACE(key);
        StreetRun s;
        // The cup is filled before the street opens, because opening draws what the cup holds.
        // Each of the six denominations gets exactly the number that may be drawn, which is the
        // fullest the view can look with them.
        for (int64_t d : {1, 5, 10, 50, 100, 500}) s.cup(key)[Key(d)] = Variant(int64_t(LevelScene::MAX_DRAWN));
        LevelScene* street = s.open_quiet(key);
        ASSERT_NE(street, nullptr);
        street->_on_show_cup_pressed();
        s.run.tree.advance(1.0);
        // The four corners, the middle of the top and left edges, and the centre. The corners are
        // the extremes of the pointer's range, so the parallax is tried at its widest; 1279 and
        // 719 are the last pixels of a 1280 by 720 screen.
        for (Vector2 p : {Vector2{0, 0}, Vector2{1279, 0}, Vector2{0, 719}, Vector2{1279, 719}, Vector2{640, 0},
                          Vector2{0, 360}, Vector2{640, 360}}) {
            point_in_cup_view(s, p);
            for (const char* layer : {"Wallet/bg/day", "Wallet/bg/night"}) {
                auto* bg = street->get_node_as<Sprite>(layer);
                ASSERT_NE(bg, nullptr) << layer;
                const Rect2 r = bg->get_rect();
                ASSERT_GE(r.size.x, 1280) << layer << " is no full backdrop";
                // The sprite's rectangle is in its own coordinates. Taking two opposite corners
                // through the global transform brings in the scale and the parallax shift of its
                // parents.
                const Vector2 a = bg->global_transform().apply(r.position);
                const Vector2 b = bg->global_transform().apply(r.position + r.size);
                // The near corner must be at or before 0,0 and the far corner at or past 1280,720.
                // As the screen starts at 0,0, its size doubles as its far corner.
                EXPECT_TRUE(a.x <= screen.position.x && a.y <= screen.position.y && b.x >= screen.size.x &&
                            b.y >= screen.size.y)
                    << layer << " with the pointer at " << p.x << "," << p.y << " spans " << a.x << "," << a.y
                    << " to " << b.x << "," << b.y;
            }
            auto* cup = street->get_node_as<Sprite>("Wallet/cup");
            ASSERT_NE(cup, nullptr);
            const Rect2 r = cup->get_rect();
            const Vector2 a = cup->global_transform().apply(r.position);
            const Vector2 b = cup->global_transform().apply(r.position + r.size);
            // The reverse of the backdrop's test: here the sprite must lie inside the screen, so
            // each comparison is turned round.
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= screen.size.x && b.y <= screen.size.y)
                << "the cup with the pointer at " << p.x << "," << p.y << " spans " << a.x << "," << a.y << " to "
                << b.x << "," << b.y;
            // Its coins lie on it, clear of the view's two buttons.
            Node* coins = street->get_node("Wallet/Coins");
            // Checked on every pointer position, so the loop below is known to cover a full set of
            // coins and not an empty node.
            ASSERT_EQ(coins->child_count(), 6u * LevelScene::MAX_DRAWN);
            for (Node* c : coins->children()) {
                // The area measured for a coin is its own Control child, not its picture, so what
                // is kept clear of the buttons is the part that is a control.
                auto* hit = c->get_node_as<Control>("Control");
                ASSERT_NE(hit, nullptr);
                for (const char* button : {"Wallet/WrapUp", "Wallet/HideCup"})
                    EXPECT_FALSE(shown_rect(*hit).intersects(shown_rect(*street->get_node_as<Control>(button))))
                        << "a coin lies under " << button;
            }
        }
    }
}

TEST(Streets, TheCupViewsTotalsLieClearOfTheHud) {
    for (const char* lang : {"eng", "chi"}) {
        for (const char* key : begging::STREETS) {
            SCOPED_TRACE(std::string(lang) + " " + key);
            StreetRun s;
            // The language and the cup are both set before the street opens, so the labels are
            // first made with the text under test.
            s.globals.language = lang;
            // Nine pieces of 10000 make a total of 90000, a five-digit figure that gives the
            // labels a wide text to fit.
            s.cup(key)[Key(10000)] = Variant(int64_t(9));
            LevelScene* street = s.open_quiet(key);
            ASSERT_NE(street, nullptr);
            street->_on_show_cup_pressed();
            s.run.tree.advance(1.0);
            collect_draw_list(s.run.tree.root());
            auto* amount = street->get_node_as<Label>("Wallet/Amount");
            auto* total = street->get_node_as<Label>("Wallet/money/Label");
            auto* coin = street->get_node_as<Sprite>("Wallet/money/Coin");
            ASSERT_TRUE(amount && total && coin);
            // The coin is a Sprite and not a Control, so its shown rectangle is built by hand:
            // both corners go through the global transform, and their difference is the size.
            const Rect2 c = coin->get_rect();
            const Vector2 ca = coin->global_transform().apply(c.position);
            const Vector2 cb = coin->global_transform().apply(c.position + c.size);
            const std::pair<const char*, Rect2> shown[] = {{"Amount", shown_rect(*amount)},
                                                           {"the total", shown_rect(*total)},
                                                           {"the total's coin", Rect2{ca, cb - ca}}};
            for (const char* hud_part : {"HUD/player_stats", "HUD/nav", "HUD/disruption", "HUD/Time"}) {
                auto* h = street->get_node_as<Control>(hud_part);
                ASSERT_NE(h, nullptr) << hud_part;
                for (const auto& [what, r] : shown)
                    EXPECT_FALSE(r.intersects(shown_rect(*h))) << hud_part << " covers " << what;
            }
        }
    }
}

}  // namespace

namespace {

// Adds up the lengths of all the streets' lists. The daily allowance is shared between streets, so
// a count for one street would not show whether it was exceeded.
int64_t box_foods(Globals& g) {
    int64_t n = 0;
    for (const auto& [street, list] : g.game_data["box_storage"].dict()) n += int64_t(list.size());
    return n;
}

TEST(Streets, CupDrawsAtMostTenOfADenominationAndLabelsItsTotal) {
    StreetRun s;
    // 25 coins of 10 are worth 250 but only ten of them are drawn. The label must follow the cup's
    // contents, not the number of drawn coins.
    s.cup("mall")[Key(10)] = Variant(int64_t(25));
    LevelScene* street = s.open("mall");
    EXPECT_EQ(street->get_node("Wallet/Coins")->child_count(), 10u);
    EXPECT_EQ(street->get_node_as<Label>("Wallet/Amount")->text(), "Amount: 250");
    EXPECT_EQ(street->get_node_as<Label>("Wallet/money/Label")->text(), "250");
    // A coin given joins the cup at the end of the frame: counted, drawn no more.
    street->create_coin(10);
    EXPECT_EQ(begging::cup_total(s.cup("mall")), 250);
    s.run.tree.step_frames(1);
    EXPECT_EQ(begging::cup_total(s.cup("mall")), 260);
    EXPECT_EQ(street->get_node_as<Label>("Wallet/Amount")->text(), "Amount: 260");
    EXPECT_EQ(street->get_node("Wallet/Coins")->child_count(), 10u);
    // The limit holds for each denomination by itself, so the first 500 is still drawn beside the
    // ten 10s and makes eleven.
    street->create_coin(500);
    s.run.tree.step_frames(1);
    EXPECT_EQ(street->get_node("Wallet/Coins")->child_count(), 11u);
    // The falling coin is freed at the end of its fall.
    EXPECT_GT(street->get_node("BG/Character/CoinLayer")->child_count(), 0u);
    s.run.tree.advance(1.2);
    EXPECT_EQ(street->get_node("BG/Character/CoinLayer")->child_count(), 0u);
}

// Both timers are stopped so that the single walker made by hand is the only one on the street;
// otherwise the arrival count and the empty layers at the end would depend on the spawn timer.
TEST(Streets, PasserByCrossingTheGirlArrivesOnceAndRaisesDisruption) {
    StreetRun s;
    LevelScene* street = s.open("busy");
    street->get_node_as<Timer>("Timer")->stop();
    street->get_node_as<Timer>("DisruptTimer")->stop();
    int arrivals = 0;
    street->get_node_as<Area2D>("BG/Character/ReceiveZone")->area_entered.connect([&](Area2D*) { ++arrivals; });
    // A form that draws attention, from the counters (the developer panel's
    // refresh keeps the form in step with them while the street runs).
    s.run.model.transform().form_counter.set(Route::Anomaly, forms::thresholds(Route::Anomaly)[1]);
    // Checks the setup before relying on it: index 1 of the thresholds is the second entry, which
    // yields the second form of the route.
    ASSERT_EQ(s.run.model.transform().get_active_form_key(), "anomaly2");
    const double before = s.progression.value;
    street->create_walker();
    // A walker may be put in either of the two layers, so the test adds them up and does not
    // depend on which one was picked.
    EXPECT_EQ(street->get_node("BG/Walkers")->child_count() + street->get_node("BG/Walkers2")->child_count(), 1u);
    // Long enough for the whole crossing: the walker enters the zone once and is gone from its
    // layer by the end. An arrival count of 2 would mean one passer-by was served twice.
    s.run.tree.advance(3.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(s.progression.value, before);
    EXPECT_EQ(street->get_node("BG/Walkers")->child_count() + street->get_node("BG/Walkers2")->child_count(), 0u);
}

TEST(Streets, BoxTakesAtMostThreeFoodsADayOverAllStreets) {
    StreetRun s;
    // First pass, without a box. 400 arrivals on each street make it next to certain that a food
    // would have been dropped if the missing box did not prevent it.
    for (const char* key : {"main", "dark"}) {
        LevelScene* street = s.open_quiet(key);
        for (int i = 0; i < 400; ++i) street->arrival(true);
        s.run.tree.advance(1.2);
    }
    EXPECT_EQ(box_foods(s.globals), 0);  // no box, no food
    s.globals.game_data.set("begging_box_available", true);
    int64_t coins_before = 0;
    // Three streets opened one after another in the same run, so they draw on one allowance. If it
    // were kept by street, the total could reach nine and not three.
    for (const char* key : {"main", "dark", "nightclub"}) {
        LevelScene* street = s.open_quiet(key);
        EXPECT_TRUE(street->get_node_as<CanvasItem>("BG/Character/Box")->visible());
        for (int i = 0; i < 400; ++i) street->arrival(true);
        s.run.tree.advance(1.2);
        coins_before += begging::cup_total(s.cup(key));
    }
    // The counter holds what is left for the day and runs down to 0. The foods in the boxes are
    // counted apart from it, so that the counter and the contents are held to the same limit.
    EXPECT_EQ(s.globals.game_data["food_drop_perday"].as_int(), 0) << s.globals.game_data["box_storage"].to_string();
    EXPECT_EQ(box_foods(s.globals), 3) << s.globals.game_data["box_storage"].to_string();
    EXPECT_EQ(s.globals.game_data["food_drop_perday"].as_int(), 0);
    EXPECT_GT(coins_before, 0);  // later passers-by gave coins instead
    // Something that is no passer-by gives nothing.
    LevelScene* street = s.open_quiet("mall");
    for (int i = 0; i < 100; ++i) street->arrival(false);
    // Coins join the cup at the end of a frame. Without this step the cup would read 0 even if the
    // arrivals had given something.
    s.run.tree.step_frames(1);
    EXPECT_EQ(begging::cup_total(s.cup("mall")), 0);
}

TEST(Streets, LeavingByAnArrowKeepsTheCupAndReturningDrawsItAgain) {
    StreetRun s;
    LevelScene* street = s.open("main");
    street->create_coin(100);
    street->create_coin(5);
    // Lets both coins reach the cup before the street is left, as a coin just created is not yet
    // counted.
    s.run.tree.step_frames(1);
    street->_on_movearea_pressed("right");
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), world::scene_path_for("oldwoman"));
    EXPECT_EQ(begging::cup_total(s.cup("main")), 105);
    // Opened again within the same run, so the street is built anew while the cup stays in the
    // game data. One 100 and one 5 give two drawn coins and a total of 105.
    street = s.open("main");
    EXPECT_EQ(street->get_node("Wallet/Coins")->child_count(), 2u);
    EXPECT_EQ(street->get_node_as<Label>("Wallet/Amount")->text(), "Amount: 105");
    EXPECT_FALSE(street->get_node_as<CanvasItem>("UI/left")->visible());  // "main" has no left neighbour
}

TEST(Streets, WrapUpMovesTheCupThenGoesToTheMapThenSaves) {
    StreetRun s;
    LevelScene* street = s.open("nightclub");
    // 10 + 10 + 50 + 500 = 570, the amount that both the wallet and the recorded fact have to show
    // below.
    for (int64_t d : {10, 10, 50, 500}) street->create_coin(d);
    s.run.tree.step_frames(1);
    const int64_t wallet = s.globals.count_wallet();
    // Clears the recorded wallet fact, so that the 570 read back comes from this wrap up alone.
    // The wallet itself is not emptied and is therefore compared with its count beforehand.
    s.progression.other_data.edit_dict().erase(facts::WALLET);
    street->_on_wrap_up_pressed();
    EXPECT_EQ(s.globals.count_wallet(), wallet + 570);
    EXPECT_EQ(facts::coin_total(s.progression.other_data, facts::WALLET), 570);
    EXPECT_EQ(begging::cup_total(s.cup("nightclub")), 0);
    // The money moves within the call, but the change of scene waits. Only after the 0.6 seconds
    // and the settling below is the map the last switch.
    EXPECT_TRUE(s.run.switched.empty());
    s.run.tree.advance(0.6);
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), world::path_map);
    // The save was written after the change: it continues on the map.
    const Variant saved = s.run.save._game_load(s.run.save.save_name);
    EXPECT_EQ(saved["main"]["curr_loc"].as_string(), world::path_map);
}

// With nothing to move, the wallet must stay as it was, and the way to the map and the save must
// not hang on there being coins.
TEST(Streets, WrapUpWithAnEmptyCupStillGoesToTheMapAndSaves) {
    StreetRun s;
    LevelScene* street = s.open("empty");
    const int64_t wallet = s.globals.count_wallet();
    street->_on_wrap_up_pressed();
    s.run.tree.advance(0.6);
    s.run.settle();
    EXPECT_EQ(s.globals.count_wallet(), wallet);
    EXPECT_EQ(s.run.last_switch(), world::path_map);
    EXPECT_FALSE(s.run.save._game_load(s.run.save.save_name).is_null());
}

}  // namespace

namespace {

// Puts the street's tier at `percent` with the counter one tick short of a warning.
void ripe(StreetRun& s, const std::string& street, int64_t percent, int64_t risk = 0) {
    Progression& p = s.progression;
    // At 90 percent this is nine tenths of the tier's maximum. The tiny addition keeps floating
    // point rounding from leaving the value just under the percentage asked for.
    p.value = Progression::max_values(p.tier) * double(percent) / 100.0 + 1e-9;
    escalation::set_risk(p.darray, p.tier, risk);
    // Visits can only be added to, so the difference to 60 is added: 12 visits get 48 more.
    // Whatever earlier checks did to the counter, it stands at 60 afterwards.
    escalation::add_visits(p.darray, p.tier, street, 60 - escalation::visits(p.darray, p.tier, street));
    p.disruption_popup = 0;
}

TEST(StreetPursuit, GuideAndNoticeFallDueTogetherAndShowOneAfterTheOther) {
    StreetRun s;
    LevelScene* street = s.open_quiet("main");
    auto* box = street->get_node_as<ActionBox>("action_box");
    ripe(s, "main", 90);
    // The timer is stopped, so its handler is called directly and the check happens exactly here.
    // The guide opens first and the notice is the one prompt left waiting.
    street->_on_disrupt_timer_timeout();
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code.as_string(), "disruptguide1");
    EXPECT_NE(box->text_label()->text().find("90%"), std::string::npos);
    EXPECT_EQ(street->prompts_waiting(), 1u);
    EXPECT_TRUE(s.run.tree.paused());
    box->_on_decline_2_pressed();  // "Continue"
    // The notice follows at once, with its countdown and two answers.
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code.as_string(), "lvl0");
    EXPECT_EQ(ActionBox::caption(box->confirm_button()), "Wrap up now");
    EXPECT_EQ(ActionBox::caption(box->decline_button()), "Stay a little more");
    EXPECT_TRUE(street->get_node_as<CanvasItem>("Warning")->visible());
    EXPECT_TRUE(s.run.tree.paused());
    // The countdown runs out: "Stay a little more", the risk rises, nothing stays paused.
    s.run.tree.advance(15.5);
    EXPECT_FALSE(box->showing);
    EXPECT_FALSE(s.run.tree.paused());
    EXPECT_EQ(escalation::tier_state(s.progression.darray, "tier1").risk, 1);
    EXPECT_FALSE(street->get_node_as<CanvasItem>("Warning")->visible());
    // The guide is recorded once per game.
    const Variant& done = s.globals.game_data["tutokeys_done"];
    EXPECT_EQ(std::count(done.arr().begin(), done.arr().end(), Variant("disruptguide1")), 1);
    // Sets up the same situation again with the risk now reached, so that a second guide could
    // only be held back by its entry in tutokeys_done.
    ripe(s, "main", 90, 1);
    street->_on_disrupt_timer_timeout();
    EXPECT_NE(box->code.as_string(), "disruptguide1");
}

TEST(StreetPursuit, WrapUpNowLeavesByTheCupView) {
    StreetRun s;
    // Marks the guide as already seen, so the first prompt to open is the notice and not the
    // guide.
    s.globals.game_data.edit("tutokeys_done").edit_arr().emplace_back("disruptguide1");
    LevelScene* street = s.open_quiet("busy");
    street->create_coin(100);
    s.run.tree.step_frames(1);
    // The street is sped up on purpose: leaving has to bring the time scale back to 1, which could
    // not be told apart from doing nothing at normal speed.
    s.run.tree.set_time_scale(2.5);
    auto* box = street->get_node_as<ActionBox>("action_box");
    ripe(s, "busy", 95);
    street->_on_disrupt_timer_timeout();
    ASSERT_EQ(box->code.as_string(), "lvl0");
    box->_on_confirm_pressed();
    EXPECT_TRUE(street->leaving);
    EXPECT_DOUBLE_EQ(s.run.tree.time_scale(), 1.0);
    EXPECT_FALSE(street->get_node_as<CanvasItem>("Wallet/WrapUp")->visible());
    // No check runs while leaving.
    ripe(s, "busy", 95);
    street->_on_disrupt_timer_timeout();
    EXPECT_FALSE(box->showing);
    s.run.tree.advance(0.6);  // the cup view's intro, then the wrap up
    EXPECT_EQ(begging::cup_total(s.cup("busy")), 0);
    s.run.tree.advance(0.6);
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), world::path_map);
}

TEST(StreetPursuit, CaptureGivesUpToTheGameOverAndFailRestsUntilTheTierChanges) {
    StreetRun s;
    s.globals.game_data.edit("tutokeys_done").edit_arr().emplace_back("disruptguide1");
    LevelScene* street = s.open_quiet("dark");
    auto* box = street->get_node_as<ActionBox>("action_box");
    // At risk 5 the pursuers come 7 times in 8; try seeds until they do.
    for (uint64_t seed = 1; seed < 50 && !box->showing; ++seed) {
        s.globals.rng.set_seed(seed);
        // Repeated for each seed, so that every try meets the same value, risk and visits, and
        // only the random draw differs.
        ripe(s, "dark", 95, 5);
        street->_on_disrupt_timer_timeout();
    }
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code.as_string(), "lvl4");  // the base form at her own tier
    EXPECT_EQ(ActionBox::caption(box->decline2_button()), "Give up");
    box->_on_decline_2_pressed();
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), "game/gameover");

    // A form of a higher tier makes them fail: the disrupt timer stops until the tier changes.
    StreetRun t;
    t.globals.game_data.edit("tutokeys_done").edit_arr().emplace_back("disruptguide1");
    street = t.open_quiet("dark");
    t.run.model.transform().current_form = "alien3";
    ASSERT_NE(t.progression.get_form_tier("alien3"), "tier1");
    // open_quiet() has stopped this timer. It must run before the check, or finding it stopped
    // afterwards would prove nothing.
    street->get_node_as<Timer>("DisruptTimer")->start();
    box = street->get_node_as<ActionBox>("action_box");
    for (uint64_t seed = 1; seed < 50 && !box->showing; ++seed) {
        t.globals.rng.set_seed(seed);
        ripe(t, "dark", 95, 5);
        street->_on_disrupt_timer_timeout();
    }
    ASSERT_EQ(box->code.as_string(), "fail");
    EXPECT_TRUE(street->get_node_as<Timer>("DisruptTimer")->is_stopped());
    box->_on_decline_2_pressed();  // "Okay"
    // Failed pursuers still raise the risk, here from the 5 set by ripe() to 6.
    EXPECT_EQ(escalation::tier_state(t.progression.darray, "tier1").risk, 6);
    // The passer-by timer's handler is what wakes the disrupt timer. At an unchanged tier it
    // leaves it stopped; after the tier is changed, the next call starts it again.
    street->_on_timer_timeout();
    EXPECT_TRUE(street->get_node_as<Timer>("DisruptTimer")->is_stopped());
    t.progression.tier = "tier2";
    street->_on_timer_timeout();
    EXPECT_FALSE(street->get_node_as<Timer>("DisruptTimer")->is_stopped());
}

TEST(StreetMemory, FiveMinutesOnTheBusiestStreetHoldFlatNodes) {
    StreetRun s;
    s.globals.game_data.set("begging_box_available", true);
    LevelScene* street = s.open("busy");
    street->get_node_as<Timer>("DisruptTimer")->stop();  // no prompt pauses the street
    s.run.tree.advance(60.0);
    // The baseline is taken after a minute, when the street is already peopled and the cup has
    // begun to fill, so the start-up growth is not mistaken for a leak.
    const int64_t after_a_minute = s.count_nodes();
    int64_t most = 0;
    // Five minutes of passers-by and falling coins: enough for anything that
    // leaks per passer-by or per coin to show, and quick enough for the suite.
    for (int minute = 1; minute < 5; ++minute) {
        s.run.tree.advance(60.0);
        // Keeps the highest of the four counts, each taken at the end of a minute, so a rise that
        // has gone again by the last one still shows.
        most = std::max(most, s.count_nodes());
    }
    EXPECT_GT(begging::cup_total(s.cup("busy")), 0);  // passers-by did give
    // Passers-by, falling coins and remarks come and go; what stays is the
    // cup view's few coins of each kind.
    EXPECT_LT(most, after_a_minute + 400) << "after a minute " << after_a_minute;
}

}  // namespace

namespace {

TEST(Streets, TheBoxButtonOpensTheStoragePanelOnThisStreetsBox) {
    StreetRun s;
    LevelScene* street = s.open_quiet("busy");
    EXPECT_FALSE(street->get_node_as<CanvasItem>("UI/ShowBox")->visible());  // no box yet
    s.globals.game_data.set("begging_box_available", true);
    // The street is opened anew after the box becomes available, and the pointer is replaced with
    // it; the button is then checked on the new scene.
    street = s.open_quiet("busy");
    EXPECT_TRUE(street->get_node_as<CanvasItem>("UI/ShowBox")->visible());
    street->_on_show_box_pressed();
    auto* storage = street->get_node_as<FoodStorage>("foodstorage");
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->showing);
    EXPECT_TRUE(storage->begging_mode);
    // Compares addresses, not contents: the panel has to work on the very list in the game data,
    // so that what is moved in it is moved in this street's box.
    EXPECT_EQ(&storage->right_list(), &s.globals.game_data["box_storage"][Key("busy")]);
}

TEST(Streets, PointingAtTheCupOrBoxButtonOutlinesWhatItOpens) {
    StreetRun s;
    s.globals.game_data.set("begging_box_available", true);
    LevelScene* street = s.open_quiet("main");
    ASSERT_NE(street, nullptr);
    s.run.tree.step_frames(1);
    struct Case {
        const char* button;
        const char* sprite;
    } cases[] = {{"UI/ShowCup", "BG/Character/Cup"}, {"UI/ShowBox", "BG/Character/Box"}};
    // A sprite without an outline child counts as width 0, so "not outlined" holds both for a
    // missing rim and for one that is switched off.
    auto width = [&](const char* sprite) {
        auto* rim = street->get_node_as<HoverOutline>(std::string(sprite) + "/outline");
        return rim ? rim->width() : 0.0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = street->get_node_as<Control>(c.button);
        ASSERT_NE(button, nullptr);
        // For the second button this also shows that pointing at the first one did not outline the
        // other sprite.
        EXPECT_EQ(width(c.sprite), 0.0);
        rudoz::test::send_pointer(s.run.gui, s.run.tree.root(), InputEvent::Kind::MouseMotion,
                                  rudoz::test::centre_of(*button));
        s.run.tree.step_frames(1);
        EXPECT_EQ(width(c.sprite), HOVER_OUTLINE);
        // A point near the top of the screen, away from both buttons, so that the pointer leaves
        // the one it was on and the outline has to go.
        rudoz::test::send_pointer(s.run.gui, s.run.tree.root(), InputEvent::Kind::MouseMotion, Vector2{640, 40});
        s.run.tree.step_frames(1);
        EXPECT_EQ(width(c.sprite), 0.0);
    }
}

}  // namespace

namespace {

TEST(StreetDevScenes, StageTheirHourPassersByAndWarning) {
    for (const char* sc : {"dev/street_busy_day", "dev/street_busy_night", "dev/street_nightclub_day",
                           "dev/street_nightclub_night", "dev/street_cup_view", "dev/street_cup_view_night"}) {
        StreetRun s;
        auto* street = dynamic_cast<LevelScene*>(s.run.open(sc));
        ASSERT_NE(street, nullptr) << sc;
        s.run.tree.advance(2.0);
        // The expected hour is read from the scene's name. A name without the ending, such as
        // dev/street_cup_view, counts as day.
        const bool night = std::string(sc).ends_with("night");
        EXPECT_EQ(street->curr_scene, night ? "night" : "day") << sc;
        EXPECT_GT(street->get_node("BG/Walkers")->child_count() + street->get_node("BG/Walkers2")->child_count(), 0u)
            << sc;
        // Just these two scenes stage the warning. The other four must show no box, so a prompt
        // that opens by accident fails as well.
        const bool warns = std::string(sc) == "dev/street_busy_night" || std::string(sc) == "dev/street_nightclub_day";
        EXPECT_EQ(street->get_node_as<ActionBox>("action_box")->showing, warns) << sc;
        const bool cup = std::string(sc).starts_with("dev/street_cup_view");
        EXPECT_EQ(street->get_node_as<CanvasItem>("Wallet")->visible(), cup) << sc;
    }
}

}  // namespace
