/*
 * Turns a picture file and a raster size into a key, the key into a file name, and keeps the
 * pixels under that name in raw form. Loading, probing and storing all derive the key the same
 * way, and an entry counts only if the full key written inside it matches. Lookups try the user's
 * folder before the baked one, while storing writes to the user's folder alone. The same pixel
 * summary is computed when an entry is written and again when it is read, so changing the hash
 * turns existing entries into misses.
 */
#include "engine/sdl/picture_cache.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "engine/platform.hpp"

namespace rudoz {

namespace fs = std::filesystem;

namespace {
// Version 2 added the checksum and the opacity flag; version 3 keys entries
// by the file's contents instead of its path and time stamp.
constexpr char MAGIC[8] = {'R', 'Z', 'P', 'X', 'C', 'A', 'C', '3'};
// Even at this limit on both sides the pixels take 16384 * 16384 * 4 = 2^30 bytes, which still
// fits a signed 32-bit int.
constexpr uint32_t MAX_SIDE = 16384;
// A picture file larger than this is never cached (the game's are far smaller).
constexpr size_t MAX_PICTURE_FILE = 16u << 20;

// RGBA32 names the byte order in memory, so alpha is the fourth byte of each pixel. A null surface
// gives false, which spares callers a separate check.
bool rgba32(SDL_Surface* s) { return s && s->format->format == SDL_PIXELFORMAT_RGBA32; }

// One step of the 64-bit multiply-xor hash over eight bytes.
uint64_t mix(uint64_t h, uint64_t word) {
    // Multiplication carries changes only towards the high bits; the shift below brings them back
    // down, so later words meet a fully stirred state.
    h = (h ^ word) * 0x100000001b3ull;
    return h ^ (h >> 29);
}
}  // namespace

// One pass over the pixels, eight bytes at a time: a row's alpha bytes are
// every fourth byte, and a 64-bit multiply-xor hash catches any damaged byte.
PixelSummary summarise_pixels(SDL_Surface* s) {
    PixelSummary out;
    // A null surface or another format returns the defaults, opaque with checksum 0, so that
    // result says nothing about its pixels.
    if (!rgba32(s)) return out;
    const bool locked = SDL_MUSTLOCK(s) && SDL_LockSurface(s) == 0;
    uint64_t h = 0xcbf29ce484222325ull;
    const size_t row_bytes = size_t(s->w) * 4;
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch but hashed only over width * 4 bytes. Padding stays out, so the
        // same picture has the same checksum in surfaces of different pitch.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        size_t x = 0;
        // An alpha byte stays 0xff here only if it was 0xff in each word of the row: 0xff and then
        // 0x80 leaves 0x80.
        uint64_t alpha_and = ~0ull;
        for (; x + 8 <= row_bytes; x += 8) {
            uint64_t w;
            std::memcpy(&w, row + x, 8);
            h = mix(h, w);
            alpha_and &= w;
        }
        // Two pixels a word: their alpha bytes are bytes 3 and 7.
        if ((alpha_and & 0xff000000ff000000ull) != 0xff000000ff000000ull) out.opaque = false;
        // An odd width leaves one pixel over: width 3 is 12 bytes, one word and then bytes 8 to
        // 11, with the alpha at 11.
        for (; x < row_bytes; ++x) {
            h = (h ^ row[x]) * 0x100000001b3ull;
            if (x % 4 == 3 && row[x] != 255) out.opaque = false;
        }
    }
    if (locked) SDL_UnlockSurface(s);
    out.checksum = h;
    return out;
}

std::string PictureCache::default_folder() {
    // A variable that is set but empty counts as unset. With neither usable the result is "",
    // which turns the cache off.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/rudoz/pictures";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/rudoz/pictures";
    return "";
}

std::string PictureCache::baked_folder() {
    const fs::path exe = platform::executable_dir();
    if (exe.empty()) return "";
    std::error_code ec;
    for (const fs::path& dir : {exe / ".." / "share" / "rudoz" / "baked_pictures", exe / "baked_pictures"})
        if (fs::is_directory(dir, ec)) return dir.lexically_normal().string();
    return "";
}

// The file's bytes hashed eight at a time, with its length and the raster size.
std::string PictureCache::key(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty key means "not cacheable", and callers treat it as a miss or skip storing.
    if (in.bad() || bytes.size() > MAX_PICTURE_FILE) return "";
    uint64_t h = 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = mix(h, w);
    }
    for (; i < bytes.size(); ++i) h = (h ^ uint8_t(bytes[i])) * 0x100000001b3ull;
    // The longest key is 65 characters (two 11-character ints, a 20-digit length, 16 hex digits
    // and the fixed text), so it is never cut.
    char out[96];
    std::snprintf(out, sizeof out, "svg %016llx %zu|%dx%d", static_cast<unsigned long long>(h), bytes.size(), width,
                  height);
    return out;
}

std::string PictureCache::entry_path(const std::string& folder, const std::string& k) {
    char name[32];
    // Two keys can hash to one name. The entry stored later then replaces the other, and the key
    // kept inside tells them apart.
    std::snprintf(name, sizeof name, "%016zx.rgba", std::hash<std::string>{}(k));
    return folder + "/" + name;
}

bool PictureCache::entry_matches(const std::string& path, const std::string& k) {
    std::ifstream in(path, std::ios::binary);
    char magic[8];
    uint32_t key_len = 0;
    if (!in || !in.read(magic, 8) || std::memcmp(magic, MAGIC, 8) != 0) return false;
    // The length is compared before the string is allocated, so a damaged length cannot ask for a
    // huge buffer.
    if (!in.read(reinterpret_cast<char*>(&key_len), 4) || key_len != k.size()) return false;
    std::string stored(key_len, '\0');
    return in.read(stored.data(), std::streamsize(key_len)) && stored == k;
}

