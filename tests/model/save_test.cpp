/*
 * Tests the Save service from end to end: state goes from a headless game into a record, from
 * there into a .dat file, and back into a second game that reads the same folder. update_save
 * writes the running game, or a fresh one when given true; checkpoint_save writes a separate file;
 * continue_save judges and migrates a record before it changes the running game. Many tests play a
 * while, save, sometimes edit the record or the bytes, and compare what a new Game loads. Records
 * are often compared as text, which also shows key order and types.
 */
#include "model/save.hpp"
#include "model/save_record.hpp"
#include "model/saved_numbers.hpp"
#include "model/vender.hpp"
#include "model/wallet.hpp"
#include "model/settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/log.hpp"
#include "engine/value_file.hpp"
#include "headless.hpp"
#include "support/dict_keys.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::keys_of;
using rudoz::test_support::TempDir;
namespace fs = std::filesystem;

namespace {

// A fresh set of singletons with its save service over a shared data folder.
struct Game {
    // The service takes the model of h, which is declared before save and so is built first. Two
    // Game objects on one folder act like two runs of the program over the same files.
    explicit Game(const fs::path& dir) : save(h.model, Storage(dir)) { save.save_name = "wdata"; }
    model_test::Headless h;
    Save save;

    // A game well under way: days passed, foods eaten and digesting, coins,
    // items, notes, an NPC fed, the begging box taken.
    void play_a_while() {
        h.start_game();
        h.enter("machine");
        h.globals.game_data.set("curr_loc", "game/main_scene");
        // Four foods enter the digestion queue in this order; later tests count on four entries
        // with bloodshake at index 3.
        for (const char* code : {"barbecue", "hamburger", "ramen", "bloodshake"})
            h.digest.add_queue(h.digest.make_entry(code, ResourceRef{std::string("items/") + code}));
        for (const char* code : {"sushi", "ramen", "ramen"}) h.transform.update_health_levels(code);
        h.transform.get_active_form_key();
        h.globals.add_wallet(1234);
        h.globals.game_data.edit("inventory").edit_arr().push_back(h.vender.get_new_item("sushi"));
        h.globals.game_data.edit("inventory").edit_arr().push_back(h.vender.get_new_item("barbecue"));
        h.globals.game_data.edit("box_storage").edit("busy").edit_arr().push_back(h.vender.get_new_item("ramen"));
        h.globals.game_data.set("begging_box_available", true);
        h.globals.game_data.edit("tutokeys_done").edit_arr().push_back("insert");
        h.progression.new_note("n1", std::string("the machine hums at night"));
        h.progression.add_value(250);
        h.progression.DAY = 7;
        h.progression.DAY_VAL = 133;
        h.transform.npc_counter["youngboy"] = Dictionary{{"healthy", 3}};
        // The clock runs last, so three seconds pass with the foods, coins and notes already in
        // place.
        h.seconds(3);
    }

