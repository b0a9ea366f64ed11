// Every reader of the game's files goes through the one lookup of its scene
// tree: a content pack laid over the game answers first for the story, the
// credits, the animation catalogue, the text tables, skeleton files and
// music alike, and the game's own files answer once no tree lays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resource_paths.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "game/menus/credits.hpp"
#include "game/shell/animation_catalogue.hpp"
#include "game/story/dscript.hpp"
#include "support/temp_dir.hpp"
#include "text/text_tables.hpp"

namespace rudoz {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct PackOverGame : ::testing::Test {
    test_support::TempDir pack;

    void SetUp() override {
        write(pack.path() / "data/story/dscript.json", R"({"packarc": {"prologue": {"content": ["Hello."]}}})");
        write(pack.path() / "data/credits/team.json", R"({"Pack": ["someone"]})");
        write(pack.path() / "data/animations/catalogue.json", R"({"packgirl": {}})");
        write(pack.path() / "data/text/eng/constants.json", R"({"PACK": "yes"})");
        write(pack.path() / "animations/skeletons/front.json", R"({"animations": {"packwave": {"length": 1}}})");
        write(pack.path() / "audio/bgm/pack.ogg", "not really music");
    }
};

TEST_F(PackOverGame, EveryReaderSeesThePackThenTheGameAgainWithoutIt) {
    {
        SceneTree tree;
        ASSERT_EQ(&ResourcePaths::active(), &tree.resources());
        ASSERT_TRUE(tree.resources().add_root(pack.path()));

        EXPECT_TRUE(DScript().story.has("packarc"));
        EXPECT_TRUE(Credits::builtin_team().has("Pack"));
        EXPECT_TRUE(AnimationCatalogue::animation_path().has("packgirl"));
        EXPECT_EQ(TextTables::load_shipped("eng").constant("PACK"), "yes");
        EXPECT_TRUE(TextTables::load_shipped("eng").has("item_desc")) << "tables the pack lacks are the game's";
        SkeletonSprite sprite;
        sprite.set_skeleton_file("animations/skeletons/front");
        EXPECT_TRUE(sprite.has_animation("packwave"));
        EXPECT_EQ(ResourcePaths::active().find("audio/bgm/pack.ogg"), pack.path() / "audio/bgm/pack.ogg");
    }
    // No tree lays the pack any more: the game's own files answer.
    EXPECT_TRUE(DScript().story.has(DScript::ARC));
    EXPECT_FALSE(Credits::builtin_team().has("Pack"));
    EXPECT_TRUE(AnimationCatalogue::animation_path().has("rudoz"));
    EXPECT_EQ(TextTables::load_shipped("eng").constant("PACK"), "");
    SkeletonSprite sprite;
    sprite.set_skeleton_file("animations/skeletons/front");
    EXPECT_FALSE(sprite.has_animation("packwave"));
}

TEST(ResourceLookup, DataPathsThatClimbOutAreRefused) {
    test_support::TempDir pack;
    write(pack.path() / "secret.json", "{}");
    write(pack.path() / "data/ok.json", "{}");
    ResourcePaths paths;
    ASSERT_TRUE(paths.add_root(pack.path()));
    EXPECT_EQ(paths.find_data("ok.json"), pack.path() / "data/ok.json");
    for (const char* bad : {"../secret.json", "/etc/passwd", "a//b.json", ""})
        EXPECT_FALSE(paths.find_data(bad).has_value()) << bad;
    EXPECT_TRUE(paths.find_data("story/dscript.json").has_value()) << "the game's own data under the pack";
}

}  // namespace
}  // namespace rudoz
