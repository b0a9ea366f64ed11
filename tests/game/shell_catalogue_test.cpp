/*
 * Checks the table that leads from a character, a view and a form to an animation scene: first its
 * size and key order, then the two lookup functions, then the scene files it names. The table is a
 * dictionary nested three deep, and a leaf that is not a string stands for an entry without a
 * scene. The last test loads what the table names, so a bad path fails here with that path in the
 * message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/json.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/shell/scene_check.hpp"
#include "game/shell/shell_types.hpp"

using namespace rudoz;

namespace {
// Takes a path without folder or extension, as the table stores it, and returns the parsed JSON,
// or nothing if the file cannot be opened. Starting from RUDOZ_SOURCE_ROOT keeps the result
// independent of the working directory.
std::optional<Variant> read_scene(const std::string& path) {
    std::ifstream in(std::string(RUDOZ_SOURCE_ROOT) + "/assets/scenes/" + path + ".json");
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_json_variant(ss.str());
}
}  // namespace

TEST(AnimationCatalogue, HasEveryEntryInItsShape) {
    const Variant& cat = AnimationCatalogue::animation_path();
    size_t total = 0, with_scene = 0;
    for (const auto& [character, views] : cat.dict())
        for (const auto& [view, forms] : views.dict())
            for (const auto& [form, path] : forms.dict()) {
                ++total;
                // The bool adds 0 or 1, so this counts the leaves that hold a path. The sums below
                // give 352 of 488, which leaves 136 entries without a scene.
                with_scene += path.is_string();
            }
    EXPECT_EQ(total, 488u);
    EXPECT_EQ(with_scene, 126u + 220u + 6u);
    EXPECT_EQ(cat["rudoz"]["begging"].size(), 63u);
    EXPECT_EQ(cat["youngboy"]["front"].size(), 22u);
    EXPECT_EQ(cat["rudoz"]["begging"].dict().keys().front().as_string(), "healthy0");
    EXPECT_EQ(cat["rudoz"]["begging"].dict().keys().back().as_string(), "vampire3");
}

TEST(AnimationCatalogue, LookUpsFollowTheTellingRows) {
    // A null scene means that the lookup must return nothing, and npc chooses which of the two
    // lookup functions is asked.
    struct Row {
        const char* character;
        const char* view;
        const char* form;
        const char* scene;
        bool npc;
    };
    const Row rows[] = {
        {"rudoz", "begging", "healthy0", "animations/scenes/rudoz/base/begging/begging_scene", false},
        {"rudoz", "front", "default1", "animations/scenes/rudoz/default/front/default_route_level_1", false},
        {"rudoz", "begging", "parasite1", "animations/scenes/rudoz/parasite/begging/alien_insect1_begging", false},
        {"crippled", "hover", "unhealthy1",
         "animations/scenes/crippled/avarice/hover/avarice_hover_crippled_dude_lvl1_hover", true},
        {"oldwoman", "front", "healthy0", "animations/scenes/oldwoman/base/front/old_woman_front", true},
        {"landlord", "hover", "healthy0", "animations/scenes/landlord/hover/landlady_hover", true},
        // Nothing: the girl's back view, animals, a girl's form the NPCs lack,
        // forms of neither kind.
        {"rudoz", "back", "healthy3", nullptr, false},
        {"rudoz", "point", "healthy0", nullptr, false},
        {"dog", "hover", "healthy0", nullptr, true},
        {"youngboy", "front", "vampire1", nullptr, true},
        {"youngboy", "front", "healthy4", nullptr, true},
        {"rudoz", "begging", "healthy7", nullptr, false},
        {"rudoz", "front", "banana", nullptr, false},
    };
    for (const Row& r : rows) {
        // The arguments run form, view, character, the reverse of the table's nesting. All three
        // are strings here, so a swapped pair would still compile and simply find the wrong entry
        // or none.
        auto got = r.npc ? AnimationCatalogue::get_npc_spine_path(r.form, r.view, r.character)
                         : AnimationCatalogue::get_spine_path(r.form, r.view, r.character);
        if (r.scene) {
            ASSERT_TRUE(got) << r.character << " " << r.view << " " << r.form;
            EXPECT_EQ(*got, r.scene);
        } else {
            EXPECT_FALSE(got) << r.character << " " << r.view << " " << r.form;
        }
    }
}

TEST(AnimationCatalogue, EveryEntryResolvesToASceneFileThatLoads) {
    // Must come before any scene is checked or built, since the scene files refer to their classes
    // by name.
    register_shell_types();
    SceneTree tree;
    for (const auto& [character, views] : AnimationCatalogue::animation_path().dict())
        for (const auto& [view, forms] : views.dict())
            for (const auto& [form, path] : forms.dict()) {
                if (!path.is_string()) continue;
                const std::string where = path.str();
                auto scene = read_scene(where);
                ASSERT_TRUE(scene) << where;
                // Looks at the raw JSON before the tree builds the scene, so an unknown class is
                // reported as such and not just as a failed load.
                EXPECT_TRUE(unknown_scene_classes(*scene).empty()) << where;
                auto node = tree.scenes().instance(where);
                ASSERT_TRUE(node) << where;
                // The cast gives null when the scene's root is of another type, so the assert has
                // to stand before the animation checks.
                auto* sprite = node->as<SkeletonSprite>();
                ASSERT_TRUE(sprite) << where;
                // The scene players' animations are there to play.
                EXPECT_TRUE(sprite->has_animation("idle") && sprite->has_animation("animation")) << where;
            }
}
