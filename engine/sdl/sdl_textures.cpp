/*
 * Turns picture files and in-memory images into SDL textures, or into plain pixels. Files are read
 * through load_surface, which picks the pixel size of an SVG, tries the picture cache and stores
 * what it had to rasterise. upload_many runs it on several threads, then makes the textures on the
 * calling thread; warm runs it on detached threads just to fill the cache. Textures leave through
 * wrap, whose deleter checks the renderer's life token.
 */
#include "engine/sdl/sdl_textures.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/log.hpp"

namespace rudoz {

namespace {
// Pictures are made on at most this many threads at once (the main one included).
constexpr unsigned MAX_PICTURE_THREADS = 8;

// Takes over `surf`: hands it back when already RGBA32, otherwise frees it after converting. Null
// input or a failed conversion gives null.
SDL_Surface* as_rgba32(SDL_Surface* surf) {
    if (!surf || surf->format->format == SDL_PIXELFORMAT_RGBA32) return surf;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    return rgba;
}
}  // namespace

SDL_Surface* SdlTextureLoader::load_surface(const std::string& file, Vector2 logical_size, float scale,
                                            const PictureCache* cache, std::string& error, bool* opaque) {
    SDL_Surface* surf = nullptr;
    if (file.ends_with(".svg")) {
        // Rounded to the nearest pixel and kept at 1 or more: 50 units at scale 1.25 give
        // lround(62.5) = 63, and 0 units give 1. warm() repeats this sum to ask the cache about
        // the same size, so the two must change together.
        const int w = std::max(1, int(std::lround(logical_size.x * scale)));
        const int h = std::max(1, int(std::lround(logical_size.y * scale)));
        // A hit returns before the pixel scan at the end, so `opaque` is passed on to the cache.
        if (cache && (surf = cache->load(file, w, h, opaque))) return surf;
        if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
            surf = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
        }
        surf = as_rgba32(surf);
        if (surf && cache) cache->store(file, w, h, surf);
    } else {
        surf = as_rgba32(IMG_Load(file.c_str()));
    }
    if (!surf) {
        // SDL keeps its last error per thread, so the text is copied here, on the thread that
        // failed, for upload_many to log later.
        error = "cannot read picture " + file + ": " + IMG_GetError();
        return nullptr;
    }
    if (opaque) *opaque = summarise_pixels(surf).opaque;
    return surf;
}

std::shared_ptr<void> SdlTextureLoader::wrap(SDL_Texture* tex, bool is_opaque) {
    if (!tex) return nullptr;
    // Opaque pictures (backgrounds) are drawn without blending, which costs
    // much less on a software GL.
    SDL_SetTextureBlendMode(tex, is_opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Destroying the renderer already frees its textures, so once the token has expired the
    // deleter leaves the pointer alone. Whether the token exists counts, not the bool inside it.
    std::weak_ptr<bool> alive = alive_;
    return std::shared_ptr<void>(tex, [alive](void* p) {
        if (alive.lock()) SDL_DestroyTexture(static_cast<SDL_Texture*>(p));
    });
}

std::shared_ptr<void> SdlTextureLoader::upload(const std::string& file, Vector2 logical_size) {
    return upload_many({PictureFile{file, logical_size}}).front();
}

std::vector<std::shared_ptr<void>> SdlTextureLoader::upload_many(const std::vector<PictureFile>& files) {
    struct Made {
        SDL_Surface* surface = nullptr;
        bool opaque = false;
        std::string error;
    };
    std::vector<Made> made(files.size());
    // The largest first, so the longest rasterising starts at once.
    std::vector<size_t> order(files.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return files[a].logical_size.x * files[a].logical_size.y > files[b].logical_size.x * files[b].logical_size.y;
    });
    std::atomic<size_t> next{0};
    auto work = [&] {
        // next++ gives each turn to one thread, so no two write the same slot of `made`. Areas of
        // 100, 400 and 200 give the order 1, 2, 0.
        for (size_t n; (n = next++) < order.size();) {
            Made& m = made[order[n]];
            const PictureFile& f = files[order[n]];
            m.surface = load_surface(f.file, f.logical_size, raster_scale_, &cache_, m.error, &m.opaque);
        }
    };
    // hardware_concurrency() may answer 0, hence the floor of 1. Three files on 16 cores give 3
    // threads: two helpers and the caller.
    const unsigned threads =
        unsigned(std::min<size_t>({files.size(), MAX_PICTURE_THREADS, std::max(1u, std::thread::hardware_concurrency())}));
    // SDL's own threads: SDL frees what a thread's error messages took when it ends.
    auto run = [](void* fn) {
        (*static_cast<decltype(work)*>(fn))();
        return 0;
    };
    std::vector<SDL_Thread*> helpers;
    for (unsigned t = 1; t < threads; ++t)
        if (SDL_Thread* th = SDL_CreateThread(run, "pictures", &work)) helpers.push_back(th);
    work();
    // Helpers use `work` and the locals it captures by reference, so they must end before the
    // results are read.
    for (SDL_Thread* t : helpers) SDL_WaitThread(t, nullptr);

    std::vector<std::shared_ptr<void>> out;
    out.reserve(files.size());
    for (Made& m : made) {
        // A failed picture still takes its place as null, which keeps the results lined up with
        // `files`; upload() relies on that.
        if (!m.surface) {
            log_error(m.error);
            out.push_back(nullptr);
            continue;
        }
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, m.surface);
        SDL_FreeSurface(m.surface);
        out.push_back(wrap(tex, m.opaque));
    }
    return out;
}