    // Everything the save record holds, as text, without the time stamp.
    std::string state() const {
        // Two records of the same state can be taken in different seconds, so the stamp has to go
        // before they are compared.
        Variant r = save.save_record();
        r.edit_dict().erase("time");
        return *write_value_file(r);
    }
};

struct SaveTest : ::testing::Test {
    TempDir tmp;
    std::vector<std::string> kept_aside(const std::string& file) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(tmp.path())) {
            std::string n = e.path().filename().string();
            if (n.rfind(file + ".damaged-", 0) == 0) out.push_back(n);
        }
        return out;
    }
    void write_file(const std::string& name, const std::string& bytes) const {
        std::ofstream(tmp.path() / name, std::ios::binary) << bytes;
    }
    std::string read_file(const std::string& name) const {
        // Binary mode here and in write_file leaves newline bytes untouched, which the
        // byte-for-byte comparisons need.
        std::ifstream in(tmp.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace

TEST_F(SaveTest, InstalledServiceTakesTheDailySaves) {
    model_test::Headless h;
    // install puts the service into the tree, where Save::of finds it again, and connects the
    // model's two save hooks, so calling the hooks below writes both files.
    Save& save = Save::install(h.tree, Storage(tmp.path()));
    EXPECT_EQ(Save::of(h.tree), &save);
    save.save_name = "wdata";
    h.model.hooks.update_save();
    h.model.hooks.checkpoint_save();
    EXPECT_TRUE(save.exists());
    EXPECT_TRUE(save.exists(Save::checkpoint_savename));
}

TEST_F(SaveTest, SettingsLiveInTheConfigFileBesideTheSave) {
    Game g(tmp.path());
    PlayerSettings settings;
    // On an empty folder this writes config.dat at once and leaves settings with a seed other than
    // 0.
    g.save.install_settings(settings, nullptr);
    EXPECT_TRUE(g.save.exists(SETTINGS));
    EXPECT_NE(settings.seed, 0);
    // New games and saves never touch it.
    std::string config = read_file("config.dat");
    // A new-game save and then a checkpoint: neither may rewrite the settings, so the file's bytes
    // are compared and not the loaded values.
    ASSERT_TRUE(g.save.update_save(true));
    ASSERT_TRUE(g.save.checkpoint_save());
    EXPECT_EQ(read_file("config.dat"), config);
}

TEST_F(SaveTest, RecordHasTheElevenKeysInOrder) {
    Game g(tmp.path());
    Variant r = g.save.save_record();
    // Order matters as well as presence: the vectors are compared element by element, so a moved
    // key fails too.
    EXPECT_EQ(keys_of(r), std::vector<std::string>(SAVE_RECORD_KEYS.begin(), SAVE_RECORD_KEYS.end()));
    EXPECT_EQ(r["main"], g.h.globals.game_data);
    EXPECT_EQ(g.save.get_save_path(), (tmp.path() / "wdata.dat").string());
}

// The save writes its records straight into the file and copies the text of
// notes, progress facts and game-record entries from the save before where
// they are unchanged; the file must still be, byte for byte, the text of the
// save record, after a change to any section and the saves in between.
TEST_F(SaveTest, FileIsTheRecordsTextWhateverChangedBetweenSaves) {
    Game g(tmp.path());
    g.play_a_while();
    // An ASSERT inside this lambda ends only the lambda, so after a fatal failure the loop still
    // goes on to the next change; SCOPED_TRACE names the change that failed.
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(g.save.update_save());
        const std::string file = read_file("wdata.dat");
        auto read = read_value_file(file);
        ASSERT_TRUE(read.value) << read.fault.describe();
        Variant record = g.save.save_record();
        // The record is made anew and may carry a later second than the file; taking over the
        // file's time leaves only real differences.
        record.set("time", (*read.value)["time"]);
        EXPECT_EQ(file, *write_value_file(record));
        ASSERT_TRUE(g.save.checkpoint_save());
        // The checkpoint has its own stamp, so both texts are cut before the last "time" key. The
        // offset found in the save serves for both, since the texts have to agree up to there.
        EXPECT_EQ(read_file("checkpoint.dat").substr(0, file.rfind("\"time\"")), file.substr(0, file.rfind("\"time\"")));
    };
    Model& m = g.h.model;
    using Change = std::function<void()>;
    // The changes pile up on one game and their order counts: n2 must be added before it is marked
    // as seen, and n1 is reworded before it is removed. Near the end the whole state is replaced
    // by a new game and then loaded, where text carried over from the played game would be wrong.
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [] {}},
        {"digest_data", [&] { m.digest().data.hunger_val += 17; }},
        {"queue_data", [&] { m.digest().add_queue(m.digest().make_entry("sushi", ResourceRef{"items/sushi"})); }},
        {"form_counter", [&] { m.transform().update_health_levels("bloodshake"); }},
        {"current_form", [&] { m.transform().current_form = "unhealthy"; }},
        {"npc_counter", [&] { m.transform().npc_counter["youngboy"] = Dictionary{{"healthy", 4}, {"liquid", 1}}; }},
        {"npc_curr_form", [&] { m.transform().npc_curr_form.set("youngboy", "liquid"); }},
        {"dynamic_list", [&] { m.vender().dynamiclist.set(777, *find_item("sushi")); }},
        {"foodcount_perday", [&] { m.vender().foodcount_perday.front().count += 1; }},
        {"progress value and tier", [&] { m.progression().add_value(400); }},
        {"a note added", [&] { m.progression().new_note("n2", std::string("it remembers\nyour \"name\"")); }},
        {"a note seen", [&] { m.progression().notes.edit("n2").set("seen", true); }},
        {"a note's text", [&] { m.progression().notes.edit("n1").set("text", "the machine hums by day"); }},
        {"a note removed", [&] { m.progression().notes.edit_dict().erase("n1"); }},
        {"day and second", [&] {
             m.progression().DAY += 1;
             m.progression().DAY_VAL = 0;
         }},
        {"darray", [&] { m.progression().darray.edit_dict().set("extra", 0.25); }},
        {"other_data", [&] { m.progression().other_data.edit("notes").set(1, "a lore line rewritten"); }},
        {"other_data added to", [&] { m.progression().other_data.set("seen_lines", Variant::array({1, 2})); }},
        {"cloner_queue", [&] { m.progression().cloner_queue.set("job1", Dictionary{{"item", "ramen"}, {"val", 3}}); }},
        {"main: wallet", [&] { m.globals().add_wallet(55); }},
        {"main: an entry set to a float", [&] { m.globals().game_data.set("curr_loc", -0.0); }},
        {"main: an entry back", [&] { m.globals().game_data.set("curr_loc", "game/main_scene"); }},
        {"main: an entry removed", [&] { m.globals().game_data.edit_dict().erase("begging_box_available"); }},
        {"main: an entry added", [&] { m.globals().game_data.set("zz_new", Dictionary{{"a", Array{}}}); }},
        {"main: an item deep inside", [&] { m.globals().game_data.edit("inventory").edit_arr().push_back(m.vender().get_new_item("ramen")); }},
        {"a new game", [&] { ASSERT_TRUE(g.save.update_save(true)); }},
        {"the save loaded again", [&] { ASSERT_TRUE(g.save.continue_save()); }},
        {"played on", [&] { g.h.seconds(5); }},
    };
    // A save follows each change, so stale text from the save before shows up under the name of
    // the change that should have replaced it.
    for (const auto& [what, change] : changes) {
        change();
        check(what);
    }
}

