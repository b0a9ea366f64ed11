// Engine hot paths: emitting a signal, one frame of a busy tree, loading a scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"

using namespace rudoz;

namespace {

// Four handlers hang on one receiver, so each emit makes four calls and adds 4 to sum.
void BM_SignalEmit(benchmark::State& state) {
    Signal<int> sig;
    Node receiver;
    int64_t sum = 0;
    for (int i = 0; i < 4; ++i) sig.connect(&receiver, [&sum](int v) { sum += v; });
    for (auto _ : state) {
        sig.emit(1);
        // Makes the sum count as used, so the optimiser cannot drop the handlers' work.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SignalEmit);

// 2,000 canvas nodes in small groups (a street of walkers, foods and labels),
// a few timers, and 200 tweens running on them.
void BM_FrameOfABusyTree(benchmark::State& state) {
    SceneTree tree;
    auto scene = std::make_unique<Node2D>("street");
    std::vector<Node2D*> leaves;
    int made = 1;
    // made starts at 1 for the scene's root and counts groups as well as leaves. A full group adds
    // ten nodes; after 199 of them made is 1,991, so the last group gets only eight leaves. That
    // gives 200 groups, 1,799 leaves and 2,000 nodes.
    for (int g = 0; made < 2000; ++g) {
        auto* group = scene->make_child<Node2D>("group" + std::to_string(g));
        ++made;
        for (int i = 0; i < 9 && made < 2000; ++i, ++made) leaves.push_back(group->make_child<Node2D>("item"));
    }
    // Ownership moves to the tree, but the nodes stay where they are, so the pointers in leaves
    // remain good.
    tree.change_scene_to(std::move(scene));
    for (int i = 0; i < 200; ++i) {
        // A step of seven spreads the tweens over the groups. The highest index is 199 * 7 = 1393,
        // below the leaf count, so no node is picked twice.
        Node2D* n = leaves[size_t(i) * 7 % leaves.size()];
        auto tw = n->create_tween();
        // The huge duration keeps the tweens from finishing during the run, so every timed frame
        // has the same work.
        tw->tween_property(n, "position", Variant::array({640.0, 360.0}), 1e9).trans(Trans::Sine);
        tw->parallel().tween_property(n, "modulate:a", 0.0, 1e9);
    }
    for (auto _ : state) tree.frame(SceneTree::FIXED_STEP);
    // Reported so that a reader can see the tweens were still running at the end.
    state.counters["tweens"] = double(tree.running_tween_count());
}
BENCHMARK(BM_FrameOfABusyTree)->Unit(benchmark::kMillisecond);

// Builds 50 rows of nine cells, which with the root and the closing timer makes 502 nodes. Commas
// go before every element but the first, as JSON allows none at the end.
std::string five_hundred_node_scene() {
    std::string s = R"({"root": {"type": "Node2D", "name": "gallery", "children": [)";
    for (int row = 0; row < 50; ++row) {
        if (row) s += ",";
        s += R"({"type": "Node2D", "name": "row)" + std::to_string(row) + R"(", "props": {"position": [0, )" +
             std::to_string(row * 40) + R"(]}, "children": [)";
        for (int i = 0; i < 9; ++i) {
            if (i) s += ",";
            s += R"({"type": "Node2D", "name": "cell)" + std::to_string(i) + R"(", "groups": ["cells"], "props": {)" +
                 R"("position": [)" + std::to_string(i * 120) + R"(, 0], "modulate": "#191919e0", "visible": true}})";
        }
        s += "]}";
    }
    s += R"(, {"type": "Timer", "name": "Tick", "props": {"wait_time": 1.0}}]}})";
    return s;
}

void BM_LoadSceneFile500Nodes(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "rudoz-engine-bench";
    std::filesystem::create_directories(dir / "scenes" / "bench");
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the loop reads it.
    std::ofstream(dir / "scenes" / "bench" / "gallery.json") << five_hundred_node_scene();
    SceneTree tree;
    tree.resources().set_base_root(dir);
    for (auto _ : state) {
        tree.scenes().clear_cache();  // read and parse the file every time
        auto n = tree.scenes().instance("bench/gallery");
        benchmark::DoNotOptimize(n.get());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadSceneFile500Nodes)->Unit(benchmark::kMillisecond);

// The same scene without clearing the cache between passes; the difference from the benchmark
// above shows what reading and parsing cost. Both also time the freeing of the instance, since n
// dies within the loop.
void BM_InstanceCachedScene500Nodes(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "rudoz-engine-bench-cached";
    std::filesystem::create_directories(dir / "scenes" / "bench");
    std::ofstream(dir / "scenes" / "bench" / "gallery.json") << five_hundred_node_scene();
    SceneTree tree;
    tree.resources().set_base_root(dir);
    for (auto _ : state) {
        auto n = tree.scenes().instance("bench/gallery");
        benchmark::DoNotOptimize(n.get());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstanceCachedScene500Nodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
