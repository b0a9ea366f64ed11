// The play's generated pictures: every item code and every form key of every
// character finds a drawn picture (never the labelled placeholder) in each view
// the scenes ask for, every such picture keeps to the rasteriser's subset, and
// the body scenes that show them load and name only pictures that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/shell/shell_types.hpp"
#include "model/form_tables.hpp"
#include "model/item_catalogue.hpp"
#include "model/npc_forms.hpp"

using namespace rudoz;

namespace {

const std::vector<std::string> NPCS = {"crippled", "oldwoman", "pregnant", "starving", "youngboy"};

std::string read_file(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a picture must be: found, an SVG of the expected logical size, small,
// and made only of what the engine's rasteriser draws.
void expect_drawn(TextureLibrary& lib, const std::string& path, Vector2 size) {
    auto file = lib.resolve(path);
    ASSERT_TRUE(file.has_value()) << "no picture for " << path;
    EXPECT_TRUE(file->ends_with(".svg")) << *file;
    auto probed = TextureLibrary::probe_size(*file);
    ASSERT_TRUE(probed.has_value()) << *file;
    EXPECT_EQ(probed->x, size.x) << path;
    EXPECT_EQ(probed->y, size.y) << path;
    const std::string text = read_file(*file);
    EXPECT_LT(text.size(), 60u * 1024u) << path << " is too large for the rasteriser";
    for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<pattern", "<style", "style=\"",
                               "stop-opacity", "href", "<image"})
        EXPECT_EQ(text.find(banned), std::string::npos) << path << " uses " << banned;
}

// The girl's form keys from the model's own tables: the untransformed form first.
std::vector<std::string> girl_forms() {
    std::vector<std::string> keys = {"healthy0"};
    for (Route r : COUNTER_ORDER)
        for (size_t stage = 1; stage <= forms::thresholds(r).size(); ++stage) keys.push_back(forms::form_key(r, stage));
    return keys;
}

std::vector<std::string> npc_form_keys() {
    std::vector<std::string> keys = {"healthy0"};
    for (const auto& [route, stages] : npc_forms::table())
        for (const auto& [threshold, form] : stages.dict()) keys.push_back(form.str());
    return keys;
}

}  // namespace

TEST(PlayArt, EveryFoodOfTheCatalogueHasItsOwnPicture) {
    TextureLibrary lib;
    std::set<std::string> seen;
    for (ItemId id = 0; id < ITEM_COUNT; ++id) {
        // The picture sits where the item's scene lies, without the "game/" folder.
        std::string scene = item_scene_path(id);
        ASSERT_TRUE(scene.starts_with("game/items/")) << scene;
        std::string picture = scene.substr(5);
        expect_drawn(lib, picture, {128, 128});
        EXPECT_TRUE(seen.insert(read_file(*lib.resolve(picture))).second) << picture << " copies another food";
    }
}

TEST(PlayArt, EveryFormOfTheGirlIsDrawnInEveryViewAndEveryPictureMadeFromIt) {
    TextureLibrary lib;
    const auto keys = girl_forms();
    ASSERT_EQ(keys.size(), 1 + forms::FORM_COUNT);
    std::set<std::string> fronts;
    for (const auto& form : keys) {
        for (const char* view : {"front", "talk", "back", "point", "bend", "begging"})
            expect_drawn(lib, std::string("characters/rudoz/") + view + "/" + form, {300, 600});
        for (const char* suffix : {"", "_black"}) {
            expect_drawn(lib, "gallery/rudoz/" + form + suffix, {200, 260});
            expect_drawn(lib, "character_selection/" + form + suffix, {320, 560});
        }
        expect_drawn(lib, "ui/new_ui/hud/stats/avatar_icon/" + form, {96, 96});
        expect_drawn(lib, "npc/hands/sophia/" + form, {200, 300});
        // Each form has a drawing of its own, not another form's.
        EXPECT_TRUE(fronts.insert(read_file(*lib.resolve("characters/rudoz/front/" + form))).second) << form;
    }
}

TEST(PlayArt, EveryFormOfEveryNpcIsDrawnWithItsFigureGalleryCellAndTradeHands) {
    TextureLibrary lib;
    const auto keys = npc_form_keys();
    ASSERT_EQ(keys.size(), 22u);
    for (const auto& npc : NPCS)
        for (const auto& form : keys) {
            expect_drawn(lib, "characters/npc/" + npc + "/" + form, {360, 640});
            expect_drawn(lib, "characters/npc/" + npc + "/" + form + "_talk", {360, 640});
            expect_drawn(lib, "locations_bg/npc_hovers/" + npc + "/" + npc + "_" + form, {240, 420});
            expect_drawn(lib, "gallery/" + npc + "/" + form, {200, 260});
            expect_drawn(lib, "gallery/" + npc + "/" + form + "_black", {200, 260});
        }
    for (const char* trader : {"youngboy", "oldwoman"})
        for (const auto& form : keys) expect_drawn(lib, std::string("npc/hands/") + trader + "/" + form, {200, 300});
    // The husband has hands of his own only in these forms and falls back to "healthy0".
    for (const char* form : {"healthy0", "parasite3", "unhealthy3"})
        expect_drawn(lib, std::string("npc/hands/pregnant/") + form, {200, 300});
}

TEST(PlayArt, BodyScenesLoadAndShowOnlyDrawnPictures) {
    register_shell_types();
    SceneTree tree;
    TextureLibrary lib;
    auto check_frames = [&](const std::string& scene, std::vector<std::string> animations, const std::string& root) {
        auto node = tree.scenes().instance(scene);
        ASSERT_TRUE(node) << scene;
        EXPECT_EQ(node->name(), root) << scene;
        ASSERT_FALSE(node->children().empty()) << scene;
        auto* body = dynamic_cast<AnimatedSprite*>(node->children().front());
        ASSERT_TRUE(body) << scene << ": the first child is the animated sprite";
        for (const auto& name : animations) {
            EXPECT_GT(body->animation_length(name), 0.0) << scene << " lacks " << name;
            body->set_animation(name);
            EXPECT_TRUE(lib.exists(body->texture())) << scene << " " << name << " shows " << body->texture();
        }
    };
    for (const auto& form : girl_forms()) {
        check_frames("game/character/front/" + form, {"default", "talk"}, form);
        check_frames("game/character/back/" + form, {"default", "point", "bend"}, form);
        check_frames("game/character/level/" + form, {"default"}, form);
    }
    for (const auto& npc : NPCS)
        for (const auto& form : npc_form_keys())
            check_frames("game/npc/" + npc + "/" + npc + "_" + form, {"default", "talk"}, npc);
    // The animated scenes of the catalogue show the same drawings.
    for (const auto& [character, views] : AnimationCatalogue::animation_path().dict())
        for (const auto& [view, entries] : views.dict())
            for (const auto& [form, path] : entries.dict()) {
                if (!path.is_string()) continue;
                auto node = tree.scenes().instance(path.str());
                ASSERT_TRUE(node) << path.str();
                auto* picture = dynamic_cast<Sprite*>(node->find_child("Body"));
                ASSERT_TRUE(picture) << path.str();
                // The three single-form characters are drawn by the people who draw their places.
                const bool ours = character == "rudoz" ||
                                  std::find(NPCS.begin(), NPCS.end(), character) != NPCS.end();
                if (ours) {
                    EXPECT_TRUE(lib.exists(picture->texture())) << path.str() << " shows " << picture->texture();
                }
            }
}
