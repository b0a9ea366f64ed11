/*
 * Checks which files beside the program DlcLoader takes for content packs, which of them it mounts
 * and what it logs about the rest. The fixture points the loader at a temporary folder and
 * replaces its mounter with a recorder, so tests see each folder that would be mounted. Both
 * settings are static and outlive a test, which is why SetUp installs them and TearDown puts them
 * back. Test packs are written by pack, and junk makes files that only have a pack's name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/pack_archive.hpp"
#include "game/shell/dlc_loader.hpp"
#include "game/shell/shell_types.hpp"
#include "model/globals.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;

namespace {
const char* GALLERY = R"({"root": {"type": "Node2D", "name": "main",
    "children": [{"type": "SkeletonSprite", "name": "Banner"}]}})";

struct DlcFixture : ::testing::Test {
    TempDir dir;
    // Copied while the fixture is built, before SetUp overwrites the static value, so that
    // TearDown can restore it.
    DlcLoader::ExecutableInfo saved = DlcLoader::executable();
    Globals globals;
    std::vector<std::filesystem::path> mounted;

    void SetUp() override {
        register_shell_types();
        DlcLoader::executable() = {(dir.path() / "rudoz").string(), dir.path().string(), "rudoz"};
        // The lambda holds this, so it must not outlive the fixture; TearDown removes it by
        // setting a null mounter.
        DlcLoader::set_mounter([this](const std::filesystem::path& d) {
            mounted.push_back(d);
            return true;
        });
        std::ofstream(dir.path() / "rudoz") << "program";
    }
    void TearDown() override {
        DlcLoader::executable() = saved;
        DlcLoader::set_mounter(nullptr);
    }
    // A failed assert leaves only this helper, and the calling test runs on without the pack.
    void pack(const std::string& name, std::vector<PackEntry> entries) {
        std::string error;
        ASSERT_TRUE(write_pack((dir.path() / name).string(), entries, error)) << error;
    }
    void junk(const std::string& name) { std::ofstream(dir.path() / name) << "not a pack"; }
};
}  // namespace

TEST_F(DlcFixture, CandidatesEndInPckAndAreNotTheProgramsOwnPack) {
    junk("rudoz.pck");
    junk("rudoz_dlc.pck");
    junk("extra.pck");
    junk("rudoz_dlc.pck.bak");
    junk("readme.txt");
    LogCapture log;
    const auto names = DlcLoader::get_dlc_files();
    // Of the files made above, "rudoz.pck" drops out as the program's own and "rudoz_dlc.pck.bak"
    // because of its ending. The junk content does not matter yet, as this step goes by names, and
    // the result is sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"extra.pck", "rudoz_dlc.pck"}));
    EXPECT_TRUE(log.contains((dir.path() / "readme.txt").string() + " filename"));
    // The list is logged as it grows, so the shorter list appears as well as the full one.
    EXPECT_TRUE(log.contains("files [\"extra.pck\"]"));
    EXPECT_TRUE(log.contains("files [\"extra.pck\", \"rudoz_dlc.pck\"]"));
    EXPECT_TRUE(DlcLoader::get_dlc_files((dir.path() / "missing").string()).empty());
}

TEST_F(DlcFixture, PacksNamedForTheGameAreLoadedAndLaidOverTheAssets) {
    pack("rudoz_dlc.pck", {{"scenes/dlc/scenes/main.json", GALLERY}, {"dlc/pictures/banner.svg", "<svg/>"}});
    pack("other.pck", {{"scenes/x.json", "{}"}});  // not named for the game: left alone
    const auto names = DlcLoader::load_dlc(globals);
    // The return value lists every candidate, even "other.pck", which is not loaded. What was
    // really taken shows in mounted.
    EXPECT_EQ(names, (std::vector<std::string>{"other.pck", "rudoz_dlc.pck"}));
    EXPECT_TRUE(globals.is_dlc_loaded);
    ASSERT_EQ(mounted.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(mounted[0] / "scenes/dlc/scenes/main.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(mounted[0] / "dlc/pictures/banner.svg"));
    // Unpacked into a folder of a name no one can guess, open to this user only.
    const std::filesystem::path root = mounted[0].parent_path();
    EXPECT_NE(root.filename().string(), "rudoz-packs-" + std::to_string(::getpid()));
    struct stat st{};
    ASSERT_EQ(::stat(root.c_str(), &st), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
}

TEST_F(DlcFixture, DamagedPacksAndPacksThatBringCodeAreReportedAndSkipped) {
    // Pairs the content of a pack with a piece of the reason that the log must give for skipping
    // it.
    struct Case {
        std::vector<PackEntry> entries;
        const char* reason;
    };
    const Case cases[] = {
        {{{"scenes/dlc/scenes/main.json", R"({"root": {"type": "Node2D", "script": "DlcGallery"}})"}},
         "asks for the unknown class 'DlcGallery'"},
        {{{"scenes/dlc/scenes/main.json", R"({"root": {"type": "NativeLoader"}})"}}, "unknown class 'NativeLoader'"},
        {{{"bin/libgallery.so",
           "\x7f"
           "ELF"}},
         "is not a data file"},
        {{{"scenes/dlc/scenes/main.json", "{\"root\": "}}, "is not valid JSON"},
        {{{"scenes/dlc/scenes/main.json", R"({"root": {"instance": "../../etc/x"}})"}}, "unsafe path"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the folder holds a single pack per pass and the
        // logged reason belongs to that case.
        pack("rudoz_dlc.pck", c.entries);
        LogCapture log;
        DlcLoader::load_dlc(globals);
        EXPECT_FALSE(globals.is_dlc_loaded) << c.reason;
        EXPECT_TRUE(log.contains("Content pack rudoz_dlc.pck skipped: ")) << c.reason;
        EXPECT_TRUE(log.contains(c.reason)) << c.reason;
    }
    junk("rudoz_dlc.pck");
    LogCapture log;
    DlcLoader::load_dlc(globals);
    EXPECT_FALSE(globals.is_dlc_loaded);
    EXPECT_TRUE(log.contains("Content pack rudoz_dlc.pck skipped: not a content pack"));
    EXPECT_TRUE(mounted.empty());
}

TEST_F(DlcFixture, OneGoodPackIsEnoughWhenAnotherFails) {
    // The prefixes put the damaged pack first in the sorted order, so the good one is reached only
    // if the loader carries on after a failure. They also show that the game's name may stand in
    // the middle of a file name.
    junk("a_rudoz_dlc.pck");
    pack("b_rudoz_dlc.pck", {{"scenes/dlc/scenes/main.json", GALLERY}});
    LogCapture log;
    DlcLoader::load_dlc(globals);
    EXPECT_TRUE(globals.is_dlc_loaded);
    EXPECT_TRUE(log.contains("Content pack a_rudoz_dlc.pck skipped"));
    EXPECT_EQ(mounted.size(), 1u);
}
