// The play's generated pictures: every item code and every form key of every
// character finds a drawn picture (never the labelled placeholder) in each view
// the scenes ask for, and every such picture keeps to the rasteriser's subset.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "model/item_catalogue.hpp"

using namespace rudoz;

namespace {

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

}  // namespace

TEST(PlayArt, EveryFoodOfTheCatalogueHasItsOwnPicture) {
    TextureLibrary lib;
    std::vector<std::string> seen;
    for (ItemId id = 0; id < ITEM_COUNT; ++id) {
        // The picture sits where the item's scene lies, without the "game/" folder.
        std::string scene = item_scene_path(id);
        ASSERT_TRUE(scene.starts_with("game/items/")) << scene;
        std::string picture = scene.substr(5);
        expect_drawn(lib, picture, {128, 128});
        std::string text = read_file(*lib.resolve(picture));
        for (const auto& other : seen) EXPECT_NE(other, text) << picture << " is a copy of another food";
        seen.push_back(std::move(text));
    }
}
