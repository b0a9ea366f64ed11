// `bake_pictures FOLDER`: run by the build, it rasterises the pictures of the
// boot's and the main menu's first frames at every window size's scale into
// FOLDER, the build's read-only picture cache (PictureCache::baked_folder), so
// a first start shows its first frames without rasterising anything.
//
// The scenes are played headless for a few frames with a loader that only
// notes which pictures their frames draw; those are then rasterised side by
// side, each at every scale.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/render/draw_list.hpp"
#include "engine/render/frame_record.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_textures.hpp"
#include "engine/sdl/sdl_window.hpp"
#include "game/core/game_setup.hpp"
#include "game/menus/main_menu.hpp"
#include "game/shell/intro_scene.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

namespace {

// Frames played of each scene: its first ones, as the window shows them.
constexpr int FRAMES_PER_SCENE = 3;

class NotingLoader : public TextureLoader {
public:
    std::vector<PictureFile> files;
    std::shared_ptr<void> upload(const std::string& file, Vector2 logical_size) override {
        if (seen_.insert(file).second) files.push_back({file, logical_size});
        return std::make_shared<int>(0);
    }
    std::shared_ptr<const Image> decode(const std::string&, Vector2) override { return nullptr; }
    std::shared_ptr<void> upload_image(const Image&) override { return nullptr; }

private:
    std::set<std::string> seen_;
};

// The raster scales of the window sizes (never below 1, as the window's loader).
std::vector<float> window_scales() {
    std::vector<float> out;
    for (const WindowSize& size : WINDOW_SIZES) {
        const float s = std::max(1.0f, std::min(float(size.width) / float(Canvas::LOGICAL_SIZE.x),
                                                float(size.height) / float(Canvas::LOGICAL_SIZE.y)));
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake_pictures FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const fs::path data = fs::temp_directory_path() / ("rudoz_bake_" + std::to_string(::getpid()));
    auto noting = std::make_shared<NotingLoader>();
    {
        SceneTree tree;
        textures().set_resource_paths(&tree.resources());
        textures().set_loader(noting);
        GameServices services;
        services.data_dir = data;
        install_game(tree, std::move(services));
        for (const char* scene : {IntroScene::SCENE, MainMenu::SCENE}) {
            if (!tree.change_scene(scene)) {
                std::fprintf(stderr, "bake_pictures: no scene %s\n", scene);
                return 1;
            }
            for (int i = 0; i < FRAMES_PER_SCENE; ++i) {
                tree.frame(SceneTree::FIXED_STEP);
                FrameRecord frame;
                draw_tree(frame, tree.root());
                textures().load(frame.pending_textures());
            }
        }
        textures().set_loader(nullptr);
        textures().set_resource_paths(nullptr);
    }
    std::error_code ec;
    fs::remove_all(data, ec);

    struct Job {
        TextureLoader::PictureFile file;
        float scale;
    };
    std::vector<Job> jobs;
    for (const auto& f : noting->files)
        if (f.file.ends_with(".svg"))
            for (float s : window_scales()) jobs.push_back({f, s});
    const PictureCache cache(folder);
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    auto work = [&] {
        for (size_t n; (n = next++) < jobs.size();) {
            std::string error;
            SDL_Surface* s = SdlTextureLoader::load_surface(jobs[n].file.file, jobs[n].file.logical_size,
                                                            jobs[n].scale, &cache, error);
            if (!s) {
                std::fprintf(stderr, "bake_pictures: %s\n", error.c_str());
                ++failed;
            }
            SDL_FreeSurface(s);
        }
    };
    // SDL's own threads: SDL frees what a thread's error messages took when it ends.
    auto run = [](void* fn) {
        (*static_cast<decltype(work)*>(fn))();
        return 0;
    };
    std::vector<SDL_Thread*> threads;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 1; t < count; ++t)
        if (SDL_Thread* th = SDL_CreateThread(run, "bake", &work)) threads.push_back(th);
    work();
    for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
    std::printf("bake_pictures: %zu pictures at %zu scales into %s\n", noting->files.size(), window_scales().size(),
                folder.c_str());
    return failed ? 1 : 0;
}