TEST_F(SaveTest, MidGameStateComesBackFieldByField) {
    Game a(tmp.path());
    a.play_a_while();
    ASSERT_TRUE(a.save.update_save());

    // This second game has only loaded the file; nothing in it was set by playing, so what matches
    // below came through the save.
    Game b(tmp.path());
    ASSERT_TRUE(b.save.continue_save());
    EXPECT_EQ(b.h.digest.data, a.h.digest.data);
    ASSERT_EQ(b.h.digest.queue_data().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(b.h.digest.queue_data()[i].id, a.h.digest.queue_data()[i].id);
        EXPECT_EQ(b.h.digest.queue_data()[i].entry, a.h.digest.queue_data()[i].entry);
    }
    // The food pictures come back as references for the loader to look up.
    EXPECT_EQ(b.h.digest.queue_data()[3].entry.texture, Variant(ResourceRef{"items/bloodshake"}));
    EXPECT_EQ(b.h.transform.form_counter, a.h.transform.form_counter);
    EXPECT_EQ(b.h.transform.current_form, a.h.transform.current_form);
    EXPECT_EQ(b.h.transform.npc_counter, a.h.transform.npc_counter);
    EXPECT_EQ(b.h.transform.npc_curr_form, a.h.transform.npc_curr_form);
    EXPECT_EQ(b.h.vender.dynamiclist, a.h.vender.dynamiclist);
    EXPECT_EQ(b.h.vender.foodcount_perday, a.h.vender.foodcount_perday);
    EXPECT_EQ(b.h.progression.get_data(), a.h.progression.get_data());
    EXPECT_EQ(b.h.globals.game_data, a.h.globals.game_data);
    EXPECT_EQ(b.state(), a.state());  // key order and types too
    // The NPC rules work on the loaded record's own tables.
    b.h.transform.npc_hunger()["youngboy"] = 3;
    // A write through npc_hunger() must be seen in game_data; if the rules worked on a table of
    // their own, the next save would lose the change.
    EXPECT_EQ(b.h.globals.game_data["npc_hunger"]["youngboy"].as_int(), 3);
    // The loaded queue digests on: its timers come back when entries are handed back.
    for (const auto& slot : std::vector<Digest::Slot>(b.h.digest.queue_data())) b.h.digest.add_queue(slot.entry, slot.id);
    // Timers run only while a game is active; this game was loaded but never started, so the flag
    // is set by hand.
    b.h.globals.active = true;
    b.h.seconds(2);
    // The comparison is with the value at saving and not with zero: digestion goes on from where
    // the first game stopped.
    EXPECT_GT(b.h.digest.queue_data()[0].entry.current, a.h.digest.queue_data()[0].entry.current);
}

