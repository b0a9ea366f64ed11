// The `rudoz` executable: reads the command line, makes the scene tree, opens
// the first scene and runs the frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/settings_sink.hpp"
#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/main_loop.hpp"
#include "engine/net/http_client.hpp"
#include "engine/render/texture.hpp"
#include "engine/resource_paths.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "game/core/game_setup.hpp"
#include "game/shell/intro_scene.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace {
// Every run opens with the boot scene.
constexpr const char* DEFAULT_SCENE = rudoz::IntroScene::SCENE;
}  // namespace

int main(int argc, char** argv) {
    using namespace rudoz;
    const std::vector<std::string> args(argv + 1, argv + argc);
    OptionsResult parsed = parse_options(args);
    if (!parsed.options) {
        std::fprintf(stderr, "rudoz: %s\n%s", parsed.error.c_str(), usage_text().c_str());
        return 2;
    }
    const Options& opts = *parsed.options;
    if (opts.help) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }

    LoopSettings loop;
    loop.fake_clock = opts.headless;
    loop.max_frames = opts.frames;
    loop.max_seconds = opts.seconds;
    // Made before the tree, so it outlives every node that plays through it.
    std::unique_ptr<AudioOut> audio = opts.headless ? std::make_unique<SilentAudioOut>() : make_sdl_audio_out();
    SceneTree tree;
    // Pictures are found through the tree's asset roots (content packs included), window or not.
    textures().set_resource_paths(&tree.resources());
    // The window comes first: pictures are loaded for it as the scene is made.
    std::unique_ptr<WindowFrontend> window;
    if (!opts.headless) {
        window = WindowFrontend::open(tree, WindowOptions{});
        if (!window) return 1;
        loop.before_frame = [&] { window->poll_events(); };
        loop.after_frame = [&] { window->draw_frame(); };
    } else if (!opts.screenshot.empty()) {
        log_warning("rudoz: --screenshot needs a window; none is taken headless");
    }
    AppSettingsSink sink(window ? &window->window() : nullptr, audio.get());
    GameServices services;
    if (!opts.headless) services.http = make_curl_http_client();
    services.audio = audio.get();
    services.settings_sink = &sink;
    services.data_dir = opts.data_dir;
    Model& model = install_game(tree, std::move(services));
    if (!opts.lang.empty()) {
        if (Translate::is_language(opts.lang)) {
            model.globals().language = opts.lang;
            Translate::init_refs(model);
            Translate::init_progression(model);
        } else {
            log_warning("rudoz: unknown language code " + opts.lang + "; starting in English");
        }
    }
    const std::string scene = opts.scene.empty() ? DEFAULT_SCENE : opts.scene;
    if (!tree.change_scene(scene)) return 1;

    const int code = run_main_loop(tree, loop);
    if (window && !opts.screenshot.empty()) {
        // The last frame once more, kept this time.
        if (!window->draw_and_save(opts.screenshot)) return 1;
        log_info("screenshot " + opts.screenshot + " saved!");
    }
    window.reset();
    textures().set_resource_paths(nullptr);
    if (opts.headless) {
        const Node* last = tree.current_scene();
        log_info("rudoz: " + std::to_string(tree.frame_count()) + " frames run headless, ending in the scene " +
                 (last ? last->name() : std::string("(none)")) + ", with the game's files from " +
                 ResourcePaths::game_root().string());
    }
    return code;
}
