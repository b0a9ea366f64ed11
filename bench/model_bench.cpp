// Speed of the rules model: a whole game day headless, and paying from a wallet.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/scene_tree.hpp"
#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

using namespace rudoz;

namespace {

// A running game past the tutorial, on a busy street, with a few items held.
struct BenchGame {
    SceneTree tree;
    Model& model = Model::install(tree);

    BenchGame() {
        Globals& g = model.globals();
        model.vender().update_list();
        g.active = true;
        g.new_game = false;
        tree.change_scene_to(std::make_unique<Node>("mall"));
        Array& inv = g.game_data.edit("inventory").edit_arr();
        for (const char* code : {"ramen", "bottledfetus", "banana", "crumpledpaper", "pepc"})
            inv.push_back(model.vender().get_new_item(code));
        model.transform().update_health_levels("fivethousandappleseeds");
        model.transform().get_active_form_key();
    }

    // Keeps ten foods digesting.
    void top_up_stomach() {
        static constexpr std::array<const char*, 10> FOODS = {"fivethousandappleseeds",
                                                              "tenthousandappleseeds",
                                                              "fiftythousandappleseeds",
                                                              "hundredthousandappleseeds",
                                                              "thousandappleseeds",
                                                              "alieninsectegg",
                                                              "maggotmeatloaf",
                                                              "truffle",
                                                              "volcanoview",
                                                              "belgianwaffle"};
        Digest& d = model.digest();
        size_t next = d.queue_data().size();
        while (d.queue_data().size() < 10) d.add_queue(d.make_entry(FOODS[next++ % FOODS.size()]));
    }

    // Keeps the benchmark game in its first month, so that days stay alike.
    void rewind_month() {
        Progression& p = model.progression();
        if (p.DAY < 30) return;
        p.DAY = 1;
        p.notes = p.reset_notes();
    }
};

// One day of 240 one-second ticks, each timer handler called as its timer
// would fire: the day tick (the daily events at its end), the drift every
// third second, the difficulty curve, play time, the meters and every food.
void BM_GameDay(benchmark::State& state) {
    BenchGame game;
    Progression& p = game.model.progression();
    Digest& d = game.model.digest();
    std::vector<QueueTimer*> timers;
    for (auto _ : state) {
        game.rewind_month();
        game.top_up_stomach();
        timers = d.queue_timers();
        const int64_t day = p.DAY;
        for (int second = 1; second <= 240; ++second) {
            p._on_day_timer_timeout();
            if (second % 3 == 0) p.drift_step();
            p._on_timer_timeout();
            p._on_static_timer_timeout();
            d._on_global_timer_timeout();
            for (QueueTimer* t : timers)
                if (!t->is_queued_for_deletion()) t->_on_timeout();
        }
        game.tree.frame(0.0);  // frees the timers of finished foods
        if (p.DAY != day + 1) state.SkipWithError("the day did not change");
        benchmark::DoNotOptimize(d.data.hunger_val);
    }
    state.counters["days_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameDay);

// The same day driven through the scene tree with one-second frames of the
// fake clock, so the engine's timer nodes fire the handlers.
void BM_GameDayOnTheClock(benchmark::State& state) {
    BenchGame game;
    Progression& p = game.model.progression();
    for (auto _ : state) {
        game.rewind_month();
        game.top_up_stomach();
        for (int second = 0; second < 240; ++second) game.tree.frame(1.0);
        benchmark::DoNotOptimize(p.DAY_VAL);
    }
    state.counters["days_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameDayOnTheClock);

// Paying an amount from a full wallet (every denomination ten times), change included.
void BM_PayAmount(benchmark::State& state) {
    BenchGame game;
    Globals& g = game.model.globals();
    Dictionary full = g.get_coin_list();
    for (auto& [denom, count] : full) count = Variant(int64_t(10));
    const int64_t amount = state.range(0);
    for (auto _ : state) {
        g.game_data.set("wallet", Variant(full));
        g.reduct_wallet(amount);
        benchmark::DoNotOptimize(g.game_data["wallet"]);
    }
}
BENCHMARK(BM_PayAmount)->Arg(30)->Arg(777)->Arg(12345);

}  // namespace

BENCHMARK_MAIN();