TEST_F(SaveTest, ResetWritesAFreshGameNotTheRunningOne) {
    Game a(tmp.path());
    a.play_a_while();
    // The running game has extra coins, four foods and day 7 behind it. Saving with true resets
    // that game as well, which is why main in the written record can be compared with its own
    // game_data.
    ASSERT_TRUE(a.save.update_save(true));
    // The flag must be down again once the fresh game is written.
    EXPECT_FALSE(a.h.globals.reset);
    Variant r = a.save._game_load("wdata");
    EXPECT_EQ(a.h.globals.count_wallet(), 100);
    EXPECT_EQ(r["main"], a.h.globals.game_data);
    EXPECT_EQ(r["progress"]["day"].as_int(), a.h.globals.STARTER_DAY);
    EXPECT_EQ(r["current_form"].str(), "healthy0");
    EXPECT_EQ(r["queue_data"].size(), 0u);
}

TEST_F(SaveTest, MigrationOfOlderRecords) {
    struct Case {
        std::string name;
        std::function<void(Variant&)> make_old;
        std::function<void(Game&, const Game&)> check;
    };
    // Each case pairs one change to the record with one check of the loaded game; an empty
    // make_old leaves a current record, whose values migration must not alter.
    const Case cases[] = {
        {"routes added later start at 0",
         [](Variant& r) { r.edit("form_counter").edit_dict().erase("centipede"); r.edit("form_counter").edit_dict().erase("rot"); },
         [](Game& b, const Game& a) {
             // Goes through the counters route by route: the two that were removed read 0, and the
             // others match the game that saved.
             for (Route route : COUNTER_ORDER) {
                 bool later = route == Route::Centipede || route == Route::Rot;
                 EXPECT_EQ(b.h.transform.form_counter.get(route), later ? 0 : a.h.transform.form_counter.get(route));
             }
             // They join at the end of the order, which decides ties of the leading route.
             std::vector<std::string> keys = keys_of(b.h.transform.form_counter.to_variant());
             ASSERT_EQ(keys.size(), 13u);
             EXPECT_EQ(keys[11], "centipede");
             EXPECT_EQ(keys[12], "rot");
         }},
        {"no per-day counts: fresh caps, every count 0",
         [](Variant& r) { r.edit_dict().erase("foodcount_perday"); },
         [](Game& b, const Game&) {
             EXPECT_EQ(b.h.vender.foodcount_perday, b.h.vender.reset_foodcount());
         }},
        {"per-day counts kept",
         [](Variant&) {},
         [](Game& b, const Game& a) { EXPECT_EQ(b.h.vender.foodcount_perday, a.h.vender.foodcount_perday); }},
        {"no begging box flag: false",
         [](Variant& r) { r.edit("main").edit_dict().erase("begging_box_available"); },
         [](Game& b, const Game&) { EXPECT_EQ(b.h.globals.game_data["begging_box_available"], Variant(false)); }},
        {"begging box flag kept",
         [](Variant&) {},
         [](Game& b, const Game&) { EXPECT_EQ(b.h.globals.game_data["begging_box_available"], Variant(true)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game a(tmp.path());
        a.play_a_while();
        a.h.transform.update_health_levels("centipede");
        // This gives the per-day table a count that a fresh one does not have, so the "kept" case
        // cannot pass by resetting the table.
        a.h.vender.count_spawned("barbecue");
        Variant old = a.save.save_record();
        c.make_old(old);
        // _game_save writes the edited record as it is; update_save would build the record again
        // from the running game and lose the edit.
        ASSERT_TRUE(a.save._game_save("wdata", old));
        Game b(tmp.path());
        LogCapture log;
        ASSERT_TRUE(b.save.continue_save());
        c.check(b, a);
    }
}

TEST_F(SaveTest, ContinueWithoutASaveChangesNothing) {
    Game g(tmp.path());
    g.play_a_while();
    // Taken from a played game before the load is tried, so even a partial reset would show.
    std::string before = g.state();
    LogCapture log;
    EXPECT_FALSE(g.save.exists());
    EXPECT_FALSE(g.save.continue_save());
    EXPECT_EQ(g.state(), before);
    EXPECT_TRUE(log.contains("wdata.dat failed to load"));
}

TEST_F(SaveTest, DamagedSaveIsNoSaveKeptAsideAndANewGameWorks) {
    // This game only supplies a valid record, which the cases cut, pad or edit; its own folder is
    // not looked at.
    Game writer(tmp.path());
    writer.play_a_while();
    std::string good = *write_value_file(writer.save.save_record());
    auto without = [&](const char* key) {
        Variant r = writer.save.save_record();
        r.edit_dict().erase(key);
        return *write_value_file(r);
    };
    auto with = [&](const char* key, Variant v) {
        Variant r = writer.save.save_record();
        r.set(key, std::move(v));
        return *write_value_file(r);
    };
    struct Case { std::string name; std::string bytes; std::string reason; };
    // The reason is the part of the log line that tells the causes apart. The stray bytes go in at
    // offset 200, so byte 200 is the position the message has to give.
    const Case cases[] = {
        {"empty file", "", "not a rudoz value file"},
        {"truncated", good.substr(0, good.size() / 2), "the file ends"},
        {"stray bytes", good.substr(0, 200) + "\x01\x02" + good.substr(200), "(byte 200)"},
        {"wrong version", "rudoz-value 99\n{}\n", "unsupported version 99"},
        {"not a dictionary", "rudoz-value 1\n[1, 2, 3]\n", "not a dictionary"},
        {"no game record", without("main"), "\"main\" is missing"},
        {"no progress", without("progress"), "\"progress\" is missing"},
        {"queue is a list", with("queue_data", Array{}), "\"queue_data\" is an array"},
        {"current form is a number", with("current_form", 5), "\"current_form\" is an int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder: exactly one kept file is expected, and a later case must
        // not find the fresh save written at the end of this one.
        TempDir dir;
        std::ofstream(dir.path() / "wdata.dat", std::ios::binary) << c.bytes;
        Game g(dir.path());
        g.play_a_while();
        std::string before = g.state();
        LogCapture log;
        EXPECT_FALSE(g.save.continue_save());
        EXPECT_EQ(g.state(), before);  // nothing changed
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.lines()[0].text.find(c.reason), std::string::npos) << log.lines()[0].text;
        // Kept aside byte for byte, and the game reads as having no save.
        std::vector<std::string> aside;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().rfind("wdata.dat.damaged-", 0) == 0) aside.push_back(e.path().filename());
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream in(dir.path() / aside[0], std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
        EXPECT_FALSE(g.save.exists());
        // A new game can start and be continued.
        ASSERT_TRUE(g.save.update_save(true));
        Game next(dir.path());
        EXPECT_TRUE(next.save.continue_save());
    }
}

TEST_F(SaveTest, UnreadableSaveIsNoSave) {
    // A folder under the save's name exists but cannot be read as a file. It is moved aside like
    // damaged content, which frees the name for the new game written at the end.
    fs::create_directories(tmp.path() / "wdata.dat");
    Game g(tmp.path());
    LogCapture log;
    EXPECT_FALSE(g.save.continue_save());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(kept_aside("wdata.dat").size(), 1u);
    EXPECT_TRUE(g.save.update_save(true));
}

TEST_F(SaveTest, FailedWriteKeepsTheOldSaveAndSaysSo) {
    Game g(tmp.path());
    ASSERT_TRUE(g.save.update_save());
    std::string old = read_file("wdata.dat");
    g.play_a_while();
    // Returning false at BeforeRename makes the write fail just before the finished file would
    // take the old one's place. The hook is set on the class and not on one Storage, so it has to
    // be cleared again; the two checks before that are EXPECTs, so a failure there still reaches
    // the clearing line.
    Storage::set_write_hook([](Storage::WriteStep s) { return s != Storage::WriteStep::BeforeRename; });
    LogCapture log;
    EXPECT_FALSE(g.save.update_save());
    EXPECT_FALSE(g.save.checkpoint_save());
    Storage::set_write_hook(nullptr);
    EXPECT_EQ(read_file("wdata.dat"), old);
    EXPECT_TRUE(log.contains("cannot write " + (tmp.path() / "wdata.dat").string()));
}

TEST_F(SaveTest, UnknownItemsInALoadedSaveAreKeptUnknownDigestionDropped) {
    Game a(tmp.path());
    a.play_a_while();
    Variant r = a.save.save_record();
    // The three additions cover both treatments: the two list items stay, with a log line each,
    // and 9s9 goes, which leaves the four foods queued by play_a_while.
    r.edit("main").edit("inventory").edit_arr().push_back(Variant::array({100, "../../scenes/evil", Dictionary{}}));
    r.edit("main").edit("vending_queue").edit_arr().push_back(Variant::array({100, "nosuchfood", Dictionary{}}));
    r.edit("queue_data").set("9s9", Dictionary{{"itemcode", "nosuchfood"}, {"maxvalue", 10}});
    ASSERT_TRUE(a.save._game_save("wdata", r));
    Game b(tmp.path());
    LogCapture log;
    ASSERT_TRUE(b.save.continue_save());
    // Another version's foods stay in their lists; a digestion without a food is dropped.
    EXPECT_EQ(b.h.globals.game_data["inventory"], r["main"]["inventory"]);
    EXPECT_EQ(b.h.globals.game_data["vending_queue"].size(), 1u);
    EXPECT_EQ(b.h.digest.queue_data().size(), 4u);
    EXPECT_EQ(log.count("kept an item"), 2u);
    EXPECT_EQ(log.count("dropped"), 1u);
}

TEST_F(SaveTest, CheckpointAndSaveNeverDisturbEachOther) {
    Game g(tmp.path());
    g.play_a_while();
    ASSERT_TRUE(g.save.update_save());
    std::string save_text = read_file("wdata.dat");
    // The added coins make the two files differ, so a write into the wrong one could not pass
    // unseen.
    g.h.globals.add_wallet(500);
    ASSERT_TRUE(g.save.checkpoint_save());
    EXPECT_EQ(read_file("wdata.dat"), save_text);
    std::string checkpoint_text = read_file("checkpoint.dat");
    g.h.globals.add_wallet(500);
    ASSERT_TRUE(g.save.update_save());
    EXPECT_EQ(read_file("checkpoint.dat"), checkpoint_text);
    EXPECT_NE(read_file("wdata.dat"), save_text);
    // A damaged checkpoint is kept aside without touching the save.
    write_file("checkpoint.dat", "rudoz-value 1\n{");
    // Read again because the save has been rewritten since save_text was taken.
    save_text = read_file("wdata.dat");
    LogCapture log;
    EXPECT_FALSE(g.save.load_checkpoint());
    EXPECT_EQ(read_file("wdata.dat"), save_text);
    EXPECT_EQ(kept_aside("checkpoint.dat").size(), 1u);
}

TEST_F(SaveTest, BackupsAndCheckpointCopies) {
    Game g(tmp.path());
    LogCapture log;
    // No save file: nothing is written (no null over the backup).
    EXPECT_FALSE(g.save.duplicate_save("_bak"));
    EXPECT_FALSE(fs::exists(tmp.path() / "wdata_bak.dat"));
    EXPECT_FALSE(g.save.duplicate_load("_bak"));
    EXPECT_FALSE(g.save.load_checkpoint());
    EXPECT_FALSE(g.save.exists());

    ASSERT_TRUE(g.save.update_save());
    std::string first = read_file("wdata.dat");
    EXPECT_TRUE(g.save.duplicate_save("_bak"));
    EXPECT_EQ(read_file("wdata_bak.dat"), first);
    g.play_a_while();
    ASSERT_TRUE(g.save.checkpoint_save());
    ASSERT_TRUE(g.save.update_save());
    EXPECT_TRUE(g.save.duplicate_load("_bak"));
    EXPECT_EQ(read_file("wdata.dat"), first);
    // The checkpoint is copied over the save file, replacing the backup restored just before, so
    // the two files end up equal byte for byte, stamp included.
    EXPECT_TRUE(g.save.load_checkpoint());
    EXPECT_EQ(read_file("wdata.dat"), read_file("checkpoint.dat"));
    // A backup code never leads out of the data folder.
    EXPECT_FALSE(g.save.duplicate_save("/../../escape"));
}

TEST_F(SaveTest, TimeStampAndFlattening) {
    Game g(tmp.path());
    std::string t = g.save.save_record()["time"].str();
    // Month letters, then five plain numbers without leading zeros.
    EXPECT_EQ(t.find('-'), 3u);
    size_t parts = 0;
    // Starts behind the month and its dash. MAR-5-2026-14-7-9 gives the parts 5, 2026, 14, 7 and
    // 9, which makes five. min turns the npos after the last part into the end of the text; end +
    // 1 then passes t.size() and ends the loop.
    for (size_t at = 4; at <= t.size(); ++parts) {
        size_t end = std::min(t.find('-', at), t.size());
        std::string part = t.substr(at, end - at);
        EXPECT_TRUE(part == "0" || (!part.empty() && part[0] != '0')) << t;
        at = end + 1;
    }
    EXPECT_EQ(parts, 5u);
    // The member version collects under a name in save_fix; the nested second apple is not added
    // again.
    g.save.array_separator(Variant::array({"apple", Variant::array({"sushi", "apple"})}), "save_items");
    EXPECT_EQ(g.save.save_fix["save_items"], Variant::array({"apple", "sushi"}));
}

TEST_F(SaveTest, ContinueLocationFallsBackToTheMap) {
    Game a(tmp.path());
    a.h.globals.game_data.set("curr_loc", "../../../tmp/evil");
    ASSERT_TRUE(a.save.update_save());
    Game b(tmp.path());
    ASSERT_TRUE(b.save.continue_save());
    // Capture starts after the load, so the logged path must come from continue_location and not
    // from loading the record.
    LogCapture log;
    EXPECT_EQ(b.save.continue_location(), "game/map_scene");
    EXPECT_EQ(b.h.globals.game_data["curr_loc"].str(), "game/map_scene");
    EXPECT_TRUE(log.contains("../../../tmp/evil"));
}

TEST_F(SaveTest, ExtremeNumbersInAHandEditedSaveAreHeldWhereItLoads) {
    Game a(tmp.path());
    a.play_a_while();
    Variant r = a.save.save_record();
    r.edit("digest_data").set("hunger_val", INT64_MAX);
    r.edit("digest_data").set("hunger_rate", INT64_MIN);
    // The cast comes first because shifting a 32-bit int by 40 is undefined; 2^40 is about 1.1 *
    // 10^12, far over the limit of 10^9.
    r.edit("form_counter").set("healthy", int64_t(1) << 40);
    r.edit("main").set("seed", INT64_MIN);
    // 50000 times INT64_MAX would overflow; with the count held at 10^9 the product is 5 * 10^13,
    // which fits.
    r.edit("main").edit("wallet").set(Key(int64_t(50000)), INT64_MAX);
    r.edit("main").edit("inventory").edit_arr().push_back(
        Variant::array({100, "bottledfetus", Dictionary{{"day", INT64_MAX}}}));
    for (auto& [code, cap] : r.edit("foodcount_perday").edit_dict()) cap.set("max_perday", INT64_MAX);
    ASSERT_TRUE(a.save._game_save("wdata", r));

    Game b(tmp.path());
    LogCapture log;
    ASSERT_TRUE(b.save.continue_save());
    EXPECT_EQ(b.h.digest.data.hunger_val, SAVED_NUMBER_LIMIT);
    EXPECT_EQ(b.h.digest.data.hunger_rate, -SAVED_NUMBER_LIMIT);
    EXPECT_EQ(b.h.transform.form_counter.get(Route::Healthy), SAVED_NUMBER_LIMIT);
    EXPECT_EQ(b.h.globals.game_data["seed"].as_int(), -SAVED_NUMBER_LIMIT);
    EXPECT_TRUE(log.contains("main.seed = -9223372036854775808 is out of range; held at -1000000000"));
    // The held values go through a day change, the wallet's sum and a save
    // without overflowing (the sanitizers would stop the test).
    b.h.progression.update_day(true);
    EXPECT_GT(b.h.globals.count_wallet(), 0);
    EXPECT_TRUE(b.save.update_save());
}

TEST(SavedNumbers, WalletSumAndTheDrawSeedNeverOverflow) {
    Dictionary coins{{Key(INT64_MAX), Variant(INT64_MAX)}, {Key(int64_t(5)), Variant(3)}};
    // INT64_MAX coins of value INT64_MAX, plus 15 from three fives: the sum stops at INT64_MAX
    // instead of wrapping to a negative number.
    EXPECT_EQ(wallet::count_coins(coins), INT64_MAX);
    // Two INT64_MIN arguments also have to go through the seed calculation, and the same pair has
    // to give the same seed twice.
    EXPECT_EQ(Vender::dynamiclist_seed(INT64_MIN, INT64_MIN), Vender::dynamiclist_seed(INT64_MIN, INT64_MIN));
}
