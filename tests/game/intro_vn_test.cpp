// The intro slideshow driven headless: panels one at a time behind the fade,
// clicks during a fade ignored, and the way into the machine scene.
#include "game/narrative/intro_vn.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

struct Intro : NarrativeStage {
    std::vector<std::string> changes;
    IntroVn* intro = nullptr;
    Intro() {
        model.hooks.change_scene = [this](std::string_view path) { changes.emplace_back(path); };
        intro = add<IntroVn>("game/intro_vn");
    }
    BaseButton* next() const { return intro->get_node_as<BaseButton>("Next"); }
    BaseButton* skip() const { return intro->get_node_as<BaseButton>("Skip"); }
};

}  // namespace

TEST(IntroVn, PanelsAdvanceOneAtATimeBehindTheFade) {
    Intro in;
    EXPECT_EQ(in.intro->panel()->texture(), "intro/scene_1");
    // The first panel comes into view before Next is taken.
    in.click(in.next());
    EXPECT_EQ(in.intro->scene_idx, 1);
    in.tree.advance(1.0);
    EXPECT_TRUE(in.intro->anim_done);

    for (int panel = 2; panel <= IntroVn::PANELS; ++panel) {
        // Clicking again and again during the fade moves one panel only.
        for (int i = 0; i < 4; ++i) {
            in.click(in.next());
            in.tree.advance(0.1);
        }
        EXPECT_EQ(in.intro->scene_idx, panel);
        in.tree.advance(1.6);
        EXPECT_TRUE(in.intro->anim_done);
        EXPECT_EQ(in.intro->panel()->texture(), IntroVn::panel_picture(panel));
    }
    EXPECT_TRUE(in.changes.empty());
    // Next on the eighth panel: after the fade, the machine; no ninth panel.
    in.click(in.next());
    in.tree.advance(1.0);
    EXPECT_EQ(in.intro->panel()->texture(), "intro/scene_8");
    ASSERT_EQ(in.changes, (std::vector<std::string>{"game/main_scene"}));
    in.click(in.next());
    in.click(in.skip());
    in.tree.advance(2.0);
    EXPECT_EQ(in.changes.size(), 1u);
}

TEST(IntroVn, SkipLeavesAtAnyTime) {
    Intro in;
    in.tree.advance(0.2);  // still fading in the first panel
    in.click(in.skip());
    in.click(in.skip());
    EXPECT_EQ(in.changes, (std::vector<std::string>{"game/main_scene"}));
}
