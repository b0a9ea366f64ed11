// The side views and the furthest street driven headless: their arrows, the
// figures that follow the NPCs' forms, the buttons and where they lead, the
// raven that waits for its change, Manly from the fifth day, the begging box.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "game/hud/hud.hpp"
#include "model/world_tables.hpp"
#include "tests/game/npc_stage.hpp"

using namespace rudoz;
using rudoz::test::NpcRun;

namespace {

const char* const HOVERS = "game/locations/npc_hovers/";

// Ten views share the hover folder, while the furthest street lies directly under the locations
// and is added with its full path.
std::vector<std::string> side_views() {
    std::vector<std::string> out;
    for (const char* k : {"oldwoman", "youngboy", "starving", "pregnant", "crippled", "abandoned", "mysteriousdoor",
                          "everythingtree", "coffeemachine", "entrancegate"})
        out.push_back(std::string(HOVERS) + k);
    out.emplace_back("game/locations/furthest");
    return out;
}

// A path that leads nowhere, or to a node that is no CanvasItem, also counts as not shown.
// Expecting false therefore does not prove that the node exists.
bool shown(Node* scene, const std::string& path) {
    auto* c = scene->get_node_as<CanvasItem>(path);
    return c && c->visible();
}

TEST(SideViews, EachOpensWithTheArrowsItsNeighboursGive) {
    for (const std::string& path : side_views()) {
        // A new run for each view keeps one view's changes to the globals out of the next. The log
        // capture starts before the view opens, so it catches what loading reports.
        NpcRun s;
        LogCapture log;
        NpcAreas* view = s.side_view(path);
        ASSERT_NE(view, nullptr) << path;
        for (const char* part : {"HUD", "action_box", "consumption_system", "inventoryv2", "hover", "arrow",
                                 NpcAreas::PLAYER, NpcAreas::HOVER})
            EXPECT_NE(view->get_node(part), nullptr) << path << " " << part;
        // The table is keyed by the view's own node name. Entry 0 is the left neighbour and entry
        // 1 the right, and a null means no arrow on that side.
        const Variant& pair = world::area_connections()[Key(view->name())];
        ASSERT_TRUE(pair.is_array()) << path;
        EXPECT_EQ(shown(view, "arrow/left"), !pair.at(0).is_null()) << path;
        EXPECT_EQ(shown(view, "arrow/right"), !pair.at(1).is_null()) << path;
        EXPECT_FALSE(log.contains("path not found")) << path;
        EXPECT_EQ(view->girl_shown(), shown(view, "Character/Player")) << path;
        // Keeps the view running for another second, so its frame updates are exercised as well as
        // its loading.
        s.wait(1.0);
    }
}

TEST(SideViews, TheArrowsLeadToTheStreetsWithoutASave) {
    struct Case {
        const char* view;
        const char* side;
        const char* street;
    } cases[] = {{"oldwoman", "left", "main"},     {"youngboy", "right", "mall"},
                 {"pregnant", "right", "busy"},    {"starving", "right", "empty"},
                 {"abandoned", "left", "empty"},   {"mysteriousdoor", "left", "nightclub"},
                 {"everythingtree", "right", "dark"}, {"coffeemachine", "left", "dark"}};
    // Each case needs its own run: the recorded switch and the storage folder must start empty, or
    // an earlier view could satisfy or spoil the checks.
    for (const Case& c : cases) {
        NpcRun s;
        s.side_view(std::string(HOVERS) + c.view);
        s.run.click(std::string("arrow/") + c.side);
        s.run.settle();
        // The switch is recorded and not carried out, so the target is compared as a path, worked
        // out from the street's short name.
        EXPECT_EQ(s.run.last_switch(), world::scene_path_for(c.street)) << c.view;
        EXPECT_FALSE(s.run.save.files().storage().exists("wdata.dat")) << c.view << ": a side view never saves";
    }
}

TEST(SideViews, TheArrowsHideWithTheHud) {
    NpcRun s;
    NpcAreas* view = s.side_view(std::string(HOVERS) + "oldwoman");
    // The arrows follow this flag when a frame runs, so each change is followed by one step before
    // looking.
    s.run.node<Hud>("HUD")->hud_visible = false;
    s.run.tree.step_frames(1);
    EXPECT_FALSE(shown(view, "arrow/left"));
    s.run.node<Hud>("HUD")->hud_visible = true;
    s.run.tree.step_frames(1);
    EXPECT_TRUE(shown(view, "arrow/left"));
    // Bringing the HUD back must restore only the arrows that have a neighbour, not switch on
    // both.
    EXPECT_FALSE(shown(view, "arrow/right")) << "no neighbour on that side";
}

TEST(SideViews, ButtonsLeadToTheirScenesAndAMissingOneStays) {
    // The coffee machine, Manly and the entrance have scenes directly under the locations; the dog
    // and the raven go to npc_scenes. The box leads to no scene, so its target is empty.
    EXPECT_EQ(NpcAreas::hover_target("coffeemachine"), "game/locations/coffeemachine");
    EXPECT_EQ(NpcAreas::hover_target("manly"), "game/locations/manly");
    EXPECT_EQ(NpcAreas::hover_target("entrance"), "game/locations/entrance");
    EXPECT_EQ(NpcAreas::hover_target("dog"), "game/locations/npc_scenes/dog");
    EXPECT_EQ(NpcAreas::hover_target("raven"), "game/locations/npc_scenes/raven");
    EXPECT_EQ(NpcAreas::hover_target("box"), "");
    NpcRun s;
    NpcAreas* view = s.side_view(std::string(HOVERS) + "pregnant");
    s.run.click("hover/dog");
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), "game/locations/npc_scenes/dog");
    // Without clearing, last_switch() could still return the dog's scene, and the check that
    // nothing was recorded further down could not hold.
    s.run.switched.clear();
    s.side_view(std::string(HOVERS) + "pregnant");
    s.run.click("hover/pregnant");
    s.run.settle();
    EXPECT_EQ(s.run.last_switch(), "game/locations/npc_scenes/pregnant");
    s.run.switched.clear();
    view = s.side_view(std::string(HOVERS) + "pregnant");
    LogCapture log;
    // No button carries this name, so the handler is called directly. Its scene does not exist:
    // the path must be logged, no switch asked for and the view left standing.
    view->_on_hover_pressed("nobody");
    s.run.settle();
    EXPECT_TRUE(s.run.switched.empty());
    EXPECT_TRUE(log.contains("game/locations/npc_scenes/nobody"));
    EXPECT_EQ(s.run.tree.current_scene(), view);
}

