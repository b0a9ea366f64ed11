// The encounters driven headless with simulated clicks on the fake clock: the
// first talk and the later question with their choices, gifts that feed an NPC,
// move its form and open its areas, the animals' two foods a day, refusals that
// leave the food where it was, and the way back to the side view.
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/ui/label.hpp"
#include "game/map/map_areas.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/trade_panel.hpp"
#include "model/digest.hpp"
#include "model/progress_facts.hpp"
#include "model/save.hpp"
#include "text/text_tables.hpp"
#include "text/translate.hpp"
#include "tests/game/npc_stage.hpp"

using namespace rudoz;
using rudoz::test::NpcRun;

namespace {

// Stages encounters in a fresh NpcRun and checks two sides of them: what the player sees (slides,
// choices, notices, panels) and what the model holds (hunger, held items, unlock facts, wallet).
// State is set straight in the model, the encounter is opened by its key, and then clicks or the
// scene's own handlers drive it. Expected talk is read from the English text tables, so rewording
// a line breaks nothing while a wrong table or order does. Delayed effects need the clock moved on
// before they are checked.
const TextTables& eng() { return Translate::get_language_ref("eng"); }

// Reads the array under the key in the given table as plain strings, in table order, ready to
// compare with slides().
std::vector<std::string> lines(const char* table, const std::string& key) {
    std::vector<std::string> out;
    for (const Variant& v : eng().table(table)[Key(key)].arr()) out.push_back(v.as_string());
    return out;
}

// Takes the first list by value and appends to that copy, so neither argument changes. Order
// matters: thanks + reaction expects the thanks slides first.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Searches the array front to back, comparing entries as strings; an empty list gives false.
bool listed(const Variant& list, const std::string& key) {
    for (const Variant& v : list.arr())
        if (v.as_string() == key) return true;
    return false;
}

TEST(NpcEncounter, FirstTalkThenTheQuestionWithTheirChoices) {
    struct Case {
        const char* key;
        // Pinned by hand because the text comparison alone would also pass if the table entry and
        // the slides were both empty.
        size_t first_lines;
        std::vector<std::string> choices;
    } cases[] = {
        {"youngboy", 5, {"Give food"}}, {"oldwoman", 5, {"Give food"}},
        {"pregnant", 5, {"Give food"}}, {"crippled", 5, {"Give food"}},
        {"starving", 5, {"Vending machine", "Give food"}}, {"eve", 7, {}},
    };
    for (const Case& c : cases) {
        NpcRun s;
        NpcScene* scene = s.encounter(c.key);
        ASSERT_NE(scene, nullptr) << c.key;
        s.run.click("trade");
        EXPECT_EQ(s.slides(), lines("npc_first_dialogue", c.key)) << c.key;
        EXPECT_EQ(s.slides().size(), c.first_lines) << c.key;
        // The speaker's tag is the English name here; the Chinese test below relies on tag_of
        // giving English whatever the language.
        EXPECT_EQ(s.box()->tag_name()->text(), NpcScene::tag_of(c.key));
        s.click_through();
        EXPECT_EQ(s.choices(), c.choices) << c.key;
        // With no choices to wait for, the last click ends Eve's talk and the box closes.
        if (c.choices.empty()) EXPECT_FALSE(s.box()->active()) << c.key;
        else s.click_choice(c.choices.back());  // "Give food": the give panel
        // The heard first talk is noted in game_data under the NPC's key, which is what makes the
        // next talk the short question.
        EXPECT_TRUE(listed(s.globals.game_data["npc_first_dialogue"], c.key)) << c.key;
        if (!c.choices.empty()) {
            EXPECT_TRUE(s.panel()->showing) << c.key;
            // Puts the give panel away so that the next click on "trade" starts a talk with no
            // panel open.
            s.panel()->show_inventory(false, true);
        }
        // The next talk is the one-line question, with the same choices.
        s.run.click("trade");
        // A different table from the first talk: npc_dialogue instead of npc_first_dialogue, for
        // the same key.
        EXPECT_EQ(s.slides(), lines("npc_dialogue", c.key)) << c.key;
        s.click_through();
        EXPECT_EQ(s.choices(), c.choices) << c.key;
    }
}

TEST(NpcEncounter, AnimalsAlwaysSayTheirOneLineWithGiveFoodAndTheGirlStaysAway) {
    for (const char* key : {"dog", "cat", "rat", "pigeon"}) {
        NpcRun s;
        NpcScene* scene = s.encounter(key);
        ASSERT_NE(scene, nullptr) << key;
        // The girl's figure is hidden, not absent: the node must still be there for this lookup to
        // work.
        EXPECT_FALSE(scene->get_node_as<CanvasItem>("Character/Body")->visible()) << key;
        // Two rounds, because an NPC with a first talk would differ between them; an animal must
        // read npc_dialogue both times.
        for (int talk = 0; talk < 2; ++talk) {
            s.run.click("trade");
            EXPECT_EQ(s.slides(), lines("npc_dialogue", key)) << key;
            EXPECT_EQ(s.box()->tag_name()->text(), NpcScene::tag_of(key));
            s.click_through();
            EXPECT_EQ(s.choices(), std::vector<std::string>{"Give food"}) << key;
            s.click_choice("Give food");
            s.panel()->show_inventory(false, true);
        }
    }
    EXPECT_EQ(NpcScene::tag_of("dog"), "Dog");
}

TEST(NpcEncounter, TheVendingMachineChoicePlaysItsReactionOnceEvenAfterAReload) {
    NpcRun s;
    s.encounter("starving");
    s.run.click("trade");
    s.click_through();
    s.click_choice("Vending machine");
    // The reaction is found under the NPC's key plus the choice's number, "starving_choice1", and
    // replaces the slides in the same box.
    EXPECT_EQ(s.slides(), lines("npc_reactions", "starving_choice1"));
    s.click_through();
    EXPECT_FALSE(s.box()->active());
    ASSERT_TRUE(s.run.save.update_save());
    // Wipes the heard talks in memory after saving. The short question below can then come only
    // from the loaded save; without the restored list the first talk would play again.
    s.globals.game_data.set("npc_first_dialogue", Variant(Array{}));
    ASSERT_TRUE(s.run.save.continue_save());
    s.encounter("starving");
    s.run.click("trade");
    EXPECT_EQ(s.slides(), lines("npc_dialogue", "starving"));
    s.click_through();
    // "Vending machine" is gone for good once chosen. Left unchosen, it is offered again with the
    // question, as the first test shows.
    EXPECT_EQ(s.choices(), std::vector<std::string>{"Give food"});
}

TEST(NpcEncounter, FirstGiftFeedsPlaysTheTipAnnouncesTheAreasAndArmsTheTrade) {
    NpcRun s;
    // Two different starting values tell the needs apart: after the barbecue hunger goes from 90
    // to 100 while thirst stays at 95.
    s.transform.npc_hunger()["oldwoman"] = Variant(90);
    s.transform.npc_thirst()["oldwoman"] = Variant(95);
    const Variant bbq = s.give("barbecue");
    s.give("barbecue");
    NpcScene* scene = s.encounter("oldwoman");
    s.gift(scene);
    EXPECT_EQ(s.transform.npc_hunger()["oldwoman"], Variant(100));
    EXPECT_EQ(s.transform.npc_thirst()["oldwoman"], Variant(95));
    EXPECT_EQ(s.held("barbecue"), 1);
    // One talk carries both parts, the thanks and then the tip that belongs to the first gift.
    EXPECT_EQ(s.slides(), lines("npc_accept", "oldwoman") + lines("npc_first_reaction", "oldwoman"));
    EXPECT_EQ(s.slides().size(), 6u);
    EXPECT_FALSE(s.panel()->showing);
    // The flag is up as soon as the gift is accepted, while the thanks are still on screen, and it
    // stays up until the pay is taken.
    EXPECT_TRUE(scene->change);
    EXPECT_TRUE(facts::contains(s.progression.other_data, facts::MAP_UNLOCKS, Variant("oldwoman")));
    EXPECT_TRUE(facts::contains(s.progression.other_data, facts::FIRST_REACTION, Variant("oldwoman")));
    // Two areas are new, "empty" and "apartment", and these are the two announced below; "machine"
    // and "main" are in the list but bring no notice.
    EXPECT_EQ(map::unlocked_areas(s.progression.other_data[facts::MAP_UNLOCKS]),
              (std::vector<std::string>{"machine", "main", "empty", "apartment"}));
    // The areas in their order, two seconds apart.
    ASSERT_EQ(s.notices.size(), 1u);
    // The first notice comes with the hand-over itself, with no further wait.
    EXPECT_EQ(s.notices[0].first, "Empty Street");
    // 1.9 s is just short of the two-second gap and 1.9 + 0.2 = 2.1 s just past it, so the pair of
    // checks pins the delay from both sides.
    s.wait(1.9);
    EXPECT_EQ(s.notices.size(), 1u);
    s.wait(0.2);
    ASSERT_EQ(s.notices.size(), 2u);
    EXPECT_EQ(s.notices[1].first, "Apartment");
    // Leaving does nothing while the trade is armed; the end of the talk brings
    // out the trade: her hand brings 175 yen for the barbecue, the girl takes it.
    scene->_on_return_pressed();
    // Lets a pending scene change go through, so that the empty list proves none was asked for.
    s.run.settle();
    EXPECT_TRUE(s.run.switched.empty());
    // Read before the talk ends, so that the pay is measured as a difference and the starting
    // money does not matter.
    const int64_t before = s.globals.count_wallet();
    s.click_through();
    EXPECT_TRUE(scene->change);
    // The pay appears some time after the last slide, so the clock has to run before money can be
    // seen lying out.
    s.wait(0.6 + 1.1);
    EXPECT_FALSE(scene->money.empty());
    s.wait(1.6);
    s.run.click("Panel/recieve");
    s.wait(1.1 + 0.6);
    // Taking the money is what disarms the trade; the flag was still up when the talk ended.
    EXPECT_FALSE(scene->change);
    EXPECT_EQ(s.globals.count_wallet(), before + 175);
    // The second gift: the thanks alone, no notice.
    s.gift(scene);
    // The first reaction is recorded in the progression by now, so the tip is not repeated.
    EXPECT_EQ(s.slides(), lines("npc_accept", "oldwoman"));
    EXPECT_EQ(s.held("barbecue"), 0);
    // Longer than the two-second gap between notices, so a late one would have shown up by now.
    s.wait(3.0);
    EXPECT_EQ(s.notices.size(), 2u);
}

TEST(NpcEncounter, TheStarvingAndTheBlindManTipOrNotAndNeverTrade) {
    {
        NpcRun s;
        s.give("barbecue");
        NpcScene* scene = s.encounter("starving");
        s.gift(scene);
        EXPECT_EQ(s.slides(), lines("npc_accept", "starving") + lines("npc_first_reaction", "starving"));
        EXPECT_FALSE(scene->change);
        // The first notice is immediate and the second follows two seconds later, so 2.1 s is
        // enough for both.
        s.wait(2.1);
        ASSERT_EQ(s.notices.size(), 2u);
        EXPECT_EQ(s.notices[0].first, "Dark Street");
        EXPECT_EQ(s.notices[1].first, "Mysterious Tree");
    }
    NpcRun s;
    s.give("barbecue");
    s.give("barbecue");
    NpcScene* scene = s.encounter("crippled");
    // Both gifts must give the bare thanks. The first one shows that this NPC has no tip, the
    // second that nothing was merely held back.
    for (int gift = 0; gift < 2; ++gift) {
        s.gift(scene);
        EXPECT_EQ(s.slides(), lines("npc_accept", "crippled"));
        EXPECT_FALSE(scene->change);
        s.click_through();
    }
    s.wait(3.0);
    EXPECT_TRUE(s.notices.empty());
    // The unlock is still recorded, though it brings no notice: the fact and the announcement are
    // separate things.
    EXPECT_TRUE(facts::contains(s.progression.other_data, facts::MAP_UNLOCKS, Variant("crippled")));
}

TEST(NpcEncounter, AGiftMovesTheFormAndTheBodyIsRedrawnOnlyAfterTransform) {
    NpcRun s;
    // Puts the counter close to a change while the form is still "healthy0", which the assertion
    // below confirms, so that one gift is enough to move it.
    s.transform.npc_counter["crippled"].set("healthy", Variant(4));
    s.transform.get_npc_active_form_key("crippled");
    ASSERT_EQ(s.transform.npc_curr_form["crippled"].as_string(), "healthy0");
    s.give("fiftyappleseeds");
    NpcScene* scene = s.encounter("crippled");
    Node* holder = scene->get_node(NpcScene::NPC_HOLDER);
    auto* anim = scene->get_node_as<AnimationPlayer>(std::string(NpcScene::NPC_HOLDER) + "/Anim");
    ASSERT_NE(anim, nullptr);
    // The holder's second child is the body now shown; its name is kept to compare with the body
    // drawn later.
    const std::string before = holder->child(1)->name();
    s.gift(scene);
    // The model moves to the new form at once, while the scene's own npc_form lags behind until
    // the animation has run.
    EXPECT_NE(s.transform.npc_curr_form["crippled"].as_string(), "healthy0");
    EXPECT_TRUE(anim->is_playing());
    EXPECT_EQ(scene->npc_form, "healthy0") << "the old body stays while the transformation plays";
    s.wait(2.0);
    EXPECT_EQ(scene->npc_form, s.transform.npc_curr_form["crippled"].as_string());
    // The new body is looked up as the last child, not at its old index.
    const Node* body = holder->child(holder->child_count() - 1);
    EXPECT_NE(body->name(), before);
}

TEST(NpcEncounter, AnAnimalEatsTwoFoodsADayAndLeavesTheThird) {
    NpcRun s;
    // One more than the daily limit of two, so the third banana shows the refusal.
    for (int i = 0; i < 3; ++i) s.give("banana");
    s.encounter("dog");
    for (int meal = 0; meal < 2; ++meal) s.gift(dynamic_cast<NpcScene*>(s.run.tree.current_scene()));
    EXPECT_EQ(s.held("banana"), 1);
    // Counts the meals of the day, unlike npc_unavailable, where a true value shuts an NPC out.
    EXPECT_EQ(s.globals.game_data["animal_unavailable"]["dog"], Variant(2));
    // The queue holds what the girl has eaten. Its size is taken before the refused gift to show
    // that the food does not end up with her instead.
    const size_t queued = s.model.digest().queue_data().size();
    s.gift(dynamic_cast<NpcScene*>(s.run.tree.current_scene()));
    EXPECT_EQ(s.held("banana"), 1);
    EXPECT_TRUE(s.action_box()->showing);
    EXPECT_EQ(ActionBox::caption(s.action_box()->decline2_button()), "Okay");
    EXPECT_EQ(s.model.digest().queue_data().size(), queued) << "the refused food feeds nobody";
    // The next day it eats again.
    s.action_box()->_on_confirm_pressed();
    NpcScene* scene = dynamic_cast<NpcScene*>(s.run.tree.current_scene());
    // The new day sets the dog's count from 2 back to 0, and the banana refused before is
    // accepted.
    s.progression.update_day(true);
    EXPECT_EQ(s.globals.game_data["animal_unavailable"]["dog"], Variant(0));
    s.gift(scene);
    EXPECT_EQ(s.held("banana"), 0);
}

TEST(NpcEncounter, BesideAnAnimalHerOwnStomachButtonFeedsHerNotTheAnimal) {
    NpcRun s;
    s.give("banana");
    NpcScene* scene = s.encounter("dog");
    const size_t queued = s.model.digest().queue_data().size();
    // Opens the same panel as a gift does, but from the HUD and without a talk. The way it was
    // opened decides who eats, so hand_over_first here feeds the girl.
    scene->_on_hud_inventory();
    s.hand_over_first();
    EXPECT_EQ(s.held("banana"), 0);
    EXPECT_EQ(s.model.digest().queue_data().size(), queued + 1) << "she eats it herself, once";
    EXPECT_EQ(s.globals.game_data["animal_unavailable"]["dog"].as_int(), 0) << "the dog got nothing";
}

TEST(NpcEncounter, RefusedGiftsFeedNobodyAndStayHeld) {
    {
        NpcRun s;
        s.give("barbecue");
        // Marks the boy as taking nothing, which is the refusal that comes with a notice.
        s.globals.game_data.edit("npc_unavailable").set("youngboy", Variant(true));
        s.transform.npc_hunger()["youngboy"] = Variant(10);
        NpcScene* scene = s.encounter("youngboy");
        s.gift(scene);
        EXPECT_EQ(s.held("barbecue"), 1);
        EXPECT_EQ(s.transform.npc_hunger()["youngboy"], Variant(10));
        ASSERT_TRUE(s.action_box()->showing);
        // The box is shared by several questions; the code tells which one is showing.
        EXPECT_EQ(s.action_box()->code, Variant("npc"));
        EXPECT_EQ(ActionBox::caption(s.action_box()->decline2_button()), "Okay") << "the notice's one button";
    }
    NpcRun s;
    s.give("barbecue");
    s.transform.npc_hunger()["pregnant"] = Variant(10);
    NpcScene* scene = s.encounter("pregnant");
    ASSERT_NE(scene->trade_panel(), nullptr);
    // Lays one 100 coin out directly, without playing a trade. Unlike the refusal above, this one
    // shows no box.
    scene->trade_panel()->money[Key(100)] = Variant(1);  // the pay lies out, not yet taken
    s.gift(scene);
    EXPECT_EQ(s.held("barbecue"), 1);
    EXPECT_EQ(s.transform.npc_hunger()["pregnant"], Variant(10));
    EXPECT_FALSE(s.action_box()->showing) << "dropped without a word";
}

TEST(NpcEncounter, WhileTheBlindMansCupIsOpenAFoodIsIgnored) {
    NpcRun s;
    s.give("barbecue");
    NpcScene* scene = s.encounter("crippled");
    // The cup needs something in it for coins_pending to hold after the click, so the sum is set
    // first.
    s.globals.crippled_money = 123;
    s.transform.npc_hunger()["crippled"] = Variant(10);
    s.run.click("cup");
    ASSERT_NE(scene->cup(), nullptr);
    ASSERT_TRUE(scene->cup()->coins_pending());
    // The talk and the panel still work with the cup open; the food is turned down at the
    // hand-over, and item and hunger stay as they were.
    s.gift(scene);
    EXPECT_EQ(s.held("barbecue"), 1);
    EXPECT_EQ(s.transform.npc_hunger()["crippled"], Variant(10));
    // Hidden again, the cup lets the gift through.
    scene->cup()->_on_hide_cup_pressed();
    // Hiding the cup takes time, and coins_pending is checked after it.
    s.wait(1.0);
    EXPECT_FALSE(scene->cup()->coins_pending());
    // The ignored gift left the panel open, so it is put away before the next talk.
    s.panel()->show_inventory(false, true);
    s.gift(scene);
    EXPECT_EQ(s.held("barbecue"), 0);
    EXPECT_GT(s.transform.npc_hunger()["crippled"].as_int(), 10);
}

TEST(NpcEncounter, ADeveloperGiftKeepsTheFoodButFeedsUnlocksAndSteps) {
    NpcRun s;
    s.globals.dev_mode = true;
    s.give("barbecue");
    s.transform.npc_hunger()["youngboy"] = Variant(10);
    NpcScene* scene = s.encounter("youngboy");
    s.gift(scene);
    // In developer mode the item is not used up, but hunger and the map unlock change as with an
    // ordinary gift.
    EXPECT_EQ(s.held("barbecue"), 1);
    EXPECT_GT(s.transform.npc_hunger()["youngboy"].as_int(), 10);
    EXPECT_TRUE(facts::contains(s.progression.other_data, facts::MAP_UNLOCKS, Variant("youngboy")));
}

TEST(NpcEncounter, TheGirlEatsInEvesSceneAndFromTheStomachButtonInAnNpcs) {
    NpcRun s;
    s.give("barbecue");
    s.give("barbecue");
    NpcScene* eve = s.encounter("eve");
    eve->_on_hud_inventory();
    s.hand_over_first();
    EXPECT_EQ(s.held("barbecue"), 1);
    // The queue belongs to the girl and carries over between scenes: one food here, two after the
    // meal beside the boy.
    EXPECT_EQ(s.model.digest().queue_data().size(), 1u);
    s.transform.npc_hunger()["youngboy"] = Variant(10);
    NpcScene* boy = s.encounter("youngboy");
    boy->_on_hud_inventory();
    s.hand_over_first();
    EXPECT_EQ(s.held("barbecue"), 0);
    // Hunger still at 10 shows that the second barbecue went to the girl and not to the boy in
    // front of her.
    EXPECT_EQ(s.transform.npc_hunger()["youngboy"], Variant(10));
    EXPECT_EQ(s.model.digest().queue_data().size(), 2u);
}

TEST(NpcEncounter, AStarvationStepOfThisNpcPlaysItsTransformation) {
    NpcRun s;
    s.transform.npc_counter["youngboy"].set("anorexia", Variant(4));  // one step short of the second stage
    NpcScene* scene = s.encounter("youngboy");
    auto* anim = scene->get_node_as<AnimationPlayer>(std::string(NpcScene::NPC_HOLDER) + "/Anim");
    // Another NPC's step changes nothing here.
    s.transform.npc_update_health_lvls("anorexia", "oldwoman");
    scene->_on_hud_npc_anorexia();
    EXPECT_FALSE(anim->is_playing());
    s.transform.npc_update_health_lvls("anorexia", "youngboy");
    scene->_on_hud_npc_anorexia();
    EXPECT_TRUE(anim->is_playing());
}

TEST(NpcEncounter, ReturnSavesAndLeadsToItsSideView) {
    // The way back often differs from the key: "crippled" leads to "abandoned", and "cat" and
    // "pigeon" share "mysteriousdoor".
    struct Case {
        const char* key;
        const char* back;
    } cases[] = {{"youngboy", "youngboy"}, {"oldwoman", "oldwoman"}, {"pregnant", "pregnant"},
                 {"starving", "starving"}, {"crippled", "abandoned"}, {"eve", "coffeemachine"},
                 {"dog", "pregnant"},      {"cat", "mysteriousdoor"}, {"rat", "oldwoman"},
                 {"pigeon", "mysteriousdoor"}};
    for (const Case& c : cases) {
        NpcRun s;
        s.encounter(c.key);
        // A marker no encounter would write. It is wiped after the return and must come back from
        // the save, which proves that leaving wrote one.
        s.globals.game_data.set("npc_first_dialogue", Variant(Array{Variant("saved")}));
        s.run.click("return");
        s.run.settle();
        // Scene changes are recorded and not followed, so the target is read as a path.
        EXPECT_EQ(s.run.last_switch(), std::string("game/locations/npc_hovers/") + c.back) << c.key;
        s.globals.game_data.set("npc_first_dialogue", Variant(Array{}));
        ASSERT_TRUE(s.run.save.continue_save());
        EXPECT_TRUE(listed(s.globals.game_data["npc_first_dialogue"], "saved")) << c.key << ": saved first";
    }
}

TEST(NpcEncounter, EveryEncounterOpensWithItsPartsAndName) {
    for (const char* key : {"youngboy", "oldwoman", "pregnant", "starving", "crippled", "eve", "dog", "cat", "rat",
                            "pigeon"}) {
        NpcRun s;
        // Created before the encounter opens, so that messages logged while it loads are caught
        // too.
        LogCapture log;
        NpcScene* scene = s.encounter(key);
        ASSERT_NE(scene, nullptr) << key;
        for (const char* part : {"HUD", "action_box", "dialogue_ui", "consumption_system", "inventoryv2", "trade",
                                 "return", NpcScene::GIRL, NpcScene::NPC_HOLDER})
            EXPECT_NE(scene->get_node(part), nullptr) << key << " " << part;
        std::string name = key;
        // The label is the key with a capital first letter, "youngboy" becoming "Youngboy"; this
        // holds for the plain lower-case keys used here.
        name[0] = char(std::toupper(name[0]));
        EXPECT_EQ(scene->get_node_as<Label>("Name")->text(), name);
        EXPECT_GE(scene->get_node(NpcScene::NPC_HOLDER)->child_count(), 2u) << key << ": a body or a picture";
        EXPECT_FALSE(log.contains("path not found")) << key;
    }
}

// The encounter's name over the scene and the speaker's tag in the talk are one
// person, named alike in Chinese too (the pregnant woman's husband speaks for her).
TEST(NpcEncounter, InChineseTheNameOverTheSceneAndTheSpeakersTagAgree) {
    for (const char* key : {"youngboy", "oldwoman", "starving", "crippled", "eve"}) {
        NpcRun s;
        // Set before the scene opens, so that the name label is already built in Chinese.
        s.globals.language = "chi";
        NpcScene* scene = s.encounter(key);
        ASSERT_NE(scene, nullptr) << key;
        s.run.click("trade");
        const std::string label = scene->get_node_as<Label>("Name")->text();
        EXPECT_EQ(s.box()->tag_name()->text(), label) << key;
        // Without this check two English names would agree with each other and pass.
        EXPECT_NE(label, NpcScene::tag_of(key)) << key << ": shown in English";
    }
}

TEST(NpcEncounter, AFormWithoutABodyShowsTheLabelledStandIn) {
    // A hand-edited save (or a form drawn later) names a form with no body scene:
    // the encounter shows the placeholder where the NPC stands, with a log line.
    NpcRun s;
    NpcScene* scene = s.encounter("oldwoman");
    ASSERT_NE(scene, nullptr);
    s.transform.npc_curr_form[Key("oldwoman")] = Variant("healthy99");
    // Starts after the encounter has opened, so the message can come only from the redraw below.
    LogCapture log;
    scene->draw_npc_body();
    s.wait(0.1);
    EXPECT_NE(scene->get_node(std::string(NpcScene::NPC_HOLDER) + "/missing_body"), nullptr);
    // The missing scene is named by key and form joined with an underscore, which shows in the log
    // which body was asked for.
    EXPECT_TRUE(log.contains("oldwoman_healthy99 path not found"));
}

}  // namespace