bool PictureCache::has(const std::string& file, int width, int height) const {
    // The baked folder alone is enough for a lookup, even when the user's cache is off.
    if (!enabled() && baked_.empty()) return false;
    const std::string k = key(file, width, height);
    if (k.empty()) return false;
    for (const std::string* folder : {&folder_, &baked_})
        if (!folder->empty() && entry_matches(entry_path(*folder, k), k)) return true;
    return false;
}

SDL_Surface* PictureCache::load(const std::string& file, int width, int height, bool* opaque) const {
    if ((!enabled() && baked_.empty()) || width <= 0 || height <= 0 || uint32_t(width) > MAX_SIDE ||
        uint32_t(height) > MAX_SIDE)
        return nullptr;
    const std::string k = key(file, width, height);
    if (k.empty()) return nullptr;
    // A damaged entry in the user's folder does not end the search; the baked one is still tried.
    // The caller owns the surface returned.
    for (const std::string* folder : {&folder_, &baked_})
        if (!folder->empty())
            if (SDL_Surface* s = read_entry(entry_path(*folder, k), k, width, height, opaque)) return s;
    return nullptr;
}

// An entry: magic, key length and key, width, height, opaque flag, checksum,
// then the rows of pixels.
SDL_Surface* PictureCache::read_entry(const std::string& path, const std::string& k, int width, int height,
                                      bool* opaque) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    char magic[8];
    uint32_t key_len = 0, w = 0, h = 0;
    uint8_t flag = 0;
    uint64_t checksum = 0;
    if (!in.read(magic, 8) || std::memcmp(magic, MAGIC, 8) != 0) return nullptr;
    if (!in.read(reinterpret_cast<char*>(&key_len), 4) || key_len != k.size()) return nullptr;
    std::string stored(key_len, '\0');
    if (!in.read(stored.data(), std::streamsize(key_len)) || stored != k) return nullptr;
    if (!in.read(reinterpret_cast<char*>(&w), 4) || !in.read(reinterpret_cast<char*>(&h), 4) ||
        !in.read(reinterpret_cast<char*>(&flag), 1) || !in.read(reinterpret_cast<char*>(&checksum), 8))
        return nullptr;
    if (w != uint32_t(width) || h != uint32_t(height) || flag > 1) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    bool ok = true;
    // With no padding (pitch 2560 for width 640) one read fills the surface. Otherwise each row
    // goes to its own offset, as the file holds no padding.
    if (surf->pitch == width * 4) {
        ok = bool(in.read(static_cast<char*>(surf->pixels), std::streamsize(width) * 4 * height));
    } else {
        for (int y = 0; y < height && ok; ++y)
            ok = bool(in.read(static_cast<char*>(surf->pixels) + size_t(y) * size_t(surf->pitch),
                              std::streamsize(width) * 4));
    }
    // Nothing may follow the pixels, and they must be the ones stored.
    if (ok) ok = in.peek() == std::char_traits<char>::eof();
    PixelSummary sum;
    if (ok) sum = summarise_pixels(surf);
    // The checksum covers only the pixels, so the flag is compared with the opacity just computed,
    // which catches a damaged flag byte.
    if (!ok || sum.checksum != checksum || sum.opaque != (flag == 1)) {
        SDL_FreeSurface(surf);
        return nullptr;
    }
    // Written only on a hit; after a miss the caller's variable is unchanged.
    if (opaque) *opaque = sum.opaque;
    return surf;
}

void PictureCache::store(const std::string& file, int width, int height, SDL_Surface* surface) const {
    if (!enabled() || !rgba32(surface) || surface->w != width || surface->h != height) return;
    const std::string k = key(file, width, height);
    if (k.empty()) return;
    const PixelSummary sum = summarise_pixels(surface);
    std::error_code ec;
    // An error here is not examined: without the folder the file below cannot be opened, and the
    // stream check handles that.
    fs::create_directories(folder_, ec);
    // Threads and processes storing the same entry each write their own file.
    static std::atomic<unsigned> serial{0};
    const std::string path = entry_path(folder_, k);
    // The process id separates processes and the counter separates threads. The file sits beside
    // its target, so the rename stays within one file system.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(serial++);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        const uint32_t key_len = uint32_t(k.size()), w = uint32_t(width), h = uint32_t(height);
        const uint8_t flag = sum.opaque ? 1 : 0;
        out.write(MAGIC, 8);
        out.write(reinterpret_cast<const char*>(&key_len), 4);
        out.write(k.data(), std::streamsize(k.size()));
        out.write(reinterpret_cast<const char*>(&w), 4);
        out.write(reinterpret_cast<const char*>(&h), 4);
        out.write(reinterpret_cast<const char*>(&flag), 1);
        out.write(reinterpret_cast<const char*>(&sum.checksum), 8);
        const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
        for (int y = 0; y < height && out; ++y)
            out.write(static_cast<const char*>(surface->pixels) + size_t(y) * size_t(surface->pitch),
                      std::streamsize(width) * 4);
        if (locked) SDL_UnlockSurface(surface);
        // A failed open or write ends here: the partial file goes and an earlier entry under the
        // final name is left alone.
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return;
        }
    }
    // The stream was closed by the end of its block, so its buffer is written out before the entry
    // takes its final name. Readers see the old entry or the new one, not a half-written file.
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
}

}  // namespace rudoz
