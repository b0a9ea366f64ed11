/*
 * Runs the overlay shown between days against a real game run: the day banner, unlock notices, cut
 * scenes, the upgrade popup and the blink. The fixture builds a run over a temporary folder and
 * finds the overlay through the run's globals. A typical test starts an effect, advances the tree
 * by simulated seconds so that timers and covers can finish, and then reads nodes, flags or the
 * pause state. Some tests enter through the model instead, with a day update or a drink, to show
 * that the rules reach the same overlay.
 */
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/timer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/button.hpp"
#include "game/devtools/game_editor.hpp"
#include "game/play/day_transition.hpp"
#include "game/play/upgrade_popup.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

struct OverlayTest : ::testing::Test {
    // Declaration order matters: the folder must exist before the run that reads its path, and the
    // run before the overlay looked up in it. Destruction goes the other way, so the folder
    // outlives the run.
    TempDir data;
    MenuRun run{data.path()};
    DayTransition* overlay = DayTransition::of(run.globals);

    Label* label(const char* path) const { return overlay->get_node_as<Label>(path); }
    bool player_shown() const { return overlay->get_node_as<CanvasItem>("sceneplayer")->visible(); }
};

}  // namespace

TEST_F(OverlayTest, LivesUnderProgressionWithTheDeveloperPanel) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), &run.model.progression());
    EXPECT_EQ(GameEditor::of(run.model.progression())->parent(), overlay);
    EXPECT_FALSE(player_shown());
    EXPECT_FALSE(overlay->get_node_as<CanvasItem>("TestDay")->visible()) << "developer builds only";
}

TEST_F(OverlayTest, TheBannerRefusesADayChangeWhileItPlays) {
    EXPECT_TRUE(overlay->next_day(9, 10));
    EXPECT_EQ(label("Control/Current")->text(), "09");
    EXPECT_EQ(label("Control/New")->text(), "10");
    // The first call took the banner, so this one is refused and leaves no trace: the new day
    // still reads 10, not 11.
    EXPECT_FALSE(overlay->next_day(10, 11));
    EXPECT_EQ(label("Control/New")->text(), "10");
    // Through the rules: the day waits for the banner, then changes on a later tick.
    Progression& p = run.model.progression();
    run.globals.active = true;
    p.DAY = 4;
    // A full DAY_VAL makes the day due, yet the first update leaves DAY at 4 because the banner
    // for 9 to 10 is still up. Four seconds later the same call moves 4 to 5, and the label pads
    // it to 05.
    p.DAY_VAL = Progression::DAY_MAX;
    p.update_day();
    EXPECT_EQ(p.DAY, 4);
    run.tree.advance(4.0);
    p.update_day();
    EXPECT_EQ(p.DAY, 5);
    EXPECT_EQ(label("Control/New")->text(), "05");
}

TEST_F(OverlayTest, NoticesNameTheAreaOrTheRouteAndStackTwoSecondsApart) {
    // An area name is kept as given, while a form is written in capitals with ROUTE after it.
    EXPECT_EQ(DayTransition::notice_text("Mall", "area", "eng"), "New Area Unlocked :\n[color=green]Mall[/color]");
    EXPECT_EQ(DayTransition::notice_text("anomaly", "form", "eng"),
              "New Route Unlocked :\n[color=green]ANOMALY ROUTE[/color]");
    // In Chinese the head and the route name are looked up, the word " ROUTE" stays.
    EXPECT_EQ(DayTransition::notice_text("vampire", "form", "chi"),
              "新路线已解锁：\n[color=green]吸血鬼 ROUTE[/color]");
    EXPECT_EQ(DayTransition::notice_text("Mall", "area", "chi"), "新区域已解锁：\n[color=green]商场[/color]");
    Node* pos = overlay->get_node("notifpos");
    // One call yields two notices: the first is there after a single frame, the second only once
    // two seconds have passed.
    run.model.progression()._notif_popup("oldwoman");
    run.tree.step_frames(1);
    EXPECT_EQ(pos->child_count(), 1u);
    run.tree.advance(2.1);
    ASSERT_EQ(pos->child_count(), 2u);
    EXPECT_NE(pos->child(0)->get("position"), pos->child(1)->get("position")) << "two rows";
}

