// Foods moved between the inventory (save file) and the home storage
// (settings file) or a street's box, through real files; a crash between the
// two writes of a move never loses the food.
#include "model/home_storage.hpp"

#include <gtest/gtest.h>

#include "engine/storage.hpp"
#include "headless.hpp"
#include "model/save.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;

namespace {

// One run of the game over a data folder: singletons, save service, settings.
struct GameRun {
    explicit GameRun(const std::filesystem::path& dir) : save(Save::install(h.tree, Storage(dir))) {
        save.save_name = "wdata";
        save.install_settings(h.globals, nullptr);
        h.start_game();
    }
    model_test::Headless h;
    Save& save;
    Variant& inventory() { return h.globals.game_data.edit("inventory"); }
    Variant& kept() { return home_storage::storage(h.globals); }
    // What the files say, read by a fresh run (as after a restart).
    static std::pair<size_t, size_t> on_disk(const std::filesystem::path& dir, const Variant& record) {
        GameRun after(dir);
        EXPECT_TRUE(after.save.continue_save());
        auto count = [&](const Variant& list) {
            size_t n = 0;
            for (const Variant& r : list.arr()) n += r == record;
            return n;
        };
        return {count(after.inventory()), count(after.kept())};
    }
};

// Fails the n-th atomic write from now on (1 = the next one).
struct FailWrite {
    explicit FailWrite(int n) {
        Storage::set_write_hook([n, seen = 0](Storage::WriteStep s) mutable {
            if (s != Storage::WriteStep::BeforeRename) return true;
            return ++seen != n;
        });
    }
    ~FailWrite() { Storage::set_write_hook(nullptr); }
};

TEST(HomeStorage, StoreThenRetrieveRoundTripsThroughTheFiles) {
    TempDir tmp;
    Variant banana;
    {
        GameRun run(tmp.path());
        banana = run.h.vender.get_new_item("banana");
        for (int i = 0; i < 3; ++i) run.inventory().edit_arr().push_back(banana);
        ASSERT_TRUE(run.save.update_save());
        ASSERT_TRUE(home_storage::store(run.h.globals, run.save, banana));
        EXPECT_EQ(run.inventory().size(), 2u);
        EXPECT_EQ(run.kept().size(), 1u);
    }
    EXPECT_EQ(GameRun::on_disk(tmp.path(), banana), std::make_pair(size_t(2), size_t(1)));
    {
        // A new game keeps the home storage.
        GameRun run(tmp.path());
        ASSERT_TRUE(run.save.update_save(true));
        EXPECT_EQ(run.inventory().size(), 0u);
        ASSERT_EQ(run.kept().size(), 1u);
        ASSERT_TRUE(home_storage::retrieve(run.h.globals, run.save, banana));
        EXPECT_FALSE(home_storage::retrieve(run.h.globals, run.save, banana));  // nothing left to take
    }
    EXPECT_EQ(GameRun::on_disk(tmp.path(), banana), std::make_pair(size_t(1), size_t(0)));
}

TEST(HomeStorage, ACrashBetweenTheWritesNeverLosesTheFood) {
    TempDir tmp;
    Variant ramen;
    {
        GameRun run(tmp.path());
        ramen = run.h.vender.get_new_item("ramen");
        run.inventory().edit_arr().push_back(ramen);
        ASSERT_TRUE(run.save.update_save());
        FailWrite second(2);  // the settings file is written, the save is not
        home_storage::store(run.h.globals, run.save, ramen);
    }
    auto [in_save, in_storage] = GameRun::on_disk(tmp.path(), ramen);
    EXPECT_GE(in_save + in_storage, 1u);
    EXPECT_EQ(in_storage, 1u);  // the destination was written first
    {
        GameRun run(tmp.path());
        ASSERT_TRUE(run.save.continue_save());
        run.inventory().edit_arr().clear();
        ASSERT_TRUE(run.save.update_save());
        FailWrite second(2);  // the save is written, the settings file is not
        EXPECT_TRUE(home_storage::retrieve(run.h.globals, run.save, ramen));
    }
    std::tie(in_save, in_storage) = GameRun::on_disk(tmp.path(), ramen);
    EXPECT_EQ(in_save, 1u);
}

TEST(HomeStorage, AnUnwritableDestinationUndoesTheMove) {
    TempDir tmp;
    GameRun run(tmp.path());
    const Variant tacos = run.h.vender.get_new_item("tacos");
    run.inventory().edit_arr().push_back(tacos);
    {
        FailWrite first(1);
        EXPECT_FALSE(home_storage::store(run.h.globals, run.save, tacos));
    }
    EXPECT_EQ(run.inventory().size(), 1u);
    EXPECT_EQ(run.kept().size(), 0u);
    ASSERT_TRUE(home_storage::store(run.h.globals, run.save, tacos));
    {
        FailWrite first(1);
        EXPECT_FALSE(home_storage::retrieve(run.h.globals, run.save, tacos));
    }
    EXPECT_EQ(run.inventory().size(), 0u);
    EXPECT_EQ(run.kept().size(), 1u);
}

TEST(HomeStorage, BoxesAndDiscardsTouchOnlyTheirList) {
    TempDir tmp;
    GameRun run(tmp.path());
    home_storage::ensure_lists(run.h.globals);
    const Variant fries = run.h.vender.get_new_item("frenchfries");
    home_storage::box(run.h.globals, "busy")->edit_arr().push_back(fries);
    home_storage::box(run.h.globals, "mall")->edit_arr().push_back(fries);
    EXPECT_EQ(home_storage::box(run.h.globals, "nowhere"), nullptr);
    EXPECT_FALSE(home_storage::retrieve_from_box(run.h.globals, run.save, "dark", fries));
    ASSERT_TRUE(home_storage::retrieve_from_box(run.h.globals, run.save, "busy", fries));
    EXPECT_EQ(home_storage::box(run.h.globals, "busy")->size(), 0u);
    EXPECT_EQ(home_storage::box(run.h.globals, "mall")->size(), 1u);
    EXPECT_EQ(run.inventory().size(), 1u);

    // Discarding from the home storage writes the settings file at once.
    run.kept().edit_arr().push_back(fries);
    ASSERT_TRUE(home_storage::discard_from_storage(run.h.globals, fries));
    GameRun after(tmp.path());
    EXPECT_EQ(after.kept().size(), 0u);
}

TEST(HomeStorage, UnknownRecordsAreLeftAlone) {
    TempDir tmp;
    GameRun run(tmp.path());
    const Variant odd = Variant::array({50, "a food of another version", Dictionary{}});
    run.inventory().edit_arr().push_back(odd);
    run.kept().edit_arr().push_back(odd);
    EXPECT_FALSE(home_storage::store(run.h.globals, run.save, odd));
    EXPECT_FALSE(home_storage::retrieve(run.h.globals, run.save, odd));
    EXPECT_FALSE(home_storage::discard_from_storage(run.h.globals, odd));
    EXPECT_EQ(run.inventory().size(), 1u);
    EXPECT_EQ(run.kept().size(), 1u);
}

}  // namespace
