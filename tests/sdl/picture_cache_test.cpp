#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/sdl/picture_cache.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {
SDL_Surface* gradient(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 7, p[3] = uint8_t(x + y);
        }
    return s;
}
}  // namespace

TEST(PictureCache, KeepsRasterisedPicturesUntilTheFileChanges) {
    const char* tmp = std::getenv("RUDOZ_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("picture_cache_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string svg = (dir / "pic.svg").string();
    std::ofstream(svg) << "<svg viewBox=\"0 0 10 10\"></svg>";
    PictureCache cache((dir / "cache").string());
    EXPECT_EQ(cache.load(svg, 30, 20), nullptr);
    SDL_Surface* s = gradient(30, 20);
    cache.store(svg, 30, 20, s);
    SDL_Surface* back = cache.load(svg, 30, 20);
    ASSERT_NE(back, nullptr);
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(std::memcmp(static_cast<uint8_t*>(back->pixels) + y * back->pitch,
                              static_cast<uint8_t*>(s->pixels) + y * s->pitch, 30 * 4),
                  0);
    SDL_FreeSurface(back);
    // Another size is another entry.
    EXPECT_EQ(cache.load(svg, 60, 40), nullptr);
    // A damaged entry is a miss, not a crash.
    for (const auto& e : fs::directory_iterator(dir / "cache")) fs::resize_file(e.path(), 40);
    EXPECT_EQ(cache.load(svg, 30, 20), nullptr);
    // A changed file no longer matches what was stored.
    cache.store(svg, 30, 20, s);
    std::ofstream(svg, std::ios::app) << "<!-- changed -->";
    EXPECT_EQ(cache.load(svg, 30, 20), nullptr);
    // Turned off, it keeps nothing.
    PictureCache off("");
    off.store(svg, 30, 20, s);
    EXPECT_EQ(off.load(svg, 30, 20), nullptr);
    SDL_FreeSurface(s);
    fs::remove_all(dir);
}

TEST(PictureCache, NeverServesAnEntryWhosePixelsWereDamaged) {
    const char* tmp = std::getenv("RUDOZ_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("picture_cache_damage_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string svg = (dir / "pic.svg").string();
    std::ofstream(svg) << "<svg viewBox=\"0 0 10 10\"></svg>";
    PictureCache cache((dir / "cache").string());
    SDL_Surface* s = gradient(30, 20);
    cache.store(svg, 30, 20, s);
    bool opaque = true;
    SDL_Surface* back = cache.load(svg, 30, 20, &opaque);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(opaque);  // the gradient's alpha runs from 0
    SDL_FreeSurface(back);
    fs::path entry;
    for (const auto& e : fs::directory_iterator(dir / "cache")) entry = e.path();
    const auto length = fs::file_size(entry);
    // One byte of the pixels changed, one added at the end, the file cut short
    // by a pixel: every one is a miss.
    struct Damage {
        const char* what;
        std::function<void()> apply;
    };
    const Damage damages[] = {
        {"a pixel changed",
         [&] {
             std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(std::streamoff(length - 37));
             f.put('\x5a');
         }},
        {"a byte added", [&] { std::ofstream(entry, std::ios::app | std::ios::binary) << 'x'; }},
        {"a pixel cut off", [&] { fs::resize_file(entry, length - 4); }},
    };
    for (const Damage& d : damages) {
        cache.store(svg, 30, 20, s);
        ASSERT_EQ(fs::file_size(entry), length);
        d.apply();
        EXPECT_EQ(cache.load(svg, 30, 20), nullptr) << d.what;
    }
    // An opaque picture is told as such.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) static_cast<uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] = 255;
    cache.store(svg, 30, 20, s);
    back = cache.load(svg, 30, 20, &opaque);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(opaque);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
    fs::remove_all(dir);
}

// The build's baked folder is read after the user's cache and never written;
// entries follow a picture's contents, so a copy installed elsewhere still hits.
TEST(PictureCache, ServesTheBuildsBakedPicturesWhereverTheGameIsInstalled) {
    const char* tmp = std::getenv("RUDOZ_TEST_TMP");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("picture_cache_baked_" + std::to_string(::getpid()));
    fs::create_directories(dir / "build" / "assets");
    fs::create_directories(dir / "installed" / "assets");
    const std::string built = (dir / "build" / "assets" / "pic.svg").string();
    const std::string installed = (dir / "installed" / "assets" / "pic.svg").string();
    std::ofstream(built) << "<svg viewBox=\"0 0 10 10\"></svg>";
    fs::copy_file(built, installed);
    SDL_Surface* s = gradient(30, 20);
    PictureCache((dir / "baked").string()).store(built, 30, 20, s);

    const PictureCache cache((dir / "user").string(), (dir / "baked").string());
    EXPECT_TRUE(cache.has(installed, 30, 20));
    SDL_Surface* back = cache.load(installed, 30, 20);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(back->pixels, s->pixels, size_t(s->pitch) * 20), 0);
    SDL_FreeSurface(back);
    EXPECT_FALSE(fs::exists(dir / "user")) << "a baked hit writes nothing";
    // Another size, or the picture changed since the build: a miss, stored in
    // the user's cache only.
    EXPECT_EQ(cache.load(installed, 60, 40), nullptr);
    std::ofstream(installed, std::ios::app) << "<!-- changed -->";
    EXPECT_FALSE(cache.has(installed, 30, 20));
    EXPECT_EQ(cache.load(installed, 30, 20), nullptr);
    const auto baked_files = [&] {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "baked")) ++n;
        return n;
    };
    cache.store(installed, 30, 20, s);
    EXPECT_EQ(baked_files(), 1u);
    back = cache.load(installed, 30, 20);
    EXPECT_NE(back, nullptr);
    SDL_FreeSurface(back);
    // With no user cache, the baked one still serves.
    const PictureCache baked_only("", (dir / "baked").string());
    back = baked_only.load(built, 30, 20);
    EXPECT_NE(back, nullptr);
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);
    fs::remove_all(dir);
}