TEST(SideViews, FiguresFollowTheNpcsForms) {
    NpcRun s;
    // The counter is set before the view opens, because opening it is what brings the form up to
    // date. A healthy count of 18 gives healthy3.
    s.transform.npc_counter["oldwoman"].set("healthy", Variant(18));
    s.side_view(std::string(HOVERS) + "oldwoman");
    EXPECT_EQ(s.transform.npc_curr_form["oldwoman"].as_string(), "healthy3");
    Node* figures = s.run.node<Node>(NpcAreas::HOVER);
    // The animated body is found by the figure's name with _anim added, beside the still picture
    // of the plain name.
    auto* body = dynamic_cast<SkeletonSprite*>(figures->child_named("oldwoman_anim"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->get_node_as<Sprite>("Body")->texture(), "characters/npc/oldwoman/healthy3");
    EXPECT_FALSE(shown(figures, "oldwoman")) << "the picture gives way to the animated figure";
    // The starving man's animated sprite takes his form's animation.
    s.transform.npc_counter["starving"].set("anorexia", Variant(10));
    s.side_view(std::string(HOVERS) + "starving");
    auto* starving = s.run.node<AnimatedSprite>(std::string(NpcAreas::HOVER) + "/starving");
    ASSERT_NE(starving, nullptr);
    // The animation's name joins the figure and its form, so an anorexia count of 10 gives
    // starving_anorexia3.
    EXPECT_EQ(starving->animation(), "starving_anorexia3");
    EXPECT_GT(starving->animation_length("dead"), 0.0) << "drawn, though nothing lets him die";
}

TEST(SideViews, HoveringTheEntranceOutlinesTheGatekeeper) {
    NpcRun s;
    s.side_view(std::string(HOVERS) + "entrancegate");
    auto* entrance = s.run.node<BaseButton>("hover/entrance");
    ASSERT_NE(entrance, nullptr);
    // The signals are emitted by hand, with no pointer moved. Entering the button must widen the
    // outline on another node, the gatekeeper's body, to 3, and leaving must bring it back to 0.
    entrance->mouse_entered.emit();
    Node* gatekeeper = s.run.node<Node>(std::string(NpcAreas::HOVER) + "/stefano_anim");
    ASSERT_NE(gatekeeper, nullptr);
    auto* rim = gatekeeper->get_node_as<HoverOutline>("Body/outline");
    ASSERT_NE(rim, nullptr);
    EXPECT_EQ(rim->width(), 3.0);
    entrance->mouse_exited.emit();
    EXPECT_EQ(rim->width(), 0.0);
}

TEST(SideViews, ManlyComesOnTheFifthDay) {
    // Days 4 and 5 lie on either side of the limit, so an error of one day in either direction
    // fails.
    for (int64_t day : {4, 5}) {
        NpcRun s;
        s.progression.DAY = day;
        s.side_view("game/locations/furthest");
        EXPECT_EQ(shown(s.run.tree.current_scene(), "hover/manly"), day >= 5) << day;
        // The whole group of figures is hidden along with the button, so no figure stands there
        // that cannot be clicked.
        EXPECT_EQ(shown(s.run.tree.current_scene(), NpcAreas::HOVER), day >= 5) << day;
    }
}

TEST(SideViews, TheRavenWaitsForItsChangeToFallDue) {
    for (int64_t day : {6, 7}) {
        NpcRun s;
        s.progression.DAY = day;
        // The second number is the day the change falls due. With 7 stored, the raven and its
        // button are hidden on day 6 and shown on day 7.
        s.globals.game_data.set("pending_change", Variant(Array{Variant(500), Variant(7)}));
        s.side_view(std::string(HOVERS) + "coffeemachine");
        Node* view = s.run.tree.current_scene();
        EXPECT_EQ(shown(view, "hover/raven"), day >= 7) << day;
        EXPECT_EQ(shown(view, std::string(NpcAreas::HOVER) + "/raven"), day >= 7) << day;
    }
    // A fresh run with no pending change set covers the other branch, where the button keeps the
    // state the scene gives it.
    NpcRun s;
    s.side_view(std::string(HOVERS) + "coffeemachine");
    EXPECT_TRUE(shown(s.run.tree.current_scene(), "hover/raven")) << "no change owed: as the scene shows it";
}

TEST(SideViews, TakingTheBoxKeepsItForEveryStreet) {
    NpcRun s;
    s.side_view(std::string(HOVERS) + "abandoned");
    ASSERT_TRUE(shown(s.run.tree.current_scene(), "hover/box"));
    s.run.click("hover/box");
    ASSERT_TRUE(s.action_box()->showing);
    // Declining must leave the flag false and the box in place, which the second click relies on
    // to open the question again.
    s.action_box()->_on_decline_pressed();  // "Leave it"
    EXPECT_FALSE(s.globals.game_data["begging_box_available"].as_bool());
    s.run.click("hover/box");
    s.action_box()->_on_confirm_pressed();  // "Take it"
    EXPECT_TRUE(s.globals.game_data["begging_box_available"].as_bool());
    EXPECT_FALSE(shown(s.run.tree.current_scene(), "hover/box"));
    // Opening the view again builds the scene afresh, so the box can stay hidden only if the
    // stored flag is read on opening.
    s.side_view(std::string(HOVERS) + "abandoned");
    EXPECT_FALSE(shown(s.run.tree.current_scene(), "hover/box"));
}

TEST(SideViews, TheGirlIsAbsentWhereTheViewFacesSomethingElse) {
    for (const char* key : {"coffeemachine", "everythingtree", "mysteriousdoor", "oldwoman", "entrancegate"}) {
        NpcRun s;
        NpcAreas* view = s.side_view(std::string(HOVERS) + key);
        // Of these five views only the old woman's and the entrance gate's show the girl; the
        // other three must hide her.
        const bool expected = std::string(key) == "oldwoman" || std::string(key) == "entrancegate";
        EXPECT_EQ(shown(view, "Character/Player"), expected) << key;
    }
}

}  // namespace

