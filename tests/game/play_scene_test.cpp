/*
 * Runs a play scene headless through its handlers, signals and buttons, then checks the model, the
 * game data and the node tree. Opening a place writes a small scene file and loads it, and the
 * scene comes back as a TestPlace whose overrides log what it hands on. The scene, the HUD and the
 * consumption panel work on one shared set of globals and one model, so an effect started in one
 * is checked in another. Morphs and panel slides need the tree advanced by hand, which lets a test
 * look at the state halfway.
 */
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/ui/button.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/digest.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "tests/game/play_stage.hpp"

using namespace rudoz;
using rudoz::test::PlayRun;
using rudoz::test::TestPlace;

namespace {

// The two references point into play, so play must stay declared above them: members are
// initialised in the order they are declared.
struct PlaySceneTest : ::testing::Test {
    PlayRun play;
    Globals& g = play.run.globals;
    Model& model = play.run.model;

    // The record goes into the inventory and back to the caller, so a handler can be given an item
    // the inventory really holds, and the inventory's size then tells whether it was used up.
    Variant give(const std::string& code) {
        Variant record = model.vender().get_new_item(code);
        g.game_data.edit("inventory").edit_arr().push_back(record);
        return record;
    }
    AnimationPlayer* anim() const { return play.run.node<AnimationPlayer>("Character/Body/Character/Anim"); }
    Node* holder() const { return play.run.node<Node>("Character/Body/Character"); }
    // The holder's drawn child: the body.
    Node* body() const {
        // Anim hangs under the same holder, hence the test for a drawn type. A replaced body can
        // stay listed until its queued deletion is carried out, so it is skipped, or the old look
        // could be returned after a rebuild.
        for (Node* c : holder()->children())
            if (c->is<CanvasItem>() && !c->is_queued_for_deletion()) return c;
        return nullptr;
    }
};

}  // namespace

