// How long entering a play scene takes once its bodies and foods are drawn
// pictures: the vending machine (the girl's front and back bodies, a tray of 37
// foods, the HUD portrait) and a begging street (her animated begging body, a
// box of foods, the portrait), each against entering the main menu in the same
// process. Every run is a fresh process, first with an empty picture cache
// (cold: every SVG is rasterised) and then again with the cache it filled (warm).
// Run under xvfb-run: ./build/release/bench/play_art_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_frontend.hpp"
#include "game/core/game_setup.hpp"
#include "model/item_catalogue.hpp"

using namespace rudoz;

namespace {

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A heavily transformed form: among the largest drawings of the set.
constexpr const char* FORM = "rot5";

// A null child, as from a scene that could not be made, is skipped. The position is set before the
// node joins its parent, and only on canvas items, as a plain node has none.
void place(Node* parent, std::unique_ptr<Node> child, float x, float y) {
    if (!child) return;
    if (auto* item = dynamic_cast<CanvasItem*>(child.get())) item->set_position({x, y});
    parent->add_child(std::move(child));
}

std::unique_ptr<Node> sprite(const std::string& picture, float x, float y) {
    auto s = std::make_unique<Sprite>();
    s->set_texture(picture);
    s->set_position({x, y});
    return s;
}

// Puts together the pictures of the vending scene without its rules or controls, so the time
// measured is mostly that of the art.
std::unique_ptr<Node> vending_stand_in(SceneTree& tree) {
    auto root = std::make_unique<Node2D>();
    root->set_name("mainscene");
    root->add_child(sprite("menus/main_menu_bg", 640, 360));
    place(root.get(), tree.scenes().instance(std::string("game/character/back/") + FORM), 900, 700);
    place(root.get(), tree.scenes().instance(std::string("game/character/front/") + FORM), 200, 700);
    // Every fourth catalogue entry is taken, wrapping at ITEM_COUNT, and laid out ten to a row.
    // For id 23 the column is 3 and the row 2, which puts it at x 620, y 620.
    for (ItemId id = 0; id < 37; ++id)
        place(root.get(), tree.scenes().instance(item_scene_path(ItemId(id * 4 % ITEM_COUNT))), 500 + id % 10 * 40,
              560 + id / 10 * 30);
    root->add_child(sprite(std::string("ui/new_ui/hud/stats/avatar_icon/") + FORM, 60, 60));
    return root;
}

std::unique_ptr<Node> begging_stand_in(SceneTree& tree) {
    auto root = std::make_unique<Node2D>();
    root->set_name("main");
    root->add_child(sprite("menus/main_menu_bg", 640, 360));
    place(root.get(), tree.scenes().instance(std::string("game/character/level/") + FORM), 640, 700);
    // Counts back from the catalogue's end in steps of seven, the last pick being ITEM_COUNT - 64,
    // so the catalogue must hold at least 64 items.
    for (ItemId id = 0; id < 10; ++id)
        place(root.get(), tree.scenes().instance(item_scene_path(ItemId(ITEM_COUNT - 1 - id * 7))), 800 + id * 30, 650);
    root->add_child(sprite(std::string("ui/new_ui/hud/stats/avatar_icon/") + FORM, 60, 60));
    return root;
}

// The child's side of a run: enters the three scenes in one process and prints their times on one
// line for run_child to read.
int enter_child(const std::string& folder) {
    // Set before the tree and window are made, so that a cache folder looked up through this
    // variable lies inside the run's own folder.
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    SceneTree tree;
    textures().set_resource_paths(&tree.resources());
    auto window = WindowFrontend::open(tree, WindowOptions{});
    if (!window) return 1;
    GameServices services;
    services.data_dir = folder + "/data";
    install_game(tree, std::move(services));
    auto enter = [&](auto&& change) {
        const auto t = Clock::now();
        change();
        tree.frame(SceneTree::FIXED_STEP);
        window->draw_frame();
        return ms_since(t);
    };
    // The renderer's own first frame is paid before anything is timed.
    enter([&] { tree.change_scene_to(std::make_unique<Node2D>()); });
    const double menu = enter([&] { tree.change_scene("game/main_menu"); });
    const double vending = enter([&] { tree.change_scene_to(vending_stand_in(tree)); });
    const double begging = enter([&] { tree.change_scene_to(begging_stand_in(tree)); });
    std::printf("%.3f %.3f %.3f\n", menu, vending, begging);
    std::fflush(stdout);
    // _Exit runs no destructors and flushes no streams, so the times must be flushed before it.
    std::_Exit(0);
}

bool run_child(const std::string& folder, double out[3]) {
    // Starts this same executable again, so parent and child are always the same build.
    const std::string cmd = std::filesystem::read_symlink("/proc/self/exe").string() + " --enter-child " + folder;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    // Success is judged by the three numbers alone. A child that cannot open its window returns
    // before printing them, and the read fails.
    const bool ok = std::fscanf(p, "%lf %lf %lf", &out[0], &out[1], &out[2]) == 3;
    pclose(p);
    return ok;
}

// The times in cold and warm stand in the order the child prints them: menu, vending, begging.
// Dividing by the menu's time from the same child evens out the machine's speed: 30 ms against a
// menu of 20 ms gives 1.5.
void BM_EnterPlayScenesColdAndWarm(benchmark::State& state) {
    std::vector<double> cold_v, cold_b, warm_v, warm_b, menu_cold, menu_warm, vend_cold_ms, vend_warm_ms;
    for (auto _ : state) {
        // A new folder for each pass makes the first child start with an empty cache; the second
        // gets the same folder and finds it filled. mkdtemp writes the name into the array, so it
        // cannot be a string constant.
        char tmpl[] = "/tmp/rudoz_art_benchXXXXXX";
        const char* dir = mkdtemp(tmpl);
        double cold[3], warm[3];
        if (!dir || !run_child(dir, cold) || !run_child(dir, warm)) {
            state.SkipWithError("the child could not open a window (run under xvfb-run)");
            break;
        }
        std::filesystem::remove_all(dir);
        // The library wants seconds: 300 ms cold and 60 ms warm are reported as 0.36. Only the
        // vending scene counts here; the others appear in the counters.
        state.SetIterationTime((cold[1] + warm[1]) / 1000.0);
        menu_cold.push_back(cold[0]);
        menu_warm.push_back(warm[0]);
        cold_v.push_back(cold[1] / cold[0]);
        cold_b.push_back(cold[2] / cold[0]);
        warm_v.push_back(warm[1] / warm[0]);
        warm_b.push_back(warm[2] / warm[0]);
        vend_cold_ms.push_back(cold[1]);
        vend_warm_ms.push_back(warm[1]);
    }
    // Takes a copy, so sorting leaves the caller's order alone. Five values give the one at index
    // 2, an even count gives the upper of the middle two, and an empty list, left when the first
    // pass is skipped, gives 0.
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["menu_cold_ms"] = median(menu_cold);
    state.counters["menu_warm_ms"] = median(menu_warm);
    state.counters["vending_cold_ms"] = median(vend_cold_ms);
    state.counters["vending_warm_ms"] = median(vend_warm_ms);
    state.counters["vending_cold_x_menu"] = median(cold_v);
    state.counters["vending_warm_x_menu"] = median(warm_v);
    state.counters["begging_cold_x_menu"] = median(cold_b);
    state.counters["begging_warm_x_menu"] = median(warm_b);
}
// Manual time makes the library use SetIterationTime, leaving out process start-up and the
// clearing of folders.
BENCHMARK(BM_EnterPlayScenesColdAndWarm)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    // Checked before the library sees the arguments, since a child must only enter the scenes and
    // never start the benchmark, which would launch children of its own.
    if (argc == 3 && std::string(argv[1]) == "--enter-child") return enter_child(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
