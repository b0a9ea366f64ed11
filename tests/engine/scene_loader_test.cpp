/*
 * Drives the scene loader through real files: a fixture writes JSON scenes into a temporary
 * directory, the tree builds nodes from them, and the tests inspect those nodes, often after
 * advancing the clock. Script types are registered by name first, since the files refer to them
 * and their handlers as text. Later instances and duplicates are compared with the first build
 * through a text description of the whole tree. Other tests expect a faulty file to give one log
 * line and leave the running scene alone, and cover reloading, overlay roots and autoloads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/standins/standin_types.hpp"
#include "engine/timer.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;

namespace {
// A scene class as game code writes them: handlers bound by name from the file.
struct Machine : Node2D {
    RUDOZ_NODE(Machine, Node2D)
public:
    // The strings given here are the names that connections in a scene file use; a file naming a
    // handler that is not bound fails to load.
    static void bind_type(TypeBuilder<Machine>& t) {
        t.handler("_on_Tick_timeout", &Machine::_on_Tick_timeout)
            .handler("_on_Anim_animation_finished", &Machine::_on_Anim_animation_finished)
            .handler("_on_hud_gameover", &Machine::_on_hud_gameover);
    }
    void _on_Tick_timeout() { ++ticks; }
    // Keeps the names in order of arrival, so a test sees both which animations ended and how
    // often.
    void _on_Anim_animation_finished(const std::string& name) { finished.push_back(name); }
    // Exists as a target for the hud's connection; the tests count the connection, not calls.
    void _on_hud_gameover() {}
    int ticks = 0;
    std::vector<std::string> finished;
};

// Has a signal for an outer scene to connect to and a handler for its own timer, so one instance
// shows connections from both files.
struct Hud : Node2D {
    RUDOZ_NODE(Hud, Node2D)
public:
    static void bind_type(TypeBuilder<Hud>& t) {
        t.signal("gameover", &Hud::gameover).handler("_on_Clock_timeout", &Hud::_on_Clock_timeout);
    }
    void _on_Clock_timeout() { ++clock_ticks; }
    Signal<> gameover;
    int clock_ticks = 0;
};

// The hud entry gives its own name and visibility for the root of another file, whose name there
// is hud_root. Tray's y starts at 380 in the properties but the autoplayed track begins at 620, so
// the value read later tells which one was applied last.
const char* MACHINE = R"({"root": {"type": "Node2D", "name": "machine", "script": "Machine", "groups": ["machine"],
  "children": [
    {"type": "Node2D", "name": "Tray", "props": {"position": [912, 380], "modulate": "#191919e0"},
     "children": [{"type": "Node2D", "name": "item_container", "unique": true}]},
    {"type": "Timer", "name": "Tick", "props": {"wait_time": 0.5, "autostart": true}},
    {"type": "AnimationPlayer", "name": "Anim", "props": {"autoplay": "toggle"}, "animations": {
      "toggle": {"length": 0.4, "tracks": [{"node": "../Tray", "prop": "position:y",
        "keys": [[0, 620], [0.4, 540]], "ease": "out"}]}}},
    {"instance": "game/hud", "name": "hud", "props": {"visible": false}}]},
 "connections": [["Tick", "timeout", "_on_Tick_timeout"], ["Anim", "animation_finished", "_on_Anim_animation_finished"],
                 ["hud", "gameover", "_on_hud_gameover"]]})";

// The one-second clock is connected inside this file, so it must tick both when the scene runs
// alone and when it is nested in another.
const char* HUD = R"({"root": {"type": "Node2D", "script": "Hud", "name": "hud_root",
  "children": [{"type": "Timer", "name": "Clock", "props": {"wait_time": 1.0, "autostart": true}}]},
 "connections": [["Clock", "timeout", "_on_Clock_timeout"]]})";

// The tree is declared after the directory and so is destroyed before it.
struct SceneFiles : ::testing::Test {
    test_support::TempDir dir;
    SceneTree tree;
    void SetUp() override {
        // Registration comes before the first load, because "script" is looked up by type name.
        node_types().add<Machine>();
        node_types().add<Hud>();
        // From here on a scene name such as "game/hud" stands for scenes/game/hud.json in the
        // temporary directory.
        tree.resources().set_base_root(dir.path());
        write("game/machine", MACHINE);
        write("game/hud", HUD);
    }
    void write(const std::string& scene, const std::string& text) {
        auto p = dir.path() / "scenes" / (scene + ".json");
        // Scene names may contain folders, and an output stream does not create them.
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next load.
        std::ofstream(p) << text;
    }
};
}  // namespace

TEST_F(SceneFiles, GoodSceneBuildsTreePropsGroupsAnimationsInstancesAndConnections) {
    ASSERT_TRUE(tree.change_scene("game/machine"));
    auto* m = dynamic_cast<Machine*>(tree.current_scene());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name(), "machine");
    EXPECT_EQ(m->scene_file(), "game/machine");
    EXPECT_TRUE(m->is_in_group("machine"));
    auto* tray = m->get_node_as<Node2D>("Tray");
    ASSERT_TRUE(tray);
    // The last two hex digits are alpha: e0 is 224, and 224 / 255 is about 0.878.
    EXPECT_NEAR(tray->modulate().a, 0xe0 / 255.0, 1e-9);
    // The % form finds a node by its unique name, whatever its depth; both lookups must give the
    // same node.
    EXPECT_EQ(m->get_node("Tray/item_container"), m->get_node("%item_container"));
    auto* hud = m->get_node_as<Hud>("hud");
    ASSERT_TRUE(hud);  // the instance is renamed and its props applied
    EXPECT_FALSE(hud->visible());
    EXPECT_EQ(hud->scene_file(), "game/hud");
    EXPECT_EQ(tray->position().y, 620);  // autoplay applied the first key
    // One second covers two ticks of the 0.5 s timer, one tick of the hud's 1 s clock and the
    // whole 0.4 s animation, which then rests on its last key.
    tree.advance(1.0);
    EXPECT_EQ(m->ticks, 2);
    EXPECT_EQ(m->finished, (std::vector<std::string>{"toggle"}));
    EXPECT_EQ(tray->position().y, 540);
    EXPECT_EQ(hud->clock_ticks, 1);  // the inner scene's own connections
    // This connection comes from the outer file, whereas the clock's comes from the hud's own.
    EXPECT_EQ(hud->gameover.connection_count(), 1u);
    // Cached, yet each instance is fresh.
    auto second = tree.scenes().instance("game/machine");
    ASSERT_TRUE(second);
    EXPECT_NE(second.get(), m);
    // The machine and the hud nested in it are two files; instancing the machine again adds no
    // entry.
    EXPECT_EQ(tree.scenes().cached_count(), 2u);
}

// Every node with its type, name, unique flag, groups, animations and the value
// of each of its properties, one line a node.
std::string describe(const Node& n, int depth = 0) {
    // Two spaces for each level put the nesting into the text, so a node under the wrong parent
    // changes the result.
    std::string out(size_t(depth) * 2, ' ');
    out += n.type_name() + " " + std::string(n.name()) + (n.unique_name() ? " unique" : "");
    for (const std::string& g : n.groups()) out += " [" + g + "]";
    // Animations are read from the player itself, so a copy that lost them would differ here.
    if (auto* player = dynamic_cast<const AnimationPlayer*>(&n))
        for (const std::string& a : player->animation_names()) out += " anim:" + a;
    // Values come through the type's property list, so a property added to that list is compared
    // without a change here.
    for (const PropertyInfo* p : n.type_info().all_properties()) out += " " + p->name + "=" + p->get(n).to_string();
    out += "\n";
    // Children follow in tree order, which makes their order part of the comparison as well.
    for (const Node* c : n.children()) out += describe(*c, depth + 1);
    return out;
}

TEST_F(SceneFiles, LaterInstancesAreTheSameTreeAsTheFirst) {
    // Brings together cases that a cached build could treat differently: single components such as
    // "scale:x", a one-shot timer, two animations of which one autoplays, an instance with an
    // added group and child, and empty props, groups and children.
    const char* ROOM = R"({"root": {"type": "Node2D", "name": "room", "script": "Machine", "groups": ["room", "lit"],
      "props": {"position": [3, 4], "modulate": "#ff000080", "z_index": 2},
      "children": [
        {"type": "Node2D", "name": "Lamp", "unique": true, "props": {"scale:x": 2.5, "rotation": 0.25}},
        {"type": "Timer", "name": "Tick", "props": {"wait_time": 0.5, "autostart": true, "one_shot": true}},
        {"type": "AnimationPlayer", "name": "Anim", "props": {"autoplay": "glow"}, "animations": {
          "glow": {"length": 0.4, "tracks": [{"node": "../Lamp", "prop": "modulate:a", "keys": [[0, 0.5], [0.4, 1]]}]},
          "dim": {"length": 1, "tracks": [{"node": "../Lamp", "prop": "visible", "keys": [[0.5, false]]}]}}},
        {"instance": "game/hud", "name": "hud", "groups": ["overlay"], "props": {"position:y": 9},
         "children": [{"type": "Node2D", "name": "Extra"}]},
        {"type": "Node", "name": "Empty", "props": {}, "groups": [], "children": []}]},
     "connections": [["Tick", "timeout", "_on_Tick_timeout"], ["Anim", "animation_finished", "_on_Anim_animation_finished"],
                     ["hud", "gameover", "_on_hud_gameover"]]})";
    write("game/room", ROOM);
    auto first = tree.scenes().instance("game/room");
    ASSERT_TRUE(first);
    // The first build is the reference; a mismatch later means the cached route gave other nodes
    // or values.
    const std::string shape = describe(*first);
    // The instanced root keeps its type from the inner file but takes its name and group from the
    // outer one.
    EXPECT_NE(shape.find("Hud hud [overlay]"), std::string::npos) << shape;
    EXPECT_NE(shape.find("Node2D Lamp unique"), std::string::npos) << shape;
    for (int i = 0; i < 3; ++i) {
        auto again = tree.scenes().instance("game/room");
        ASSERT_TRUE(again);
        EXPECT_EQ(describe(*again), shape);
    }
    // A later instance runs as the first does: its timers, animations and
    // connections are its own.
    tree.change_scene_to(tree.scenes().instance("game/room"));
    // This frame and the second below together pass the one-second mark of the hud's clock.
    tree.step_frames(1);
    auto* room = dynamic_cast<Machine*>(tree.current_scene());
    ASSERT_TRUE(room);
    tree.advance(1.0);
    // The timer is one-shot, so it fires once although 0.5 s fits into the time twice.
    EXPECT_EQ(room->ticks, 1);
    // "dim" is not started by anything, so it must not appear.
    EXPECT_EQ(room->finished, (std::vector<std::string>{"glow"}));
    EXPECT_EQ(room->get_node_as<Hud>("hud")->clock_ticks, 1);
    EXPECT_EQ(room->get_node_as<Hud>("hud")->gameover.connection_count(), 1u);
}

TEST_F(SceneFiles, CopiesAndLaterInstancesSetEveryKindOfPropertyAsTheFirstBuild) {
    // Numbers, strings, colours as text and as lists, vectors, whole values and
    // skeletons inline and from a file, on engine types of every layer.
    register_standin_types();
    // Skeleton files sit beside the scenes folder, directly under the root, and are named without
    // their extension: "skel/beggar" is skel/beggar.json.
    std::filesystem::create_directories(dir.path() / "skel");
    std::ofstream(dir.path() / "skel" / "beggar.json")
        << R"({"animations": {"idle": {"length": 1, "tracks": [{"node": ".", "prop": "position:y", "keys": [[0, 2]]}]}}})";
    // Each node sets kinds of values that take different routes into a property: text, numbers,
    // enum words, a colour as hex and another as a three-number list, an inline object and a file
    // name.
    write("game/kinds", R"({"root": {"type": "Node2D", "name": "kinds", "props": {"position": [3.5, -4],
        "modulate": "#ff000080", "self_modulate": [0.25, 0.5, 1], "z_index": 2, "visible": false},
      "children": [
        {"type": "Label", "name": "Caption", "props": {"text": "hungry", "font_size": 31, "font_color": "#10203040",
          "size": [200, 40], "align": "center"}},
        {"type": "Timer", "name": "Tick", "props": {"wait_time": 0.75, "one_shot": true, "process_mode": "always"}},
        {"type": "SkeletonSprite", "name": "Raven", "props": {"time_scale": 1.5, "skin": "night", "skeleton": {
           "animations": {"lean": {"length": 2.0, "tracks": [{"node": "Body", "prop": "position:x",
             "keys": [[0, -10], [2, -10]]}]}},
           "skins": {"night": {}}}},
         "children": [{"type": "Node2D", "name": "Body"}]},
        {"type": "SkeletonSprite", "name": "Beggar", "props": {"skeleton_file": "skel/beggar"}}]}})");
    auto first = tree.scenes().instance("game/kinds");
    ASSERT_TRUE(first);
    const std::string shape = describe(*first);
    // These two checks make sure that the properties really appear in the description; without
    // them two equally incomplete texts would also match.
    EXPECT_NE(shape.find("text=hungry"), std::string::npos) << shape;
    EXPECT_NE(shape.find("skeleton_file=skel/beggar"), std::string::npos) << shape;
    auto later = tree.scenes().instance("game/kinds");
    ASSERT_TRUE(later);
    // Duplicating copies a live node, while the later instance comes from the loader, so the two
    // routes are tested apart and then combined.
    auto copy = first->duplicate();
    ASSERT_TRUE(copy);
    auto copy_of_later = later->duplicate();
    for (Node* n : {later.get(), copy.get(), copy_of_later.get()}) {
        EXPECT_EQ(describe(*n), shape);
        // The skeletons work in each: their animations pose their own bones.
        auto* raven = n->get_node_as<SkeletonSprite>("Raven");
        ASSERT_TRUE(raven);
        EXPECT_EQ(raven->animation_names(), (std::vector<std::string>{"lean"}));
        EXPECT_TRUE(raven->set_animation("lean"));
        // The track holds x at -10 from its first key, so choosing the animation poses the bone at
        // once, without a frame step.
        EXPECT_EQ(raven->get_node_as<Node2D>("Body")->position().x, -10);
        EXPECT_TRUE(n->get_node_as<SkeletonSprite>("Beggar")->has_animation("idle"));
    }
    EXPECT_EQ(first->get_node_as<Node2D>("Raven/Body")->position().x, 0);  // the others posed theirs only
    // Set by code after the build, a skeleton is what a copy takes.
    auto* raven = first->get_node_as<SkeletonSprite>("Raven");
    // Replaces the skeleton from the file, so a copy still showing "lean" would have been made
    // from the old data.
    raven->set("skeleton", *parse_json_variant(R"({"animations": {"hop": {"length": 1, "tracks": []}}})"));
    EXPECT_EQ(raven->duplicate()->as<SkeletonSprite>()->animation_names(), (std::vector<std::string>{"hop"}));
    // The inline skeleton gives way to one from a file, and the copy must carry both the file name
    // and its animations.
    raven->set_skeleton_file("skel/beggar");
    auto from_file = raven->duplicate();
    EXPECT_EQ(describe(*from_file), describe(*raven));
    EXPECT_TRUE(from_file->as<SkeletonSprite>()->has_animation("idle"));
}

TEST_F(SceneFiles, ABadSkeletonInAFileSaysSoOnEveryInstance) {
    register_standin_types();
    write("game/broken_bird", R"({"root": {"type": "Node2D", "name": "perch", "children": [
        {"type": "SkeletonSprite", "name": "Bird", "props": {"skeleton": {"animations": 5}}}]}})");
    // The first round reads the file and later ones may use what was kept, yet the complaint must
    // come every time. A capture made inside the loop counts the lines of a single round.
    for (int i = 0; i < 3; ++i) {
        LogCapture logs;
        auto perch = tree.scenes().instance("game/broken_bird");
        ASSERT_TRUE(perch);  // the sprite stands, without animations
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_EQ(logs.lines()[0].text, "skeleton Bird: skeleton animations must be an object");
        EXPECT_TRUE(perch->get_node_as<SkeletonSprite>("Bird")->animation_names().empty());
    }
}

TEST_F(SceneFiles, AFileThatFailsFailsAgainWithTheSameLineAndAnEditedFileIsReadOnReload) {
    // A fault past the parse (a nested scene's bad property) is found on every try.
    write("bad/inner", R"({"root": {"type": "Node2D", "name": "h", "props": {"colour": 1}}})");
    // The fault lies one file deeper than the scene being asked for.
    write("bad/outer", R"({"root": {"type": "Node2D", "name": "x", "children": [{"instance": "bad/inner"}]}})");
    std::string line;
    for (int i = 0; i < 2; ++i) {
        LogCapture logs;
        EXPECT_FALSE(tree.scenes().instance("bad/outer"));
        ASSERT_EQ(logs.lines().size(), 1u);
        // The first round stores its line and the second must repeat it word for word.
        if (i == 0) line = logs.lines()[0].text;
        EXPECT_EQ(logs.lines()[0].text, line);
        EXPECT_NE(line.find("unknown property 'colour'"), std::string::npos) << line;
    }
    // Built once and more from the cache, then edited on disk: reloading the
    // running scene reads the file again.
    ASSERT_TRUE(tree.change_scene("game/hud"));
    tree.step_frames(1);
    // A further instance makes sure the old version is in the cache before the file changes.
    ASSERT_TRUE(tree.scenes().instance("game/hud"));
    write("game/hud", R"({"root": {"type": "Node2D", "script": "Hud", "name": "hud_root",
      "children": [{"type": "Timer", "name": "Clock", "props": {"wait_time": 4.0, "autostart": true}}]},
     "connections": [["Clock", "timeout", "_on_Clock_timeout"]]})");
    // Rewriting the file does not touch nodes already built: the clock keeps 1.0 until the reload.
    EXPECT_EQ(tree.current_scene()->get_node_as<Timer>("Clock")->wait_time(), 1.0);
    ASSERT_TRUE(tree.reload_current_scene());
    tree.step_frames(1);
    EXPECT_EQ(tree.current_scene()->get_node_as<Timer>("Clock")->wait_time(), 4.0);
}

TEST_F(SceneFiles, FaultsAreOneLogLineWithFileAndNodeAndTheRunningSceneStays) {
    // The message is a fragment searched for in the logged line, not the whole line.
    struct Case { const char* name; std::string text; const char* message; };
    const std::string hud_bad_prop = R"({"root": {"type": "Node2D", "name": "h", "props": {"colour": 1}}})";
    // Builds 300 nested nodes, each an object holding an array, far past the limit of 64. The
    // closing brackets match the opening ones, so depth is the sole fault.
    std::string deep = R"({"root": )";
    for (int i = 0; i < 300; ++i) deep += R"({"type": "Node", "name": "n", "children": [)";
    deep += R"({"type": "Node"})";
    for (int i = 0; i < 300; ++i) deep += "]}";
    deep += "}";
    // The name is also the file name under bad/. The self_instance case depends on that, because
    // its child refers to "bad/self_instance"; renaming it alone would turn the fault into a
    // missing scene.
    const Case cases[] = {
        {"bad_json", "{\"root\": {\"type\": \"Node2D\",\n \"name\": }", "JSON parse error at line 2"},
        {"unknown_type", R"({"root": {"type": "Nod2D", "name": "x"}})", "node 'x': unknown type 'Nod2D'"},
        {"unknown_prop", R"({"root": {"type": "Node2D", "name": "x", "children": [
            {"type": "Timer", "name": "T", "props": {"wait": 2}}]}})", "node 'x/T': unknown property 'wait' on Timer"},
        {"bad_value", R"({"root": {"type": "Node2D", "name": "x", "props": {"position": "left"}}})",
         "property 'position' expects a vector2"},
        {"missing_handler", R"({"root": {"type": "Node2D", "script": "Machine", "name": "x",
            "children": [{"type": "Timer", "name": "T"}]}, "connections": [["T", "timeout", "_on_T_timeout"]]})",
         "node 'T': missing handler '_on_T_timeout' on Machine"},
        {"no_script", R"({"root": {"type": "Node2D", "name": "x", "children": [{"type": "Timer", "name": "T"}]},
            "connections": [["T", "timeout", "_on_Tick_timeout"]]})", "missing handler '_on_Tick_timeout' on Node2D"},
        {"unknown_signal", R"({"root": {"type": "Node2D", "script": "Machine", "name": "x",
            "children": [{"type": "Timer", "name": "Tick"}]}, "connections": [["Tick", "pressed", "_on_Tick_timeout"]]})",
         "Timer has no signal 'pressed'"},
        {"wrong_args", R"({"root": {"type": "Node2D", "script": "Machine", "name": "x",
            "children": [{"type": "Timer", "name": "Tick"}]},
            "connections": [["Tick", "timeout", "_on_Anim_animation_finished"]]})", "does not take the arguments"},
        {"no_node", R"({"root": {"type": "Node2D", "script": "Machine", "name": "x"},
            "connections": [["Tick", "timeout", "_on_Tick_timeout"]]})", "no such node"},
        {"unknown_key", R"({"root": {"type": "Node2D", "name": "x", "prop": {}}})", "unknown key 'prop'"},
        {"script_not_a_type", R"({"root": {"type": "Timer", "script": "Machine", "name": "x"}})",
         "script 'Machine' is not a kind of Timer"},
        {"animations_elsewhere", R"({"root": {"type": "Node2D", "name": "x", "animations": {}}})",
         "only an AnimationPlayer"},
        {"bad_animation", R"({"root": {"type": "AnimationPlayer", "name": "x", "animations": {"intro": {"length": "x"}}}})",
         "animation 'intro'"},
        {"self_instance", R"({"root": {"type": "Node2D", "name": "x", "children": [{"instance": "bad/self_instance"}]}})",
         "instances itself"},
        {"missing_instance", R"({"root": {"type": "Node2D", "name": "x", "children": [{"instance": "game/nope"}]}})",
         "scene 'game/nope' not found"},
        {"escape", R"({"root": {"type": "Node2D", "name": "x", "children": [{"instance": "../../etc/passwd"}]}})",
         "not found"},
        {"bad_inner", R"({"root": {"type": "Node2D", "name": "x", "children": [{"instance": "bad/inner"}]}})",
         "scene 'bad/inner'"},
        {"not_an_object", "[1, 2]", "a scene file holds one JSON object"},
        {"deep", deep, "nesting deeper than 64 levels"},
    };
    // Written before the loop because the bad_inner case instances it, and a missing file would
    // give another message.
    write("bad/inner", hud_bad_prop);
    // A good scene runs first, so that each failed change has something to leave in place.
    ASSERT_TRUE(tree.change_scene("game/machine"));
    Node* running = tree.current_scene();
    for (const auto& c : cases) {
        write(std::string("bad/") + c.name, c.text);
        LogCapture logs;
        EXPECT_FALSE(tree.change_scene(std::string("bad/") + c.name)) << c.name;
        // An outer fault must not add lines of its own on top of the inner one.
        ASSERT_EQ(logs.lines().size(), 1u) << c.name;
        const std::string& line = logs.lines()[0].text;
        EXPECT_NE(line.find(c.message), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find(".json"), std::string::npos) << line;
        // Gives a wrongly queued scene change a frame to take effect before the current scene is
        // compared.
        tree.step_frames(1);
        EXPECT_EQ(tree.current_scene(), running);
    }
}

TEST_F(SceneFiles, ReloadExistsOverlaysAndUnknownScenes) {
    ASSERT_TRUE(tree.change_scene("game/hud"));
    // The reference follows the old node, so it turns invalid once the reload has destroyed it;
    // the new scene has the same name and could not be told apart by that.
    NodeRef<Node> first(tree.current_scene());
    ASSERT_TRUE(tree.reload_current_scene());
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(tree.current_scene()->name(), "hud_root");

    EXPECT_TRUE(tree.scenes().exists("game/hud"));
    EXPECT_FALSE(tree.scenes().exists("game/nothing"));
    // A pack laid over the assets replaces and adds scenes.
    test_support::TempDir pack;
    std::filesystem::create_directories(pack.path() / "scenes" / "dlc" / "scenes");
    std::ofstream(pack.path() / "scenes" / "dlc" / "scenes" / "main.json")
        << R"({"root": {"type": "Node2D", "name": "dlc_main"}})";
    std::ofstream(pack.path() / "scenes" / "game" / "hud.json").close();
    // A directory that does not exist is refused as a root.
    EXPECT_FALSE(tree.resources().add_root(pack.path() / "nope"));
    ASSERT_TRUE(tree.resources().add_root(pack.path()));
    // "scenes" occurs twice in the path on disk: the loader's own folder comes first, then the one
    // that is part of the scene name.
    EXPECT_TRUE(tree.scenes().exists("dlc/scenes/main"));
    ASSERT_TRUE(tree.change_scene("dlc/scenes/main"));
    EXPECT_EQ(tree.current_scene()->name(), "dlc_main");
    // Refused are a step to the parent, an absolute path and an empty segment between two slashes.
    EXPECT_FALSE(ResourcePaths::is_safe_relative("../x"));
    EXPECT_FALSE(ResourcePaths::is_safe_relative("/etc/passwd"));
    EXPECT_FALSE(ResourcePaths::is_safe_relative("a//b"));
    EXPECT_TRUE(ResourcePaths::is_safe_relative("items/barbecue.svg"));

    LogCapture logs;
    EXPECT_FALSE(tree.change_scene("game/missing"));
    // The line gives both the scene name and the relative file path that was tried.
    EXPECT_TRUE(logs.contains("scene 'game/missing' not found (scenes/game/missing.json)"));
    EXPECT_EQ(tree.current_scene()->name(), "dlc_main");
}

TEST_F(SceneFiles, AutoloadFromASceneFile) {
    Hud* hud = dynamic_cast<Hud*>(tree.add_autoload_scene("Hud", "game/hud"));
    ASSERT_TRUE(hud);
    // The autoload's name replaces hud_root from the file, and lookup goes by the new one.
    EXPECT_EQ(hud->name(), "Hud");
    EXPECT_EQ(tree.autoload<Hud>("Hud"), hud);
    // An autoload is processed like other nodes even though no scene is current.
    tree.advance(1);
    EXPECT_EQ(hud->clock_ticks, 1);
    LogCapture logs;
    // Failure is a null result with one log line, so callers must check the pointer.
    EXPECT_EQ(tree.add_autoload_scene("Broken", "game/none"), nullptr);
    EXPECT_EQ(logs.lines().size(), 1u);
}

// Does without the fixture and its temporary root, so the scene has to come from the tree's
// default resources. Two seconds of running must not make it ask to quit.
TEST(SceneFile, HelloSceneShipsAndLoads) {
    SceneTree tree;
    ASSERT_TRUE(tree.change_scene("dev/hello"));
    tree.advance(2);
    EXPECT_FALSE(tree.quit_requested());
}
