#include "model/settings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "engine/value_file.hpp"
#include "model/save_files.hpp"
#include "support/temp_dir.hpp"

using namespace rudoz;
using rudoz::test_support::TempDir;

namespace {

// Records what the settings asked of the window and the buses.
struct FakeSink : SettingsSink {
    bool fullscreen = false, borderless = false;
    int width = 800, height = 600, x = 0, y = 0;
    bool embedded = false;
    std::vector<std::string> calls;
    Dictionary volumes_db;
    // Only the mode and size setters add to the call list. Positions and volumes are kept as
    // values, so a check on the list says nothing about them.
    void set_window_mode(bool f, bool b) override { fullscreen = f; borderless = b; calls.push_back("mode"); }
    void set_window_size(int w, int h) override { width = w; height = h; calls.push_back("size"); }
    ScreenRect usable_screen_area() const override { return {100, 20, 1920, 1050}; }
    // The frame is 31 taller than the window's content, and centring has to use this outer height.
    ScreenRect window_frame() const override { return {x, y, width, height + 31}; }
    bool window_embedded() const override { return embedded; }
    void set_window_position(int px, int py) override { x = px; y = py; }
    void set_bus_volume_db(std::string_view bus, double db) override { volumes_db[std::string(bus)] = db; }
};

// Member order matters: the directory must exist before the storage opens on it. Destruction runs
// the other way, so the settings go before the files and the sink they were given pointers to.
struct Fixture {
    TempDir tmp;
    SaveFiles files{Storage(tmp.path())};
    FakeSink sink;
    PlayerSettings settings;
    Fixture() {
        // Only "apple" counts as a known item here, which makes any other stored food an unknown
        // one.
        settings.attach_settings(&files, &sink, [](std::string_view c) { return c == "apple"; });
    }
    Variant stored() { return files.game_load(SETTINGS).value; }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    void store(const Variant& v) { ASSERT_TRUE(files.game_save(SETTINGS, v)); }
};

}  // namespace

TEST(Settings, FirstStartWritesDefaultsThenTheDrawnSeed) {
    Fixture f;
    FixedEntropy entropy(5);
    size_t writes = 0;
    // Counting just the BeforeRename step gives one count per saved file, however many steps a
    // save has. Returning true lets the write go on.
    Storage::set_write_hook([&](Storage::WriteStep s) { writes += s == Storage::WriteStep::BeforeRename; return true; });
    LogCapture log;
    f.settings.load_settings_data();
    // The hook is static and refers to the local counter, so it must be removed before the test
    // ends.
    Storage::set_write_hook(nullptr);
    EXPECT_EQ(writes, 2u);
    EXPECT_TRUE(log.lines().empty());  // a first start says nothing
    EXPECT_GE(f.settings.seed, 10000000);
    EXPECT_LE(f.settings.seed, 99999999);
    Variant rec = f.stored();
    std::vector<std::string> keys;
    for (const auto& [k, v] : rec.dict()) keys.push_back(k.to_string());
    // Comparing vectors pins the order of the keys in the stored record as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"text_speed", "video_settings_data", "audio_settings_data", "seed",
                                              "secret_game"}));
    EXPECT_EQ(rec["seed"].as_int(), f.settings.seed);
    EXPECT_EQ(rec["video_settings_data"], (Variant(Dictionary{{"window_mode", 0}, {"resolution", 1}})));
    // Applied: windowed, 1280 x 720, centred on the usable area; full volume.
    EXPECT_FALSE(f.sink.fullscreen);
    EXPECT_FALSE(f.sink.borderless);
    EXPECT_EQ(f.sink.calls, (std::vector<std::string>{"mode", "size"}));
    EXPECT_EQ(f.sink.width, 1280);
    // The area starts at 100 and is 1920 wide, so its middle is 100 + 960; taking off half of 1280
    // puts the window at x = 420.
    EXPECT_EQ(f.sink.x, 100 + 960 - 640);
    // Half of the 751 high frame (720 + 31) is 375 in whole numbers, which gives y = 170.
    EXPECT_EQ(f.sink.y, 20 + 525 - 375);
    EXPECT_EQ(f.sink.volumes_db, (Dictionary{{"Master", 0.0}, {"BGM", 0.0}, {"SFX", 0.0}}));
    // The seed never changes afterwards.
    int64_t first = f.settings.seed;
    PlayerSettings again;
    // A null sink is allowed: the record is still read, there is just no window to apply it to.
    again.attach_settings(&f.files, nullptr);
    again.load_settings_data();
    EXPECT_EQ(again.seed, first);
}