void SdlTextureLoader::warm(const std::vector<PictureFile>& files) {
    if (!cache_.enabled()) return;
    struct Job {
        PictureCache cache;
        float scale;
        std::vector<PictureFile> files;
        std::atomic<size_t> next{0};
        Job(PictureCache c, float s, std::vector<PictureFile> f) : cache(std::move(c)), scale(s), files(std::move(f)) {}
    };
    std::vector<PictureFile> svgs;
    for (const PictureFile& f : files)
        if (f.file.ends_with(".svg")) svgs.push_back(f);
    if (svgs.empty()) return;
    // The job owns its cache object, scale and list, because detached threads may outlive this
    // call and the loader. The last holder to finish frees it.
    auto job = std::make_shared<Job>(cache_, raster_scale_, std::move(svgs));
    // The largest first: they take longest and are the likeliest to be wanted.
    std::stable_sort(job->files.begin(), job->files.end(), [](const PictureFile& a, const PictureFile& b) {
        return a.logical_size.x * a.logical_size.y > b.logical_size.x * b.logical_size.y;
    });
    // A few threads, leaving the rest of the machine to the frames being drawn.
    const unsigned hw = std::max(2u, std::thread::hardware_concurrency());
    // Half the cores, at most 4: 6 cores and 10 files give 3 threads.
    const unsigned threads = unsigned(std::min<size_t>({job->files.size(), size_t(hw / 2), 4}));
    struct Worker {
        std::shared_ptr<Job> job;
        static int run(void* self) {
            std::unique_ptr<Worker> w(static_cast<Worker*>(self));
            Job& job = *w->job;
            for (size_t n; (n = job.next++) < job.files.size();) {
                const PictureFile& f = job.files[n];
                const int width = std::max(1, int(std::lround(f.logical_size.x * job.scale)));
                const int height = std::max(1, int(std::lround(f.logical_size.y * job.scale)));
                if (job.cache.has(f.file, width, height)) continue;
                std::string error;
                if (SDL_Surface* s = load_surface(f.file, f.logical_size, job.scale, &job.cache, error))
                    SDL_FreeSurface(s);
            }
            return 0;
        }
    };
    for (unsigned t = 0; t < threads; ++t) {
        // Detached: a thread still rasterising as the game quits only leaves
        // an unfinished temporary file, which the cache never reads.
        auto* w = new Worker{job};
        // A started thread owns `w` and frees it in run(); if none starts, it is freed here.
        if (SDL_Thread* th = SDL_CreateThread(&Worker::run, "warm pictures", w)) SDL_DetachThread(th);
        else delete w;
    }
}

std::shared_ptr<const Image> SdlTextureLoader::decode(const std::string& file, Vector2 logical_size) {
    std::string error;
    SDL_Surface* rgba = load_surface(file, logical_size, 1.0f, &cache_, error);
    if (!rgba) {
        log_error(error);
        return nullptr;
    }
    auto img = std::make_shared<Image>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, since a surface's pitch may exceed width * 4 bytes while the rows of
    // `img` are packed tightly.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img->rgba[size_t(y) * size_t(rgba->w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::shared_ptr<void> SdlTextureLoader::upload_image(const Image& image) {
    if (image.empty()) return nullptr;
    // The surface borrows the image's memory, so `image` must stay alive until the texture is
    // made; freeing the surface leaves those pixels alone.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    return wrap(tex, false);
}

}  // namespace rudoz