TEST_F(OverlayTest, CutScenesLastTheirAnimationOrThirteenSecondsWhenLooping) {
    struct Case {
        const char* key;
        // Seconds expected on the duration timer: 13.0 for a looping animation, otherwise the
        // length of the animation itself.
        double stays;
    } cases[] = {{"freeze", 13.0}, {"vaporize", 13.0}, {"pain", 4.0}, {"explode", 4.5}};
    for (const Case& c : cases) {
        overlay->play_cutscene(c.key);
        EXPECT_TRUE(run.tree.paused()) << c.key;
        run.tree.advance(0.5);  // the cover
        // The timer starts once the cover is done, so after 0.5 seconds nearly the whole stay is
        // still left.
        auto* timer = overlay->get_node_as<Timer>("cutscene_duration");
        ASSERT_NE(overlay->cutscene_instance(), nullptr) << c.key;
        EXPECT_NEAR(timer->time_left(), c.stays, 0.1) << c.key << " (a few frames after the cover)";
        // The game resumes before the player is hidden. For pain, 4.6 seconds after the cover the
        // tree runs again, and the player is gone 0.6 seconds later.
        run.tree.advance(c.stays + 0.6);
        EXPECT_FALSE(run.tree.paused()) << c.key;
        run.tree.advance(0.6);
        EXPECT_FALSE(player_shown()) << c.key;
        EXPECT_FALSE(overlay->cutscene_busy());
    }
}

TEST_F(OverlayTest, ACutScenesCaptionReadsInTheGamesLanguage) {
    run.globals.language = "chi";
    overlay->play_cutscene("melt");
    run.tree.advance(0.5);
    ASSERT_NE(overlay->cutscene_instance(), nullptr);
    auto* caption = overlay->cutscene_instance()->get_node_as<Label>("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "她的内脏忘了自己原来是什么形状。");
}

TEST_F(OverlayTest, ClosingAtOnceStillFadesAndAlwaysEndsUnpaused) {
    overlay->play_cutscene("melt");
    overlay->_on_close_pressed();  // during the cover: nothing on show to close yet
    run.tree.advance(0.5);
    EXPECT_NE(overlay->cutscene_instance(), nullptr);
    overlay->_on_close_pressed();
    // A second press while the closing cover runs must change nothing; the scene still ends once
    // and unpauses.
    overlay->_on_close_pressed();
    EXPECT_TRUE(overlay->cutscene_ended);
    EXPECT_TRUE(run.tree.paused()) << "paused until the closing cover is done";
    run.tree.advance(0.5);
    EXPECT_FALSE(run.tree.paused());
    run.tree.advance(0.5);
    EXPECT_FALSE(player_shown());
    // A drink drunk through the rules plays its scene the same way.
    run.model.digest().food_consumed(Variant(Array{800, "bottledlightning", Dictionary{}}));
    // The drink's code and the scene's key differ: bottledlightning plays lightning.
    EXPECT_EQ(overlay->digest_key.str(), "lightning");
    run.tree.advance(8.0);
    EXPECT_FALSE(run.tree.paused());
    EXPECT_FALSE(overlay->cutscene_busy());
}

TEST_F(OverlayTest, UpgradePopupOpensClosesAndTheBlinkHidesItself) {
    overlay->_on_upgrade_popup();
    auto* popup = overlay->get_node_as<UpgradePopup>("upgradepopup");
    ASSERT_TRUE(popup->showing());
    popup->get_node_as<BaseButton>("Frame/Close")->pressed.emit();
    EXPECT_FALSE(popup->showing());
    overlay->_on_upgrade_done();
    EXPECT_TRUE(overlay->get_node_as<CanvasItem>("eye_blink")->visible());
    run.tree.advance(3.2);
    EXPECT_FALSE(overlay->get_node_as<CanvasItem>("eye_blink")->visible());
}

TEST_F(OverlayTest, EveryStomachCutSceneLoadsWithAnAnimationOnTrackZero) {
    for (const auto& [key, path] : Digest::stomach_scenes()) {
        auto scene = run.tree.scenes().instance(path.str());
        ASSERT_NE(scene, nullptr) << path.str();
        // The scene's root itself must be the skeleton sprite. The pointer is borrowed from scene,
        // which lives until the end of this pass.
        auto* sprite = dynamic_cast<SkeletonSprite*>(scene.get());
        ASSERT_NE(sprite, nullptr) << path.str();
        EXPECT_TRUE(sprite->has_animation("animation")) << key.to_string();
    }
}
