/*
 * Checks the saved game record: the shape and contents it has in a new game, how its seed is
 * drawn, and what a reset does to the rest of the model. Each test builds its own headless model,
 * whose creation already fills the record, so the first tests read it without any setup. Later
 * ones change the record or the model's parts, call reset_data and compare the result with a new
 * game. The reset flag on the globals decides whether the record and the transform share their NPC
 * meters afterwards.
 */
#include <gtest/gtest.h>

#include "headless.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "support/dict_keys.hpp"

using namespace rudoz;

using rudoz::test_support::keys_of;

// The keys are compared as an ordered list, so moving an entry fails here just as adding or
// dropping one does.
TEST(GameRecord, HasTheTwentyEightKeysInOrder) {
    model_test::Headless h;
    Model& model = h.model;
    const std::vector<std::string> expected = {"wallet",
                                               "inventory",
                                               "save_items",
                                               "save_forms",
                                               "tutokeys_done",
                                               "npc_unavailable",
                                               "animal_unavailable",
                                               "pending_change",
                                               "npc_hunger",
                                               "npc_thirst",
                                               "rent_paid",
                                               "rent_due",
                                               "can_coins",
                                               "curr_loc",
                                               "seed",
                                               "credit",
                                               "entrance_item",
                                               "clone_unlock",
                                               "manly_active",
                                               "manly_item",
                                               "npc_first_dialogue",
                                               "any",
                                               "vending_queue",
                                               "merger_queue",
                                               "coffeemachine_queue",
                                               "food_drop_perday",
                                               "box_storage",
                                               "begging_box_available"};
    const Variant& r = model.globals().game_data;
    EXPECT_EQ(keys_of(r), expected);
    EXPECT_EQ(r["curr_loc"].str(), "game/main_scene");
    EXPECT_EQ(r["rent_due"].as_int(), 10);
    EXPECT_EQ(r["food_drop_perday"].as_int(), 3);
    EXPECT_TRUE(r["entrance_item"].is_null());
    EXPECT_EQ(keys_of(r["npc_unavailable"]),
              (std::vector<std::string>{"youngboy", "oldwoman", "pregnant", "starving", "crippled"}));
    EXPECT_EQ(keys_of(r["animal_unavailable"]), (std::vector<std::string>{"dog", "raven", "cat", "pigeon", "rat"}));
    // The same five names as in npc_unavailable but in another order, so neither list can stand in
    // for the other.
    EXPECT_EQ(keys_of(r["npc_hunger"]),
              (std::vector<std::string>{"crippled", "oldwoman", "pregnant", "starving", "youngboy"}));
    EXPECT_EQ(r["npc_hunger"]["youngboy"].as_int(), 70);
    EXPECT_EQ(r["npc_thirst"]["crippled"].as_int(), 80);
}

TEST(GameRecord, NewGameWalletCupsAndBoxes) {
    model_test::Headless h;
    Model& model = h.model;
    const Variant& r = model.globals().game_data;
    int64_t total = 0;
    for (const auto& [denom, n] : r["wallet"].dict()) {
        // The starting money is 1 x 50 + 4 x 10 + 2 x 5 = 100; every other denomination is present
        // with a count of zero.
        const int64_t want = denom.as_int() == 50 ? 1 : denom.as_int() == 10 ? 4 : denom.as_int() == 5 ? 2 : 0;
        EXPECT_EQ(n.as_int(), want) << denom.to_string();
        total += denom.as_int() * n.as_int();
    }
    EXPECT_EQ(total, 100);
    EXPECT_EQ(r["wallet"].size(), 11u);
    const std::vector<std::string> streets = {"busy", "mall", "dark", "empty", "nightclub", "main"};
    EXPECT_EQ(keys_of(r["can_coins"]), streets);
    EXPECT_EQ(keys_of(r["box_storage"]), streets);
    for (const auto& s : streets) {
        // keys_of gives the keys as text, although the record is asked for them by number, as in
        // has(13) below.
        EXPECT_EQ(keys_of(r["can_coins"][s]),
                  (std::vector<std::string>{"1", "5", "10", "50", "100", "500", "1000", "5000", "10000", "50000"}));
        EXPECT_FALSE(r["can_coins"][s].has(13));
        EXPECT_TRUE(r["box_storage"][s].is_array());
        EXPECT_EQ(r["box_storage"][s].size(), 0u);
    }
    // The merger queue has eleven entries with 13 among them, whereas the can_coins of a street
    // have ten and leave 13 out.
    EXPECT_EQ(r["merger_queue"].size(), 11u);
    EXPECT_TRUE(r["merger_queue"].has(13));
}

TEST(GameRecord, SeedsAreEightDigitsAndIndependent) {
    model_test::Headless h;
    Model& model = h.model;
    std::set<int64_t> seeds;
    for (int i = 0; i < 20; ++i) {
        // Resetting the same model again and again shows that one reset does not hand its seed on
        // to the next.
        model.globals().reset_data();
        const int64_t seed = model.globals().game_data["seed"].as_int();
        // The range rules out a leading zero, so a seed always has eight digits.
        EXPECT_GE(seed, 10000000);
        EXPECT_LE(seed, 99999999);
        seeds.insert(seed);
    }
    // Random draws may repeat by chance, so the test asks for more than 15 different seeds out of
    // 20 rather than for all 20.
    EXPECT_GT(seeds.size(), 15u);
}