namespace {

// Every picture a place's own parts name (its backdrop, figures, buttons and
// bodies; not the shared widgets) is drawn.
void expect_pictures(const Node* n, const std::string& scene) {
    // Returning here skips the whole branch below the animated body, not just the node itself.
    if (n->name().ends_with("_anim")) return;  // the catalogue's animated bodies are checked with the catalogue
    // A sprite without a texture is passed over, since it names no picture that could be missing.
    if (auto* s = dynamic_cast<const Sprite*>(n); s && !s->texture().empty()) {
        EXPECT_TRUE(textures().exists(s->texture())) << scene << ": " << n->path() << " " << s->texture();
    }
    if (auto* a = dynamic_cast<const AnimatedSprite*>(n)) {
        // Every frame of every clip is checked, not just the current animation, so a picture
        // missing from a form seldom reached is still found.
        for (const auto& [anim, clip] : a->frames().dict())
            for (const Variant& frame : clip["frames"].arr()) {
                EXPECT_TRUE(textures().exists(frame.as_string())) << scene << ": " << frame.as_string();
            }
    }
    if (auto* b = dynamic_cast<const TextureButton*>(n); b && !b->texture_normal().empty()) {
        EXPECT_TRUE(textures().exists(b->texture_normal())) << scene << ": " << n->path();
    }
    // The checks above do not return, so the children are visited whatever kind of node this is.
    for (size_t i = 0; i < n->child_count(); ++i) expect_pictures(n->child(i), scene);
}

TEST(SideViews, EveryPictureOfThePlacesAndEncountersIsDrawn) {
    std::vector<std::string> scenes = side_views();
    for (const char* k : {"youngboy", "oldwoman", "pregnant", "starving", "crippled", "eve", "dog", "cat", "rat", "pigeon"})
        scenes.push_back(std::string("game/locations/npc_scenes/") + k);
    for (const std::string& path : scenes) {
        NpcRun s;
        // The encounter scenes are opened along with the side views, so the result is kept as a
        // plain Node, which is all the walk needs.
        Node* scene = s.run.open(path);
        ASSERT_NE(scene, nullptr) << path;
        // Only these named parts are walked, which keeps the shared widgets out. Not every scene
        // has all of them, so a part that is not found is skipped and does not fail the test.
        for (const char* part : {"BG", "Character", "hover", "arrow", "trade", "return", "glow"})
            if (const Node* n = scene->get_node(part)) expect_pictures(n, path);
    }
}

}  // namespace
