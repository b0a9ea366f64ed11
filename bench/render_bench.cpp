// Drawing and text costs in a real window (run under Xvfb on a machine without
// a display): a frame of 1,000 sprites and 100 labels at 1920x1080, the layout
// of a 40-word rich-text paragraph, the demo scene's frames, and the time to the
// first frame against a bare SDL2 program.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/timer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rich_text_markup.hpp"
#include "game/core/game_setup.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/streets/level_scene.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

using namespace rudoz;

namespace {

constexpr int SIZE_1080P = 2;

double resident_mb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Per-iteration times in milliseconds into the mean, median and 95th percentile.
void report_times(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    state.counters["max_ms"] = ms.back();
}

int64_t count_nodes(const Node* n) {
    int64_t c = 1;
    for (size_t i = 0; i < n->child_count(); ++i) c += count_nodes(n->child(i));
    return c;
}

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_ThousandSpritesHundredLabels(benchmark::State& state) {
    SceneTree tree;
    WindowOptions wo;
    wo.size_index = SIZE_1080P;
    auto window = WindowFrontend::open(tree, wo);
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    auto scene = std::make_unique<Node2D>();
    const char* pictures[] = {"ui/key_normal", "ui/arrow_left_normal", "ui/close_normal", "notes/crumpled_paper",
                              "ui/checkbox_checked", "notes/note_piece_1", "ui/slider_grabber_normal", "notes/trash_normal"};
    for (int i = 0; i < 1000; ++i) {
        std::string name = "S";  // (not "S" + ...: GCC 12 warns wrongly about that in release)
        name += std::to_string(i);
        auto* s = scene->make_child<Sprite>(name);
        s->set_texture(pictures[i % 8]);
        s->set_position(Vector2{double((i * 37) % 1280), double((i * 53) % 720)});
        s->set_rotation(0.01 * (i % 30));
    }
    for (int i = 0; i < 100; ++i) {
        std::string name = "L";
        name += std::to_string(i);
        auto* l = scene->make_child<Label>(name);
        l->set_text(i % 2 ? "Thirteen yen buys nothing" : "十三日元买不到热的东西");
        l->set_font_size(20);
        l->set_position(Vector2{double((i % 5) * 250), double((i / 5) * 36)});
    }
    tree.change_scene_to(std::move(scene));
    window->draw_frame();  // pictures and text textures made once
    std::vector<double> times;
    for (auto _ : state) {
        auto t = Clock::now();
        window->draw_frame();
        times.push_back(ms_since(t));
    }
    report_times(state, times);
    state.SetLabel(window->window().renderer_name());
}
BENCHMARK(BM_ThousandSpritesHundredLabels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RichTextLayoutFortyWords(benchmark::State& state) {
    SceneTree tree;
    auto window = WindowFrontend::open(tree, WindowOptions{});
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    const std::string paragraph =
        "She counts the coins twice, [color=#FFBE11]thirteen yen[/color], and the machine hums at her like a "
        "hungry dog. [b]Nothing warm[/b] costs that little any more. The rain finds the hole in her hood again; "
        "[color=f0579c]the lamp flickers[/color] and a stranger steps around her without looking down.";
    for (auto _ : state) {
        RichText rt = parse_rich_text(paragraph);
        TextLayoutOptions o;
        o.font_size = 28;
        o.wrap_width = 1100;
        benchmark::DoNotOptimize(layout_text(rt.spans, o, font_metrics()));
    }
}
BENCHMARK(BM_RichTextLayoutFortyWords)->Unit(benchmark::kMicrosecond);

void BM_DemoFrame1080p(benchmark::State& state) {
    SceneTree tree;
    WindowOptions wo;
    wo.size_index = SIZE_1080P;
    auto window = WindowFrontend::open(tree, wo);
    if (!window || !tree.change_scene("dev/demo")) {
        state.SkipWithError("no window or no demo scene");
        return;
    }
    for (int i = 0; i < 30; ++i) {  // past the first loads
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
    }
    std::vector<double> times;
    for (auto _ : state) {
        auto t = Clock::now();
        window->poll_events();
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
        times.push_back(ms_since(t));
    }
    report_times(state, times);
    state.counters["rss_mb"] = resident_mb();
}
BENCHMARK(BM_DemoFrame1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor of a frame: clearing and presenting an empty frame, nothing drawn
// (the window's own draw_frame would leave such a frame out).
double bare_present(Window& w) {
    const auto t = Clock::now();
    w.begin_frame(Color{0, 0, 0, 1});
    w.present();
    return ms_since(t);
}

double p95_of(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
}

// Times `frame` (events, the tree's frame, drawing) once an iteration, with a
// bare present after every tenth, so the two are measured under the same load
// of a shared machine; neither's time or CPU counts for the other. The bare
// present paints over the game's picture, which the game then draws again
// whole: that redraw, the bench's doing, is made untimed before the next
// frame. Reports the frames' p95 against the bare present's, the process's
// CPU time a frame (the GL's own threads included), how many frames were
// drawn and how many of those only in part, with the p95 of the drawn ones
// alone (frames left out as unchanged cost next to nothing, and with few drawn
// the p95 of all frames is that of the cheaper drawn ones).
void measure_frames(benchmark::State& state, WindowFrontend& window, const std::function<void()>& frame) {
    for (int i = 0; i < 30; ++i) bare_present(window.window());  // the renderer warmed up
    std::vector<double> times, drawn, bare;
    const uint64_t drawn0 = window.frames_drawn(), part0 = window.frames_in_part();
    uint64_t restored = 0;
    double cpu_ms = 0;
    for (auto _ : state) {
        const uint64_t before = window.frames_drawn();
        const std::clock_t cpu = std::clock();
        const auto t = Clock::now();
        frame();
        times.push_back(ms_since(t));
        cpu_ms += 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;
        if (window.frames_drawn() != before) drawn.push_back(times.back());
        if (times.size() % 10 == 0) {
            state.PauseTiming();
            bare.push_back(bare_present(window.window()));
            window.draw_frame();
            ++restored;
            state.ResumeTiming();
        }
    }
    report_times(state, times);
    const double bare_p95 = p95_of(bare);
    state.counters["bare_p95_ms"] = bare_p95;
    state.counters["ratio_p95"] = bare_p95 > 0 ? p95_of(times) / bare_p95 : 0;
    state.counters["drawn_p95_ms"] = p95_of(drawn);
    state.counters["drawn_ratio_p95"] = bare_p95 > 0 ? p95_of(drawn) / bare_p95 : 0;
    state.counters["cpu_ms_per_frame"] = times.empty() ? 0 : cpu_ms / double(times.size());
    state.counters["frames_drawn"] = double(window.frames_drawn() - drawn0 - restored);
    state.counters["frames_in_part"] = double(window.frames_in_part() - part0);
    state.counters["rss_mb"] = resident_mb();
    state.SetLabel(window.window().renderer_name());
}

// The main menu at 1920x1080 with nothing but the title's flicker moving (the
// pointer away from the buttons).
void BM_MainMenuIdleAgainstBarePresent1080p(benchmark::State& state) {
    SceneTree tree;
    WindowOptions wo;
    wo.size_index = SIZE_1080P;
    auto window = WindowFrontend::open(tree, wo);
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "rudoz_menu_bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    GameServices services;
    services.data_dir = data;
    install_game(tree, std::move(services));
    if (!tree.change_scene("game/main_menu")) {
        state.SkipWithError("no main menu");
        return;
    }
    auto frame = [&] {
        window->poll_events();
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
    };
    for (int i = 0; i < 60; ++i) frame();  // pictures made, the menu settled
    measure_frames(state, *window, frame);
}
BENCHMARK(BM_MainMenuIdleAgainstBarePresent1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game's heaviest frame, the busiest street at 1920x1080 with the most
// passers-by, remarks, coins in flight and wind trails, against a bare present.
void BM_BusiestStreetAgainstEmptyFrame1080p(benchmark::State& state) {
    SceneTree tree;
    WindowOptions wo;
    wo.size_index = SIZE_1080P;
    auto window = WindowFrontend::open(tree, wo);
    if (!window) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "rudoz_street_bench";
    std::filesystem::create_directories(data);
    GameServices services;
    services.data_dir = data;
    Model& model = install_game(tree, std::move(services));
    model.globals().active = true;
    model.globals().new_game = false;
    model.globals().game_data.set("begging_box_available", true);

    if (!tree.change_scene("game/locations/busy")) {
        state.SkipWithError("no busy street");
        return;
    }
    tree.frame(SceneTree::FIXED_STEP);
    auto* street = dynamic_cast<LevelScene*>(tree.current_scene());
    if (!street) {
        state.SkipWithError("the busy street did not open");
        return;
    }
    if (auto* t = street->get_node_as<Timer>("DisruptTimer")) t->stop();  // no prompt pauses the street
    if (auto trails = tree.scenes().instance("game/effects/wind_trails")) street->add_child_node(std::move(trails));
    auto* remarks = street->get_node_as<BgDialogues>("BG_Dialogues");
    int frame = 0;
    auto busy_frame = [&] {
        // Keep the street at its fullest: a passer-by every 10 frames, coins in
        // flight every 4, the remarks topped up.
        if (frame % 10 == 0) street->create_walker();
        if (frame % 4 == 0) street->create_coin(frame % 8 ? 10 : 100);
        if (remarks && frame % 30 == 0) remarks->add_comment();
        ++frame;
        window->poll_events();
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
    };
    for (int i = 0; i < 240; ++i) busy_frame();  // pictures loaded, lanes full
    measure_frames(state, *window, busy_frame);
    state.counters["nodes"] = double(count_nodes(tree.root()));
}
BENCHMARK(BM_BusiestStreetAgainstEmptyFrame1080p)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// From process start to the first presented frame, in a fresh process each time
// (a process's first GL renderer costs far more than later ones): a bare SDL2
// program that clears and presents, against the game's window with the demo.
int first_frame_child(const std::string& what) {
    const auto start = Clock::now();
    if (what == "bare") {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!r) return 1;
        SDL_SetRenderDrawColor(r, 20, 18, 23, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    } else {
        SceneTree tree;
        auto window = WindowFrontend::open(tree, WindowOptions{});
        if (!window || !tree.change_scene("dev/demo")) return 1;
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
    }
    std::printf("%.3f\n", ms_since(start));
    std::fflush(stdout);
    std::_Exit(0);  // the time to the first frame is what is measured, not the teardown
}

void first_frame(benchmark::State& state, const char* what) {
    const std::string cmd = std::filesystem::read_symlink("/proc/self/exe").string() + " --first-frame-child " + what;
    std::vector<double> times;
    for (auto _ : state) {
        FILE* p = popen(cmd.c_str(), "r");
        double ms = -1;
        if (!p || std::fscanf(p, "%lf", &ms) != 1) ms = -1;
        if (p) pclose(p);
        if (ms < 0) {
            state.SkipWithError("the child could not open a window (run under xvfb-run)");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    report_times(state, times);
}
void BM_FirstFrameBareSdl(benchmark::State& state) { first_frame(state, "bare"); }
void BM_FirstFrameDemo(benchmark::State& state) { first_frame(state, "demo"); }
BENCHMARK(BM_FirstFrameBareSdl)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();
BENCHMARK(BM_FirstFrameDemo)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--first-frame-child") return first_frame_child(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
