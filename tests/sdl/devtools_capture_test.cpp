// The form capture in a real window: one picture per form in the data
// folder's "forms/", the last form included, each of what was on screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/devtools/asset_checks.hpp"
#include "support/game_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using rudoz::SceneChecker;
using rudoz::test_support::game_binary;
using rudoz::test_support::run_game;

namespace {
std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(FormCaptureWindow, SavesAPictureOfEveryFormIntoTheDataFolder) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run the tests under xvfb-run (scripts/test.sh does)";
    ASSERT_TRUE(fs::exists(game_binary())) << game_binary();
    rudoz::test_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    // The scene ends the program once the last picture is taken; the time is only a cap.
    ASSERT_EQ(run_game({game_binary().string(), "--scene", "dev/form_capture", "--seconds", "240", "--data-dir", data.string()}), 0);
    const auto forms = SceneChecker::girl_forms();
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(data / "forms")) files += entry.path().extension() == ".png";
    EXPECT_EQ(files, forms.size());
    for (const std::string& form : {forms.front(), forms.back()}) {
        const fs::path shot = data / "forms" / (form + ".png");
        ASSERT_TRUE(fs::exists(shot)) << shot;
        SDL_Surface* img = IMG_Load(shot.string().c_str());
        ASSERT_NE(img, nullptr) << IMG_GetError();
        EXPECT_EQ(img->w, 1280);
        EXPECT_EQ(img->h, 720);
        SDL_FreeSurface(img);
    }
    EXPECT_NE(bytes_of(data / "forms" / (forms.front() + ".png")), bytes_of(data / "forms" / (forms.back() + ".png")))
        << "each picture shows its own form";
}