TEST(Settings, StoredRecordIsTakenAndRepaired) {
    struct Case { Variant stored; std::function<void(const PlayerSettings&, const FakeSink&)> check; };
    const Case cases[] = {
        {Dictionary{{"text_speed", 0.01}, {"video_settings_data", Dictionary{{"window_mode", 2}, {"resolution", 2}}},
                    {"audio_settings_data", Dictionary{{"Master", 0.5}, {"BGM", 0.0}, {"SFX", 1.0}}},
                    {"seed", 12345678}, {"secret_game", Dictionary{{"storage", Array{}}}}},
         [](const PlayerSettings& s, const FakeSink& k) {
             EXPECT_EQ(s.text_speed, 0.01);
             EXPECT_EQ(s.seed, 12345678);
             EXPECT_TRUE(k.fullscreen);
             EXPECT_EQ(k.width, 1920);
             // Decibels are 20 times the base-10 logarithm of the stored level, so 0.5 becomes
             // about -6.02 and 0 has no finite value.
             EXPECT_NEAR(k.volumes_db.find("Master")->as_float(), -6.0206, 1e-3);
             EXPECT_TRUE(std::isinf(k.volumes_db.find("BGM")->as_float()));  // 0 is silence
         }},
        // Only "secret_game" missing: added empty.
        {Dictionary{{"text_speed", 0.08}, {"video_settings_data", Dictionary{{"window_mode", 1}, {"resolution", 0}}},
                    {"audio_settings_data", Dictionary{{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}}}, {"seed", 22222222}},
         [](const PlayerSettings& s, const FakeSink& k) {
             EXPECT_EQ(s.secret_game, Variant(Dictionary{}));
             EXPECT_TRUE(k.borderless);
             EXPECT_EQ(k.width, 1152);
         }},
        // Everything else missing or unusable falls back to the first-start values.
        {Dictionary{{"video_settings_data", Dictionary{{"resolution", 7}}}, {"text_speed", "fast"},
                    {"audio_settings_data", Dictionary{{"Master", 3.5}, {"Voices", 0.2}, {"SFX", "loud"}}}},
         [](const PlayerSettings& s, const FakeSink& k) {
             EXPECT_EQ(s.text_speed, 0.05);
             EXPECT_EQ(s.video_settings_data, Variant(Dictionary{{"window_mode", 0}, {"resolution", 1}}));
             EXPECT_EQ(k.width, 1280);
             // Each bus is repaired by itself: 3.5 is out of range, "BGM" is missing and "loud" is
             // no number, so all three become 1.0, while the unknown "Voices" is dropped.
             EXPECT_EQ(s.audio_settings_data, Variant(Dictionary{{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}}));
             EXPECT_FALSE(k.volumes_db.has("Voices"));
             EXPECT_GE(s.seed, 10000000);  // a missing seed is drawn like a 0
         }},
        // A stored seed of 0 is replaced; an unknown window mode leaves the window alone but is kept.
        {Dictionary{{"seed", 0}, {"video_settings_data", Dictionary{{"window_mode", 9}, {"resolution", 1}}}},
         [](const PlayerSettings& s, const FakeSink& k) {
             EXPECT_NE(s.seed, 0);
             // No "mode" entry appears for mode 9, yet the resolution is still applied.
             EXPECT_EQ(k.calls, std::vector<std::string>{"size"});
             EXPECT_EQ(s.video_settings_data["window_mode"].as_int(), 9);
         }},
    };
    for (const auto& c : cases) {
        // A fixture per case means a directory per case, so no record reaches the next one.
        Fixture f;
        f.store(c.stored);
        LogCapture log;
        f.settings.load_settings_data();
        c.check(f.settings, f.sink);
        // Repairs must reach the disk too, or the next start would have to make them again.
        EXPECT_EQ(f.stored(), f.settings.get_settings_data());  // written back as taken
    }
}

