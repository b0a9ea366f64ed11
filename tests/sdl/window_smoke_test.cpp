// Starts the real game binary in a window and checks the frame it saved.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern char** environ;

namespace {

fs::path game_binary() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "rudoz"; }

fs::path temp_dir() {
    const char* tmp = std::getenv("RUDOZ_TEST_TMP");
    fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("smoke_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Runs the binary with `args` and answers its exit status (-1 when it cannot start).
int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The GL driver and the desktop bus keep a few allocations until exit; those
    // are not the game's, so the child does not report leaks.
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0) env_strings.emplace_back(*e);
    env_strings.emplace_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    std::vector<char*> envp;
    for (auto& s : env_strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(WindowSmoke, RunsThirtyFramesAndSavesANonBlankScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run the tests under xvfb-run (scripts/test.sh does)";
    ASSERT_TRUE(fs::exists(game_binary())) << game_binary();
    fs::path dir = temp_dir();
    fs::path shot = dir / "frame.png";
    ASSERT_EQ(run({game_binary().string(), "--scene", "dev/demo", "--frames", "30", "--screenshot", shot.string(), "--data-dir",
                   (dir / "data").string()}),
              0);
    ASSERT_TRUE(fs::exists(shot));
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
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
            if (p[0] + p[1] + p[2] > 30) ++lit[(y >= img->h / 2) * 2 + (x >= img->w / 2)];
        }
    SDL_FreeSurface(img);
    EXPECT_GT(colours.size(), 100u);
    for (int q = 0; q < 4; ++q) EXPECT_GT(lit[q], 100) << "quarter " << q;
    fs::remove_all(dir);
}
