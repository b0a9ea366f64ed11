// The installed game: `cmake --install` lays out bin/ and share/rudoz/, and the
// installed program, started from another folder, finds its own assets and data
// there and boots to the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.hpp"

using rudoz::test_support::TempDir;
namespace fs = std::filesystem;

// Works through the shell on the real build: installs into a temporary prefix, then runs the
// result from an unrelated folder, so files cannot be found by luck through the working directory.
TEST(Install, TheInstalledGameBootsToTheMainMenuFromAnotherFolder) {
    TempDir tmp;
    const fs::path prefix = tmp.path() / "prefix";
    const fs::path log = tmp.path() / "run.log";
    const std::string install = "cmake --install '" + std::string(RUDOZ_BUILD_DIR) + "' --prefix '" + prefix.string() +
                                "' > '" + log.string() + "' 2>&1";
    // Stops the test here on failure, as there would be no program to run.
    ASSERT_EQ(std::system(install.c_str()), 0);
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin/rudoz"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/rudoz/assets/scenes/game/main_menu.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/rudoz/data/text/eng/constants.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/rudoz/data/story/dscript.json"));

    const fs::path elsewhere = tmp.path() / "elsewhere";
    fs::create_directories(elsewhere);
    // The log is overwritten, so the search below sees only the game's output and not the
    // installer's. The data folder lies in the temporary folder too.
    const std::string run = "cd '" + elsewhere.string() + "' && '" + (prefix / "bin/rudoz").string() +
                            "' --headless --seconds 30 --data-dir '" + (tmp.path() / "data").string() + "' > '" +
                            log.string() + "' 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    std::ifstream in(log);
    const std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Looks for the installed share folder in the message, which shows the assets did not come
    // from the build tree.
    EXPECT_NE(out.find("ending in the scene main_menu, with the game's files from " + (prefix / "share/rudoz").string()),
              std::string::npos)
        << out;
}
