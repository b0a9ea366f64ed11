#include "engine/sdl/picture_cache.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <unistd.h>

namespace rudoz {

namespace fs = std::filesystem;

namespace {
constexpr char MAGIC[8] = {'R', 'Z', 'P', 'X', 'C', 'A', 'C', '1'};
}

std::string PictureCache::default_folder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/rudoz/pictures";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/rudoz/pictures";
    return "";
}

std::string PictureCache::key(const std::string& file, int width, int height) const {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return "";
    const auto stamp = fs::last_write_time(file, ec);
    if (ec) return "";
    return fs::absolute(file, ec).string() + "|" + std::to_string(size) + "|" +
           std::to_string(stamp.time_since_epoch().count()) + "|" + std::to_string(width) + "x" +
           std::to_string(height);
}

std::string PictureCache::entry_path(const std::string& k) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016zx.rgba", std::hash<std::string>{}(k));
    return folder_ + "/" + name;
}

SDL_Surface* PictureCache::load(const std::string& file, int width, int height) const {
    if (!enabled()) return nullptr;
    const std::string k = key(file, width, height);
    if (k.empty()) return nullptr;
    std::ifstream in(entry_path(k), std::ios::binary);
    if (!in) return nullptr;
    char magic[8];
    uint32_t key_len = 0;
    if (!in.read(magic, 8) || std::memcmp(magic, MAGIC, 8) != 0) return nullptr;
    if (!in.read(reinterpret_cast<char*>(&key_len), 4) || key_len != k.size()) return nullptr;
    std::string stored(key_len, '\0');
    if (!in.read(stored.data(), std::streamsize(key_len)) || stored != k) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    bool ok = true;
    for (int y = 0; y < height && ok; ++y)
        ok = bool(in.read(static_cast<char*>(surf->pixels) + size_t(y) * size_t(surf->pitch), std::streamsize(width) * 4));
    if (!ok) {
        SDL_FreeSurface(surf);
        return nullptr;
    }
    return surf;
}

void PictureCache::store(const std::string& file, int width, int height, SDL_Surface* surface) const {
    if (!enabled() || !surface) return;
    const std::string k = key(file, width, height);
    if (k.empty()) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string path = entry_path(k), tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        const uint32_t key_len = uint32_t(k.size());
        out.write(MAGIC, 8);
        out.write(reinterpret_cast<const char*>(&key_len), 4);
        out.write(k.data(), std::streamsize(k.size()));
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h && out; ++y)
            out.write(static_cast<const char*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                      std::streamsize(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            SDL_FreeSurface(rgba);
            return;
        }
    }
    SDL_FreeSurface(rgba);
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace rudoz
