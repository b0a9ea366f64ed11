// Starts the real game binary in a window and checks the frame it saved.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/game_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using rudoz::test_support::game_binary;
using rudoz::test_support::run_game;

// Runs the built game in a child process and judges the PNG it leaves behind, so startup, drawing
// and a zero exit status are checked together. Each ASSERT guards the next step: exit status,
// file, decoded image, pixels. Screenshot and data folder live in a TempDir, which removes them
// when the test ends.
TEST(WindowSmoke, RunsThirtyFramesAndSavesANonBlankScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run the tests under xvfb-run (scripts/test.sh does)";
    ASSERT_TRUE(fs::exists(game_binary())) << game_binary();
    rudoz::test_support::TempDir dir;
    const fs::path shot = dir.path() / "frame.png";
    ASSERT_EQ(run_game({game_binary().string(), "--scene", "dev/demo", "--frames", "30", "--screenshot", shot.string(),
                        "--data-dir", (dir.path() / "data").string()}),
              0);
    ASSERT_TRUE(fs::exists(shot));
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // RGBA32 means R, G, B, A byte order in memory on either endianness, which the p[0] to p[2]
    // reads below rely on.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 1280);
    EXPECT_EQ(img->h, 720);
    // Not blank: many colours, and lit pixels in every quarter of the frame.
    std::set<uint32_t> colours;
    int lit[4] = {};
    for (int y = 0; y < img->h; y += 4)
        for (int x = 0; x < img->w; x += 4) {
            const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + y * img->pitch + x * 4;
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            // The index is row half times 2 plus column half: x = 700, y = 100 gives 0 * 2 + 1,
            // the top right quarter.
            if (p[0] + p[1] + p[2] > 30) ++lit[(y >= img->h / 2) * 2 + (x >= img->w / 2)];
        }
    SDL_FreeSurface(img);
    EXPECT_GT(colours.size(), 100u);
    for (int q = 0; q < 4; ++q) EXPECT_GT(lit[q], 100) << "quarter " << q;
}