TEST(Settings, DamagedFileIsKeptAsideAndDefaultsTakeOver) {
    Fixture f;
    // The text breaks off inside the dictionary. The stream is a temporary, so the file is flushed
    // and closed before the load.
    std::ofstream(f.tmp.path() / "config.dat") << "rudoz-value 1\n{\"text_speed\": 0.0";
    LogCapture log;
    f.settings.load_settings_data();
    EXPECT_EQ(log.count("is damaged"), 1u);
    EXPECT_EQ(f.settings.text_speed, 0.05);
    EXPECT_NE(f.settings.seed, 0);
    EXPECT_EQ(f.stored()["seed"].as_int(), f.settings.seed);
    size_t aside = 0;
    // rfind with position 0 matches only at the start of the name, so this counts the files with
    // that prefix.
    for (const auto& n : f.files.storage().list()) aside += n.rfind("config.dat.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1u);
}

TEST(Settings, SecretGameReloadsAndKeepsUnknownItems) {
    Fixture f;
    f.settings.load_settings_data();
    Variant rec = f.settings.get_settings_data();
    // Starting from a complete record leaves the storage list and the text speed as the only
    // differences from what is in memory.
    rec.edit("secret_game").set("storage", Variant::array({Variant::array({100, "apple", Dictionary{}}),
                                                           Variant::array({100, "rocket", Dictionary{}})}));
    // This value is a probe: it is on disk but must not show up in the member after the reload.
    rec.set("text_speed", 0.1);
    f.store(rec);
    LogCapture log;
    f.settings.load_secret_game();
    // Another version's food stays in the shared storage, reported once.
    EXPECT_EQ(f.settings.secret_game["storage"], Variant::array({Variant::array({100, "apple", Dictionary{}}),
                                                                 Variant::array({100, "rocket", Dictionary{}})}));
    EXPECT_TRUE(log.contains("rocket"));
    EXPECT_EQ(f.settings.text_speed, 0.05);  // the other members are left alone
}

TEST(Settings, ResetAndWindowOperations) {
    Fixture f;
    f.settings.text_speed = 0.01;
    // The extra key shows that a reset replaces the whole dictionary instead of overwriting the
    // three known buses.
    f.settings.audio_settings_data.set("Extra", 0.3);
    f.settings.reset_settings_data();
    EXPECT_EQ(f.settings.audio_settings_data, Variant(Dictionary{{"Master", 1.0}, {"BGM", 1.0}, {"SFX", 1.0}}));
    // A reset selects window mode 1, whereas a first start writes 0; the resolution is 1 in both.
    EXPECT_EQ(f.settings.video_settings_data, Variant(Dictionary{{"window_mode", 1}, {"resolution", 1}}));
    EXPECT_TRUE(f.sink.calls.empty());  // nothing applied, nothing written
    EXPECT_FALSE(f.files.exists(SETTINGS));

    // Going through fullscreen first makes the return to mode 0 prove that the flags are cleared.
    f.settings._on_window_mode_select(2);
    f.settings._on_window_mode_select(0);
    EXPECT_FALSE(f.sink.fullscreen);
    EXPECT_FALSE(f.sink.borderless);
    LogCapture log;
    f.settings._on_resolution_select(3);  // not one of the three sizes
    EXPECT_EQ(f.settings.video_settings_data["resolution"].as_int(), 1);
    f.sink.embedded = true;
    // Centring a 1920 wide window would give x = 100 + 960 - 960 = 100, so an x of 5 can only mean
    // it was not moved.
    f.sink.x = 5;
    f.settings._on_resolution_select(2);
    EXPECT_EQ(f.sink.width, 1920);
    EXPECT_EQ(f.sink.x, 5);  // an embedded window is not moved
}