// The main menu draws the shown game's coin-amount list, which seeds the shared
// generator from that game's seed and day, just before New Game: the new seed
// must still not follow from the old one.
TEST(GameRecord, ANewGamesSeedDoesNotFollowFromTheGameBefore) {
    // Every run starts from a new model and the same old seed, so nothing but the draw itself can
    // make the results differ.
    auto seed_after = [](int64_t old_seed) {
        model_test::Headless h;
        h.globals.game_data.set("seed", Variant(old_seed));
        // This must come before the reset, because it leaves the shared generator in a state that
        // depends on the old seed alone.
        h.vender.update_list();
        h.globals.reset_data();
        return h.globals.game_data["seed"].as_int();
    };
    std::set<int64_t> seeds;
    for (int i = 0; i < 5; ++i) seeds.insert(seed_after(48213377));
    // If the new seed followed from the old one, all five runs would give the same number and the
    // set would hold one entry.
    EXPECT_GT(seeds.size(), 1u);
}

TEST(GameRecord, ResetWithTheFlagSharesTheNpcStores) {
    model_test::Headless h;
    Model& model = h.model;
    Globals& g = model.globals();
    Transform& t = model.transform();
    // The reset on creation leaves the two apart.
    t.npc_hunger()["youngboy"] = Variant(int64_t(99));
    // The transform now holds 99 while the record keeps its starting 70, so the two stores are
    // separate here.
    EXPECT_EQ(g.game_data["npc_hunger"]["youngboy"].as_int(), 70);

    // The flag has to be set before the call. reset_data uses it up, so a later reset shares the
    // stores only if it is set again.
    g.reset = true;
    g.reset_data();
    EXPECT_FALSE(g.reset);
    // Written through the transform and read through the record: both now reach the same store,
    // and a change to either meter needs no copying.
    t.npc_hunger()["youngboy"] = Variant(int64_t(95));
    t.npc_thirst()["oldwoman"] = Variant(int64_t(12));
    EXPECT_EQ(g.game_data["npc_hunger"]["youngboy"].as_int(), 95);
    EXPECT_EQ(g.game_data["npc_thirst"]["oldwoman"].as_int(), 12);
}

TEST(GameRecord, ResetPutsTheModelBackToANewGame) {
    model_test::Headless h;
    Model& model = h.model;
    // The notes are the one thing set here that must outlive the reset, since reset_data rebuilds
    // the statistics from them.
    model.progression().default_notes = Dictionary{{"notes", Dictionary{{Key(1), Variant("line one")}}}};
    model.transform().form_counter.set(Route::Rot, 7);
    model.transform().current_form = "rot2";
    model.digest().data.hunger_val = 3;
    model.digest().add_queue(model.digest().make_entry("barbecue"));
    // Fills the coin-amount list, as otherwise finding it empty after the reset would prove
    // nothing.
    model.vender().update_list();
    model.progression().DAY = 9;
    model.progression().tier = "tier3";
    model.progression().other_data.set("playtime", Variant(int64_t(77)));

    model.globals().reset_data();
    // Several parts are compared with what their own reset functions return, so a changed starting
    // value does not have to be repeated here.
    EXPECT_EQ(model.transform().form_counter, model.transform().reset_counters());
    EXPECT_EQ(model.transform().current_form, "healthy0");
    EXPECT_EQ(model.digest().data, model.digest().reset_digest());
    EXPECT_TRUE(model.digest().queue_data().empty());
    EXPECT_TRUE(model.vender().dynamiclist.empty());
    EXPECT_EQ(model.vender().foodcount_perday, model.vender().reset_foodcount());
    EXPECT_EQ(model.progression().DAY, 1);
    // The playtime of 77 set above must be gone, not merely set to zero, so the keys are compared
    // as a whole.
    EXPECT_EQ(model.progression().tier, "tier1");
    // The statistics hold only the current language's lore notes.
    EXPECT_EQ(keys_of(model.progression().other_data), (std::vector<std::string>{"notes"}));
    EXPECT_EQ(model.progression().other_data["notes"][1].str(), "line one");
}

TEST(GameRecord, TutorialStepsAreRecordedOnce) {
    model_test::Headless h;
    Globals& g = h.model.globals();
    EXPECT_FALSE(g.tutorial_done("disruptguide1"));
    g._append_tutorial("disruptguide1");
    // The second call with the same key must leave the list as it is, with a single entry.
    g._append_tutorial("disruptguide1");
    g._append_tutorial("");
    EXPECT_EQ(g.game_data["tutokeys_done"], Variant(Array{"disruptguide1"}));
    EXPECT_TRUE(g.tutorial_done("disruptguide1"));
    // A record damaged by hand: the list is made anew.
    g.game_data.set("tutokeys_done", Variant(7));
    // A value that is not a list counts as no steps done, so asking about a step does not fail on
    // it.
    EXPECT_FALSE(g.tutorial_done("insert"));
    g._append_tutorial("insert");
    EXPECT_EQ(g.game_data["tutokeys_done"], Variant(Array{"insert"}));
}
