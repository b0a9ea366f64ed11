/*
 * Runs the stat bars and the disruption widget in a played scene and checks what the player would
 * read there. Some tests call the static text helpers directly; the others set model values, open
 * the place "busy" and look up HUD nodes by path. Meter and form values changed after the place is
 * open are read only after the tree has advanced 0.55 seconds, because the HUD catches up as time
 * passes. Tests that pin a meter or a tier stop the model's timer first, so that the value under
 * test does not drift.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/texture.hpp"
#include "engine/resource_paths.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/hud/disruption_widget.hpp"
#include "game/hud/stat_bars.hpp"
#include "game/menus/pause_menu.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "tests/game/play_stage.hpp"
#include "text/translate.hpp"

using namespace rudoz;
using rudoz::test::PlayRun;

TEST(StatBarsRules, PercentDayAndPlaceTexts) {
    // The share is rounded rather than cut off: 500 / 620 is 80.6 and shows as 81%. A maximum of 0
    // gives 0%, so no division by zero reaches the label.
    EXPECT_EQ(PlayerStats::percent_text(500, 620), "81%");
    EXPECT_EQ(PlayerStats::percent_text(620, 620), "100%");
    EXPECT_EQ(PlayerStats::percent_text(0, 620), "0%");
    EXPECT_EQ(PlayerStats::percent_text(5, 0), "0%");
    // The day is padded to two digits and longer numbers are kept whole, so 9 reads 09 and 123
    // stays 123.
    EXPECT_EQ(DisruptionWidget::day_text(9), "DAY 09");
    EXPECT_EQ(DisruptionWidget::day_text(10), "DAY 10");
    EXPECT_EQ(DisruptionWidget::day_text(123), "DAY 123");
    struct Case {
        const char* place;
        const char* shown;
    } cases[] = {{"dark", "[color=#6EFF11]-500%[/color]"}, {"mainscene", "[color=#6EFF11]-200%[/color]"},
                 {"main", "[color=#FC1131]+100%[/color]"},  {"mall", "[color=#FC1131]+300%[/color]"},
                 {"map", "[color=#6EFF11]0%[/color]"}};
    for (const Case& c : cases) EXPECT_EQ(DisruptionWidget::place_modifier(c.place), c.shown) << c.place;
}

TEST(StatBarsRules, AFormWithoutItsPortraitShowsTheGirlsOwn) {
    EXPECT_EQ(PlayerStats::avatar_for("no_such_form"), "ui/new_ui/hud/stats/avatar_icon/healthy0");
    EXPECT_EQ(PlayerStats::avatar_for("healthy0"), "ui/new_ui/hud/stats/avatar_icon/healthy0");
}

TEST(StatBars, LabelsShowPercentOrRawValuesWhileHeld) {
    PlayRun play;
    play.run.model.digest().global_timer().stop();  // the meters stand still
    play.run.model.digest().data.hunger_val = 500;
    play.open_place("busy");
    auto* stats = play.run.node<PlayerStats>("HUD/player_stats");
    auto* label = play.run.node<Label>("HUD/player_stats/Hunger/Label");
    EXPECT_EQ(label->text(), "81%");
    // Holding switches the label from percent to raw value over maximum. The label is compared
    // after the next advance, and letting go brings the percent back the same way: 700 / 620 is
    // 112.9, shown as 113%.
    stats->_on_hover_clicked();
    play.run.model.digest().data.hunger_val = 700;  // above the top: the bar holds, the numbers do not
    play.run.tree.advance(0.55);
    EXPECT_EQ(label->text(), "700/620");
    EXPECT_DOUBLE_EQ(play.run.node<ProgressBar>("HUD/player_stats/Hunger")->value(), 620);
    stats->_on_hover_released();
    play.run.tree.advance(0.55);
    EXPECT_EQ(label->text(), "113%");
}

namespace {
// Writes a minimal SVG where a resource root keeps its portraits, creating the folders on the way.
// The stream is a temporary, so the file is closed and complete when the statement ends.
void write_portrait(const std::filesystem::path& root, const std::string& name) {
    const auto file = root / (std::string(PlayerStats::AVATAR_DIR) + name + ".svg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="64" height="64"/></svg>)";
}
}  // namespace

TEST(StatBars, ThePortraitFollowsTheFormAndTheRootsItIsLookedUpIn) {
    PlayRun play;
    play.open_place("busy");
    auto* avatar = play.run.node<TextureRect>("HUD/player_stats/avatar");
    const std::string dir = PlayerStats::AVATAR_DIR;
    EXPECT_EQ(avatar->texture(), dir + "healthy0");
    Transform& t = play.run.model.transform();
    // Enough unhealthy count to move the active form off healthy0. The ASSERT below stops the test
    // if the form did not change, since both portraits would then be the same.
    t.form_counter.set(Route::Unhealthy, 40);
    const std::string form = t.get_active_form_key();
    ASSERT_NE(form, "healthy0");
    play.run.tree.advance(0.55);
    EXPECT_EQ(avatar->texture(), dir + form);

    // Roots that lack the form's portrait show the plain one; a pack laid over
    // them while the game runs brings the form's own back.
    test_support::TempDir bare, pack;
    write_portrait(bare.path(), "healthy0");
    ResourcePaths roots;
    roots.set_base_root(bare.path());
    textures().set_resource_paths(&roots);
    // Declared after roots, so it is destroyed first and textures() lets go of the pointer while
    // roots still exists. As a destructor it also runs when an ASSERT leaves the test early.
    struct Restore {
        ~Restore() { textures().set_resource_paths(nullptr); }
    } restore;
    play.run.tree.advance(0.55);
    EXPECT_EQ(avatar->texture(), dir + "healthy0");
    // The file exists in pack from here on, but pack is no root yet, so the portrait must not
    // change until add_root() succeeds.
    write_portrait(pack.path(), form);
    play.run.tree.advance(0.55);
    EXPECT_EQ(avatar->texture(), dir + "healthy0") << "nothing laid over the roots yet";
    ASSERT_TRUE(roots.add_root(pack.path()));
    play.run.tree.advance(0.55);
    EXPECT_EQ(avatar->texture(), dir + form);
}

TEST(StatBars, ThePauseButtonWaitsOutTheTutorial) {
    PlayRun play;
    play.open_place("busy");
    auto* stats = play.run.node<PlayerStats>("HUD/player_stats");
    auto* menu = play.run.node<PauseMenu>("HUD/player_stats/PAUSEMENU");
    // While new_game is set, pressing the button neither opens the menu nor writes a save. The
    // same press does both once the flag is cleared.
    play.run.globals.new_game = true;
    stats->_on_menu_pressed();
    EXPECT_FALSE(menu->showing);
    EXPECT_FALSE(play.run.save.exists());
    play.run.globals.new_game = false;
    stats->_on_menu_pressed();
    EXPECT_TRUE(menu->showing);
    EXPECT_TRUE(play.run.save.exists());
}

TEST(Disruption, EnteringAtTheTopOfATierThatTheFormPassesRaisesIt) {
    PlayRun play;
    Progression& p = play.run.model.progression();
    play.run.model.progression().anti_disrupt().stop();  // no drift
    const Array admitted = Progression::tier_forms("tier2");
    ASSERT_FALSE(admitted.empty());
    play.run.model.transform().current_form = admitted.back().str();
    // Tier 1 is full and the current form is one that tier 2 admits, so opening the place is what
    // raises the tier and starts the value again from 0.
    p.value = Progression::max_values("tier1");
    play.open_place("busy");
    EXPECT_EQ(p.tier, "tier2");
    EXPECT_DOUBLE_EQ(p.value, 0.0);
    auto* w = play.run.node<DisruptionWidget>("HUD/disruption");
    EXPECT_DOUBLE_EQ(play.run.node<ProgressBar>("HUD/disruption/ProgressBar")->max_value(), 320);
    EXPECT_DOUBLE_EQ(play.run.node<HSlider>("HUD/disruption/ProgressBar/HSlider")->value(), 50);
    EXPECT_EQ(play.run.node<TextureRect>("HUD/disruption/PicBox")->texture(), "ui/new_ui/disruption/vlam_icon");
    // Half of the tier's maximum of 320, hence 50%.
    p.value = 160;
    play.run.tree.advance(0.55);
    EXPECT_EQ(play.run.node<Label>("HUD/disruption/Value")->text(), "50%");
    EXPECT_EQ(play.run.node<Label>("HUD/disruption/DayVBox/day")->text(), "DAY 01");
    w->_on_hover_clicked();
    EXPECT_TRUE(play.run.node<CanvasItem>("HUD/disruption/Info")->visible());
    EXPECT_EQ(play.run.node<RichTextLabel>("HUD/disruption/Info/Title")->text(), "[color=#00EBFF]Vlam[/color]");
    EXPECT_EQ(play.run.node<RichTextLabel>("HUD/disruption/Info/LocationHBox/ColumnBox/Loc")->text(),
              "[color=#FC1131]+200%[/color]");
    w->_on_hover_released();
    EXPECT_FALSE(play.run.node<CanvasItem>("HUD/disruption/Info")->visible());
}

TEST(Disruption, TheInfoPanelReadsEveryTierInTheGamesLanguageWithinItsFrame) {
    // Each pair of language and tier gets its own PlayRun, with both set before the place opens,
    // so no panel carries over from the pair before.
    for (const std::string lang : {"eng", "chi"}) {
        for (int n = 1; n <= 6; ++n) {
            const std::string tier = "tier" + std::to_string(n);
            SCOPED_TRACE(lang + " " + tier);
            PlayRun play;
            play.run.globals.language = lang;
            Progression& p = play.run.model.progression();
            p.anti_disrupt().stop();
            p.tier = tier;
            p.value = 0;
            play.open_place("busy");
            auto* w = play.run.node<DisruptionWidget>("HUD/disruption");
            ASSERT_NE(w, nullptr);
            w->_on_hover_clicked();
            const DisruptionWidget::TierLook& look = DisruptionWidget::progress_data(tier);
            auto* desc = play.run.node<RichTextLabel>("HUD/disruption/Info/RichLabel");
            EXPECT_EQ(desc->text(), Translate::translate_text(lang, look.desc));
            EXPECT_LE(desc->layout().size.y, desc->size().y) << "the description runs out of its panel";
            if (lang == "chi") {
                EXPECT_NE(desc->text(), look.desc) << "still English";
                const std::string title = play.run.node<RichTextLabel>("HUD/disruption/Info/Title")->text();
                EXPECT_EQ(title.find(look.title), std::string::npos) << title;
            }
        }
    }
}

// The day text stands on its own plate, whatever the place's backdrop behind
// the HUD: the plate is drawn first and holds the whole text in both languages.
TEST(Disruption, TheDayTextStandsWhollyOnItsPlate) {
    for (const char* language : {"eng", "chi"}) {
        SCOPED_TRACE(language);
        PlayRun play;
        play.run.globals.language = language;
        Progression& p = play.run.model.progression();
        p.anti_disrupt().stop();
        p.DAY = 100;
        play.open_place("busy");
        play.run.tree.advance(0.55);
        auto* day = play.run.node<Label>("HUD/disruption/DayVBox/day");
        auto* plate = play.run.node<Control>("HUD/disruption/DayVBox/DayPlate");
        ASSERT_NE(day, nullptr);
        ASSERT_NE(plate, nullptr);
        EXPECT_NE(day->text().find("100"), std::string::npos) << day->text();
        EXPECT_LT(plate->index(), day->index()) << "the plate is drawn under the text";
        const Rect2 on = rudoz::test::shown_rect(*plate);
        const Vector2 text_at = day->global_transform().apply({0, 0});
        const Vector2 text_size = day->minimum_size();
        // The text is taken to start at the label's left edge and must keep 4 units clear of the
        // plate on both sides.
        EXPECT_GE(text_at.x - on.position.x, 4.0);
        EXPECT_LE(text_at.x + text_size.x, on.position.x + on.size.x - 4.0) << day->text();
        // Vertically the text is taken as centred in its label: with a label 40 high and text 20
        // high it spans 10 to 30, and the plate must cover that span.
        EXPECT_LE(on.position.y, text_at.y + (day->size().y - text_size.y) / 2);
        EXPECT_GE(on.position.y + on.size.y, text_at.y + (day->size().y + text_size.y) / 2);
    }
}
