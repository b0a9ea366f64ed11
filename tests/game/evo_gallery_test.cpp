// The evolution panel: the leading route's three forms, its stars and bars,
// mid-route and at the route's last form, and its slide.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "game/galleries/evo_gallery.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "model/transform.hpp"
#include "tests/game/galleries_stage.hpp"

namespace rudoz::test {
namespace {

// Opens the gallery menu scene and checks its EvoGallery panel against the Transform in the run's
// model. Most tests set a route counter through counters(), which also redraws the panel, then
// read textures, labels, bars and visibility back from the nodes. The last two tests slide the
// panel, which takes time, so they wait before checking where it ended up.
struct Evolution : ::testing::Test {
    GalleryRun g;
    EvoGallery* panel = nullptr;
    // Bound to the model inside g, so g must stay declared above it: members are initialised in
    // order of declaration.
    Transform& t = g.run.model.transform();

    void SetUp() override {
        g.run.open(GalleryMenu::SCENE);
        panel = g.node<EvoGallery>("evo_gallery");
        ASSERT_NE(panel, nullptr);
    }
    void counters(Route r, int value) {
        // Starting from reset counters keeps a route set by an earlier call from competing with r.
        t.form_counter = t.reset_counters();
        t.form_counter.set(r, value);
        // Called for its effect on the model, as the result is dropped; it must come after the
        // counter changes and before the panel is redrawn.
        t.get_active_form_key();
        panel->update_current();
    }
    std::string pic(const char* which) {
        return panel->get_node_as<TextureRect>(std::string("Panel/Display/") + which)->texture();
    }
    std::string text(const char* path) { return panel->get_node_as<Label>(std::string("Panel/") + path)->text(); }
    bool shows(const char* path) { return panel->get_node(std::string("Panel/") + path)->get("visible").as_bool(); }
    // The row's stars, lit (true) or not, in order.
    std::vector<bool> stars() {
        std::vector<bool> out;
        for (Node* s : panel->get_node("Panel/Tier")->children())
            if (!s->is_queued_for_deletion())
                out.push_back(s->get("texture").str() == EvoGallery::ACTIVE_STAR);
        return out;
    }
    ProgressBar* bar(const char* path) { return panel->get_node_as<ProgressBar>(std::string("Panel/") + path); }
};

TEST_F(Evolution, WithEveryCounterAtZeroOnlyTheCurrentFormShows) {
    counters(Route::Default, 0);
    EXPECT_TRUE(panel->shown_route.empty());
    EXPECT_EQ(pic("Current"), "character_selection/healthy0");
    EXPECT_EQ(pic("Prev"), "");
    EXPECT_EQ(pic("Next"), "");
    // The path here is the Panel's own Current node; pic("Current") above reads a different one,
    // under Display.
    EXPECT_FALSE(shows("Current"));
    EXPECT_FALSE(shows("NextForm"));
    EXPECT_FALSE(shows("Tier"));
}

TEST_F(Evolution, MidwayAlongTheDefaultRoute) {
    counters(Route::Default, 5);
    EXPECT_EQ(panel->shown_route, "default");
    // Progress inside the current form, not along the route: the label and Foodlevel show 2 of 4
    // while the Route bar shows 5 of 50.
    EXPECT_EQ(text("Current/Label2"), "2/4");
    // One star for each of the route's ten forms, with the first lit for default1.
    std::vector<bool> want(10, false);
    want[0] = true;
    EXPECT_EQ(stars(), want);
    EXPECT_EQ(text("NextForm/currlvl/Label"), "1");
    EXPECT_EQ(text("NextForm/nextlvl/Label"), "2");
    EXPECT_EQ(panel->get_node("Panel/NextForm/nextlvl")->get("texture").str(), EvoGallery::DISABLED_STAR);
    EXPECT_EQ(bar("Route")->value(), 5);
    EXPECT_EQ(bar("Route")->max_value(), 50);
    EXPECT_EQ(bar("NextForm/Foodlevel")->value(), 2);
    EXPECT_EQ(bar("NextForm/Foodlevel")->max_value(), 4);
    EXPECT_EQ(pic("Prev"), "");
    EXPECT_EQ(pic("Current"), "character_selection/default1");
    EXPECT_EQ(pic("Next"), "character_selection/default2");
    EXPECT_TRUE(shows("Current"));
    EXPECT_TRUE(shows("NextForm"));
    EXPECT_TRUE(shows("Tier"));
}

TEST_F(Evolution, BelowTheFirstThresholdItIsDrawnAsTheFirstForm) {
    counters(Route::Default, 2);
    EXPECT_EQ(t.current_form, Transform::BASE);
    // Progress stops at 0 here rather than going negative, although the model is still at the base
    // form.
    EXPECT_EQ(text("Current/Label2"), "0/4");
    EXPECT_EQ(pic("Current"), "character_selection/default1");
    EXPECT_EQ(stars().size(), 10u);
    EXPECT_TRUE(stars()[0]);
}

TEST_F(Evolution, AtTheRoutesLastForm) {
    counters(Route::Default, 50);
    EXPECT_EQ(t.current_form, "default10");
    // No form follows, so there is nothing to count toward. The next-level label stays at 10 with
    // a lit star, and the Next picture is empty.
    EXPECT_EQ(text("Current/Label2"), "0/0");
    EXPECT_EQ(stars(), std::vector<bool>(10, true));
    EXPECT_EQ(text("NextForm/nextlvl/Label"), "10");
    EXPECT_EQ(panel->get_node("Panel/NextForm/nextlvl")->get("texture").str(), EvoGallery::ACTIVE_STAR);
    EXPECT_EQ(pic("Current"), "character_selection/default10");
    EXPECT_EQ(pic("Prev"), "character_selection/default9");
    EXPECT_EQ(pic("Next"), "");
}

TEST_F(Evolution, TheTestButtonsMoveOnlyThePictures) {
    counters(Route::Parasite, 13);  // parasite3
    EXPECT_EQ(pic("Current"), "character_selection/parasite3");
    panel->_on_test_next_pressed();
    panel->_on_test_next_pressed();
    // The first two presses go from parasite3 to parasite5, the end of the route.
    panel->_on_test_next_pressed();  // held at the last place
    EXPECT_EQ(pic("Current"), "character_selection/parasite5");
    EXPECT_EQ(pic("Next"), "");
    // The labels still describe the form the counter gives, whatever the pictures show.
    EXPECT_EQ(text("NextForm/currlvl/Label"), "3");
    EXPECT_EQ(text("Current/Label2"), "1/7");
    // Four presses lead from parasite5 back to parasite1; the other two are held there.
    for (int i = 0; i < 6; ++i) panel->_on_test_prev_pressed();
    EXPECT_EQ(pic("Current"), "character_selection/parasite1");
    EXPECT_EQ(pic("Prev"), "");
    // A refresh drops the browsed place and returns to the counter's form.
    panel->_on_refresh_pressed();
    EXPECT_EQ(pic("Current"), "character_selection/parasite3");
}

TEST_F(Evolution, TheMenusButtonSlidesItInAndTheCloseButtonOut) {
    counters(Route::Rot, 6);
    EXPECT_EQ(panel->get_node_as<Control>("Panel")->position(), panel->hidden_place());
    g.click("Evolution");
    EXPECT_TRUE(panel->sliding);
    // If this call started a second slide, the panel might not be resting at shown_place after the
    // wait.
    panel->show_panel();  // refused while sliding
    // Long enough for the slide to end; shown and the final position are checked after it.
    g.wait(0.6);
    EXPECT_TRUE(panel->shown);
    EXPECT_EQ(panel->get_node_as<Control>("Panel")->position(), panel->shown_place());
    EXPECT_TRUE(panel->get_node_as<Control>("filter")->visible());
    g.click(panel->get_node_as<Control>("Panel/close"));
    g.wait(0.6);
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(panel->get_node_as<Control>("Panel")->position(), panel->hidden_place());
    EXPECT_FALSE(panel->get_node_as<Control>("filter")->visible());
}

TEST_F(Evolution, DuringTheFirstGameItStaysShut) {
    g.run.globals.new_game = true;
    panel->show_panel();
    EXPECT_FALSE(panel->sliding);
    // The wait would reveal a slide that was merely delayed rather than refused.
    g.wait(0.6);
    EXPECT_FALSE(panel->shown);
}

}  // namespace
}  // namespace rudoz::test
