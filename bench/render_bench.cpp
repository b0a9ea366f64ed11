// Drawing and text costs in a real window (run under Xvfb on a machine without
// a display): a frame of 1,000 sprites and 100 labels at 1920x1080, the layout
// of a 40-word rich-text paragraph, the demo scene's frames, and the time to the
// first frame against a bare SDL2 program.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rich_text_markup.hpp"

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