TEST_F(PlaySceneTest, CreationBuildsTheBodyAndRecordsTheFormAndPlace) {
    auto* scene = dynamic_cast<TestPlace*>(play.open_place("oldwoman"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->curr_form, "healthy0");
    ASSERT_NE(body(), nullptr);
    EXPECT_EQ(body()->scene_file(), "animations/scenes/rudoz/base/front/rudoz_front") << "the animated scene wins";
    EXPECT_EQ(g.game_data["save_forms"], Variant(Array{"healthy0"}));
    EXPECT_EQ(g.curr_loc, "oldwoman") << "a place on a street is listed";
    // A root that is not a listed place must not overwrite curr_loc, so the value from the first
    // scene is still there.
    play.open_place("nowhere_special");
    EXPECT_EQ(g.curr_loc, "oldwoman") << "an unlisted root leaves it";
}

TEST_F(PlaySceneTest, EatingMorphsOnlyWhenTheFormChangesAndRebuildsAtTheEnd) {
    auto* scene = dynamic_cast<TestPlace*>(play.open_place("busy"));
    ASSERT_NE(scene, nullptr);
    bool changed = false;
    // The number of meals a new form needs is not written here. The loop eats until the form
    // changes, and the limit of forty ends it if that never happens.
    for (int meal = 0; meal < 40 && !changed; ++meal) {
        const std::string before = model.transform().current_form;
        // Read again for every meal, so each one has to raise the counter, not just the meals
        // taken together.
        const int counter = model.transform().form_counter.get(Route::Unhealthy);
        Variant record = give("ratonstick");
        scene->_on_consumption_system_release(record);
        EXPECT_GT(model.transform().form_counter.get(Route::Unhealthy), counter) << "the route moved";
        EXPECT_EQ(g.game_data["inventory"].size(), 0u) << "the food is eaten";
        EXPECT_EQ(scene->eaten.back(), "ratonstick") << "the scene's follow-up ran";
        changed = model.transform().current_form != before;
        // The morph starts within the eating call itself, and only when this meal changed the
        // form.
        EXPECT_EQ(anim()->is_playing(), changed) << "meal " << meal;
        if (!changed) {
            EXPECT_EQ(scene->curr_form, before) << "nothing rebuilt";
        }
    }
    ASSERT_TRUE(changed) << "forty rats on sticks change nobody?";
    // From here until the morph ends the model already holds the new form while the scene still
    // names the old one.
    const std::string old_form = scene->curr_form;
    Node* old_body = body();
    play.run.tree.advance(0.5);
    EXPECT_EQ(body(), old_body) << "the old look stays while she morphs";
    // 0.5 + 0.6 = 1.1 seconds, just past the 1.0 second "transform" animation. Its
    // animation_finished signal is connected to the scene, and the body is rebuilt at that point.
    play.run.tree.advance(0.6);
    EXPECT_FALSE(anim()->is_playing());
    EXPECT_NE(body(), old_body);
    EXPECT_EQ(scene->curr_form, model.transform().current_form);
    EXPECT_NE(scene->curr_form, old_form);
}

TEST_F(PlaySceneTest, OtherAnswersGoToTheSceneAndADeclinedItemDoesNothing) {
    auto* scene = dynamic_cast<TestPlace*>(play.open_place("busy"));
    // With an item set as active, a declined answer has something it could wrongly eat, so the
    // unchanged inventory means something.
    scene->active_item_data = give("ratonstick");
    scene->_action_done(Variant("item"), false);
    EXPECT_EQ(g.game_data["inventory"].size(), 1u);
    EXPECT_TRUE(scene->eaten.empty());
    // A code other than "item" is passed on to on_action, which logs it with "+" for confirmed and
    // "-" for declined.
    scene->_action_done(Variant("npc"), true);
    EXPECT_EQ(scene->actions, std::vector<std::string>{"npc+"});
    // The confirm box's answer reaches the same entry without a scene connection.
    auto* box = play.run.node<ActionBox>("action_box");
    ASSERT_NE(box, nullptr);
    box->show_action(Variant("leave"), "Leave?");
    box->_on_decline_pressed();
    EXPECT_EQ(scene->actions.back(), "leave-");
}

TEST_F(PlaySceneTest, DeveloperModeKeepsTheFoodButMovesTheRoutes) {
    g.dev_mode = true;
    auto* scene = dynamic_cast<TestPlace*>(play.open_place("busy"));
    const int counter = model.transform().form_counter.get(Route::Unhealthy);
    scene->_on_consumption_system_release(give("ratonstick"));
    // Developer mode skips only the removal: the one item given is still there, yet the route
    // counter below has gone up.
    EXPECT_EQ(g.game_data["inventory"].size(), 1u);
    EXPECT_GT(model.transform().form_counter.get(Route::Unhealthy), counter);
}

TEST_F(PlaySceneTest, TheHudsStarvationSignalIsOneStepOfTheRoute) {
    play.open_place("busy");
    // Goes through the HUD connection in the scene file, not a direct call, so the wiring is
    // tested too. Two emissions must give exactly 2.
    play.hud()->anorexia.emit();
    play.hud()->anorexia.emit();
    EXPECT_EQ(model.transform().form_counter.get(Route::Anorexia), 2);
}

TEST_F(PlaySceneTest, ForcedRefreshPlaysTheMorphWithoutMovingCounters) {
    auto* scene = play.open_place("busy");
    // Holds the counters of all routes at once, so a step on any of them would show in the
    // comparison after the morph.
    const Variant counters = model.transform().form_counter.to_variant();
    scene->__force_form_update();
    EXPECT_TRUE(anim()->is_playing());
    play.run.tree.advance(1.1);
    EXPECT_EQ(model.transform().form_counter.to_variant(), counters);
}

TEST_F(PlaySceneTest, ArrowsFollowTheNeighboursAndSaveInTheNextPlace) {
    // The text starts with a comma because it is pasted behind the last child in the scene's list.
    // The group must be called "UI" to match TestPlace::arrow_group, and the glow carries its
    // button's name plus "glow".
    const std::string arrows = R"(, {"type": "Node2D", "name": "UI", "children": [
        {"type": "TextureButton", "name": "left", "props": {"texture_normal": "ui/arrow_left_normal"}},
        {"type": "TextureButton", "name": "right", "props": {"texture_normal": "ui/arrow_right_normal"}},
        {"type": "Node2D", "name": "rightglow"}]})";
    play.open_place("main", arrows);
    auto* left = play.run.node<BaseButton>("UI/left");
    auto* right = play.run.node<BaseButton>("UI/right");
    EXPECT_FALSE(left->visible()) << "main has no left neighbour";
    EXPECT_TRUE(right->visible());
    EXPECT_FALSE(play.run.node<CanvasItem>("UI/rightglow")->visible());
    right->mouse_entered.emit();
    EXPECT_TRUE(play.run.node<CanvasItem>("UI/rightglow")->visible());
    right->mouse_exited.emit();
    EXPECT_FALSE(play.run.node<CanvasItem>("UI/rightglow")->visible());
    right->pressed.emit();
    // Checked before settle() lets the scene change finish: the save is written by the press
    // itself.
    EXPECT_TRUE(play.run.save.exists());
    {
        // A second run over the same data folder reads the save from disk into globals of its own,
        // so the check does not lean on values the first run still has in memory. The block ends
        // it before the first run goes on.
        test::MenuRun later(play.data.path());
        ASSERT_TRUE(later.save.continue_save());
        // The record keeps the full scene path of the next place, whereas globals.curr_loc holds
        // only a root name such as "oldwoman".
        EXPECT_EQ(later.globals.game_data["curr_loc"].str(), "game/locations/npc_hovers/oldwoman");
    }
    play.run.settle();
    EXPECT_EQ(play.run.last_switch(), "game/locations/npc_hovers/oldwoman");
}

