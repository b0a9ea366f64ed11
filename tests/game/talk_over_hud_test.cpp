// The talk box lies above the HUD in every place: no part of the HUD is drawn
// over an open talk, and the bag and the map it covers take no clicks then.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "engine/json.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/resource_paths.hpp"
#include "game/apartment/apartment.hpp"
#include "game/npcs/entrance.hpp"
#include "game/npcs/manly.hpp"
#include "tests/game/npc_stage.hpp"

namespace rudoz::test {
namespace {

// Walks up the parents from the node itself, so a node counts as within itself. A null node gives
// false.
bool within(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

// Sorting the corners keeps the size positive when the transform mirrors an axis. With x mirrored
// at 300,200 and a size of 100 by 50, the corners are 300,200 and 200,250, giving a rectangle at
// 200,200 of 100 by 50.
Rect2 canvas_rect_of(const DrawItem& d, Vector2 size) {
    const Vector2 a = d.transform.apply({0, 0});
    const Vector2 b = d.transform.apply(size);
    return Rect2{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

TEST(TalkOverHud, EveryPlaceDrawsItsTalkBoxAfterItsHud) {
    namespace fs = std::filesystem;
    const fs::path root = ResourcePaths::game_root() / "assets/scenes";
    int places = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        JsonParseResult r = parse_json_text(ss.str());
        ASSERT_TRUE(r.value) << e.path();
        const Variant& children = (*r.value)["root"]["children"];
        // Children are drawn in their order in the file, so the indices tell which lies on top. -1
        // stands for a child that was not found.
        int hud = -1, box = -1, i = 0;
        for (const Variant& c : children.arr()) {
            if (c["name"].as_string() == "HUD") hud = i;
            if (c["name"].as_string() == "dialogue_ui") box = i;
            ++i;
        }
        // A scene that lacks either of the two has no order to check and is not counted as a
        // place.
        if (hud < 0 || box < 0) continue;
        ++places;
        EXPECT_GT(box, hud) << fs::relative(e.path(), root).generic_string() << ": the HUD is drawn over the talk box";
    }
    // Guards against an empty pass: with a wrong folder or renamed nodes no scene would be
    // compared, and the loop alone would succeed.
    EXPECT_GT(places, 30);
}

TEST(TalkOverHud, TheBoxIsWholeAndTheHudsButtonsUnderItTakeNoClicks) {
    // An NPC's talk, an animal's, the gatekeeper's, the gift-giver's and the landlord's.
    struct Case {
        const char* scene;
        std::function<void(Node*)> talk;  // opens the talk, when the scene does not
    } cases[] = {
        {"dev/npc_talk_oldwoman", nullptr},
        {"dev/npc_talk_dog", nullptr},
        {Entrance::SCENE, [](Node* n) { dynamic_cast<SpecialNpcScene&>(*n)._on_talk_pressed(); }},
        {Manly::SCENE, [](Node* n) { dynamic_cast<SpecialNpcScene&>(*n)._on_talk_pressed(); }},
        {"game/locations/landlord", [](Node* n) { dynamic_cast<Apartment&>(*n)._on_landlord_pressed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        NpcRun s;
        Node* place = s.run.open(c.scene);
        ASSERT_NE(place, nullptr);
        // An empty function tests false, which marks the scenes that open their talk by
        // themselves.
        if (c.talk) c.talk(place);
        s.run.tree.step_frames(120);
        DialogueUi* box = s.box();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->active() && box->is_visible_in_tree()) << "no talk is open";
        auto* frame = box->get_node_as<Control>("Frame");
        Node* hud = s.run.node<Node>("HUD");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(hud, nullptr);
        const std::vector<DrawItem> items = collect_draw_list(s.run.tree.root());
        // The list's size stands for "not found", as no index can reach it; the check after the
        // loop relies on that.
        size_t at = items.size();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].item == frame) at = i;
        ASSERT_LT(at, items.size());
        const Rect2 shown = canvas_rect_of(items[at], frame->combined_size());
        // Items are in drawing order, so only those after the frame can be painted over it. Parts
        // of the HUD that come earlier may overlap it freely.
        for (size_t i = at + 1; i < items.size(); ++i) {
            auto* c = dynamic_cast<Control*>(items[i].item);
            if (!c || !within(c, hud)) continue;
            EXPECT_FALSE(canvas_rect_of(items[i], c->combined_size()).intersects(shown)) << c->name() << " is drawn over the talk";
        }
        for (const char* part : {"HUD/inventory2", "HUD/Map/map", "HUD/Map/map2"}) {
            auto* b = s.run.node<Control>(part);
            if (!b || !b->is_visible_in_tree()) continue;
            const Vector2 middle = b->global_transform().apply(b->combined_size() * 0.5);
            // Only a button whose middle is under the box has to be blocked; one beside it may
            // still take clicks.
            if (!shown.has_point(middle)) continue;
            EXPECT_NE(s.run.gui.control_at(s.run.tree.root(), middle), b) << part << " takes clicks through the talk";
        }
        // Tries the bag with a real click as well. Having no panel at all counts as closed.
        s.run.click(s.run.node<Control>("HUD/inventory2"));
        EXPECT_FALSE(s.panel() && s.panel()->showing) << "the bag opened over the talk";
    }
}

}  // namespace
}  // namespace rudoz::test