namespace {

TEST(NpcDevScenes, StageTheirHourAndRunTheTalkToItsChoices) {
    struct Case {
        const char* scene;
        const char* cycle;
        size_t choices;  // 0: no talk staged
    } cases[] = {{"dev/npc_side_oldwoman", "day", 0},       {"dev/npc_side_pregnant_night", "night", 0},
                 {"dev/npc_side_coffeemachine", "night", 0}, {"dev/npc_furthest", "day", 0},
                 {"dev/npc_entrancegate", "night", 0},       {"dev/npc_talk_oldwoman", "day", 1},
                 {"dev/npc_talk_starving", "night", 2},      {"dev/npc_talk_dog", "day", 1},
                 {"dev/npc_trade_youngboy", "day", 0},       {"dev/npc_crippled", "night", 0}};
    for (const Case& c : cases) {
        NpcRun s;
        // Cast to PlayScene and not NpcScene, because the list mixes side views with encounters.
        auto* place = dynamic_cast<PlayScene*>(s.run.open(c.scene));
        ASSERT_NE(place, nullptr) << c.scene;
        // Gives the staged scene 120 frames to play itself through; no clicks are sent here.
        s.run.tree.step_frames(120);
        EXPECT_EQ(place->curr_scene, c.cycle) << c.scene;
        // A count of 0 skips the check, as choices() goes straight through the dialogue box and so
        // needs a scene that has one.
        if (c.choices) {
            EXPECT_EQ(s.choices().size(), c.choices) << c.scene;
        }
        if (std::string(c.scene) == "dev/npc_trade_youngboy") {
            auto* trade = dynamic_cast<NpcScene*>(place)->trade_panel();
            ASSERT_NE(trade, nullptr);
            EXPECT_TRUE(trade->busy()) << "the thanks are over and the pay is on its way";
        }
    }
}

}  // namespace