TEST_F(PlaySceneTest, AMissingBodyLeavesALabelledStandIn) {
    // A form without an animated scene falls back to its still scene, which is
    // not drawn yet: the holder shows the placeholder, nothing crashes.
    play.open_place("busy");
    // Set directly, past the counters, so that the lookup meets a name for which no scene exists.
    model.transform().current_form = "no_such_form";
    auto* scene = play.run.node<PlayScene>(".");
    scene->update_form(holder(), PlayScene::BACK_FOLDER);
    ASSERT_NE(body(), nullptr);
    EXPECT_EQ(body()->name(), "missing_body");
    EXPECT_EQ(body()->get("texture").str(), "game/character/back/no_such_form");
}

TEST_F(PlaySceneTest, TheStomachOpensThePanelWhoseFoodIsEatenOrThrownAwayHere) {
    give("ratonstick");
    give("crumpledpaper");
    play.open_place("busy");
    auto* panel = play.run.node<ConsumptionSystem>("consumption_system");
    ASSERT_NE(panel, nullptr);
    play.run.node<TextureButton>("HUD/inventory2")->pressed.emit();
    EXPECT_TRUE(panel->showing);
    play.run.tree.advance(0.6);
    // The HUD hid its stomach and lifted the bars above the open panel.
    EXPECT_EQ(play.run.node<CanvasItem>("HUD/player_stats")->z_index(), 1);
    auto cells = panel->gallery()->cells();
    ASSERT_EQ(cells.size(), 2u);
    const int counter = model.transform().form_counter.get(Route::Unhealthy);
    // The order of the cells is not taken for granted: the item's code is element 1 of a cell's
    // info, and the rat is looked up by it.
    const size_t rat = cells[0]->info.at(1).str() == "ratonstick" ? 0 : 1;
    panel->select(cells[rat], cells[rat]->info);
    panel->_on_consume_pressed();
    EXPECT_GT(model.transform().form_counter.get(Route::Unhealthy), counter);
    EXPECT_EQ(model.digest().queue_data().size(), 1u) << "taken out by the eating step, so digested";
    ASSERT_EQ(g.game_data["inventory"].size(), 1u);
    // Eating changed the gallery, so the cells are fetched again instead of using the earlier
    // pointers.
    cells = panel->gallery()->cells();
    ASSERT_EQ(cells.size(), 1u);
    panel->select(cells[0], cells[0]->info);
    panel->_on_discard_pressed();
    EXPECT_EQ(g.game_data["inventory"].size(), 0u);
    // Closing the panel puts the bars back: their z_index returns from 1 to 0 once the slide is
    // over.
    panel->show_inventory(false);
    play.run.tree.advance(0.6);
    EXPECT_EQ(play.run.node<CanvasItem>("HUD/player_stats")->z_index(), 0);
}
