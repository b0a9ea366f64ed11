// Writing and reading the save record of a long game (200 inventory item records,
// 30 foods digesting with their pictures, 100 notes) in a temporary data folder.
// Targets in release: write with fsync under 10 ms, read under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage.hpp"
#include "engine/value_file.hpp"
#include "model/item_catalogue.hpp"
#include "model/save.hpp"
#include "tests/model/headless.hpp"
#include "tests/support/long_game_record.hpp"

namespace {

using rudoz::Storage;

// The process id in the name keeps two runs of the bench apart. Two TempFolder objects in one
// process share the same path, so their lives must not overlap: the first to end would remove the
// other's files.
struct TempFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("rudoz-save-bench-" + std::to_string(::getpid()));
    TempFolder() { std::filesystem::create_directories(path); }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

void BM_WriteSaveWithFsync(benchmark::State& state) {
    TempFolder tmp;
    Storage storage(tmp.path);
    rudoz::Variant record = rudoz::test_support::long_game_record();
    size_t bytes = 0;
    // The record is built above, so each iteration times the encoding and the write together;
    // BM_EncodeOnly gives the encoding's share.
    for (auto _ : state) {
        auto text = rudoz::write_value_file(record);
        if (!text || !storage.write_atomic("wdata.dat", *text)) state.SkipWithError("write failed");
        bytes = text ? text->size() : 0;
    }
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_WriteSaveWithFsync)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    TempFolder tmp;
    Storage storage(tmp.path);
    // One write before the timed loop puts a file there to read.
    storage.write_atomic("wdata.dat", *rudoz::write_value_file(rudoz::test_support::long_game_record()));
    for (auto _ : state) {
        auto file = storage.read("wdata.dat");
        auto value = rudoz::read_value_file(file.bytes);
        if (!value.value) state.SkipWithError("read failed");
        // Keeps the parsed result in use, so the compiler cannot drop the work that builds it.
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMillisecond);

void BM_EncodeOnly(benchmark::State& state) {
    rudoz::Variant record = rudoz::test_support::long_game_record();
    for (auto _ : state) benchmark::DoNotOptimize(rudoz::write_value_file(record));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

// The same through the save service, over a running set of rules singletons.
struct LongGame {
    rudoz::model_test::Headless h;
    TempFolder tmp;
    // Takes the model and the folder's path, so h and tmp must stay declared above it; members are
    // built in that order and destroyed in reverse, the save first.
    rudoz::Save save{h.model, Storage(tmp.path)};
    LongGame() {
        save.save_name = "wdata";
        h.start_game();
        auto codes = rudoz::Vender::pricelist();
        // The modulo starts the price list over when it runs out: with 50 codes, item 53 takes
        // code 3. It needs a list that is not empty.
        for (int i = 0; i < 200; ++i)
            h.globals.game_data.edit("inventory").edit_arr().push_back(
                h.vender.get_new_item(rudoz::item_code(codes[size_t(i) % codes.size()])));
        // Steps of five spread the foods over the list: with 12 codes, i = 3 takes code 15 % 12 =
        // 3.
        for (int i = 0; i < 30; ++i) {
            std::string code(rudoz::item_code(codes[size_t(i * 5) % codes.size()]));
            h.digest.add_queue(h.digest.make_entry(code, rudoz::ResourceRef{"items/" + code}));
        }
        for (int i = 0; i < 100; ++i)
            h.progression.new_note("note" + std::to_string(i), "Note " + std::to_string(i) + ": the cup was empty again.");
    }
};

void BM_UpdateSaveLongGame(benchmark::State& state) {
    LongGame game;
    for (auto _ : state)
        if (!game.save.update_save()) state.SkipWithError("update_save failed");
}
BENCHMARK(BM_UpdateSaveLongGame)->Unit(benchmark::kMillisecond);

void BM_ContinueSaveLongGame(benchmark::State& state) {
    LongGame game;
    // Writes the save once, untimed, for continue_save to load in the loop.
    game.save.update_save();
    for (auto _ : state)
        if (!game.save.continue_save()) state.SkipWithError("continue_save failed");
}
BENCHMARK(BM_ContinueSaveLongGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
