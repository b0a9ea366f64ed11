/*
 * Runs the remaining developer scenes from opening to result, each on a fresh MenuRun with its own
 * temporary folder. A test opens a scene by its SCENE path or a literal one, casts it to its
 * class, then clicks, calls handlers or advances the tree, and reads the outcome from nodes,
 * public fields, the log or the shared globals and model. State that a scene reads when it opens,
 * such as the inventory, is therefore set before the call to open. Scenes that work through a list
 * one entry at a time get enough simulated time for the whole list, and their `done` flag is
 * checked before the results.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/timer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/text_fields.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/devtools/achievement_grid.hpp"
#include "game/devtools/asset_checks.hpp"
#include "game/devtools/captures.hpp"
#include "game/devtools/coin_street.hpp"
#include "game/devtools/prototypes.hpp"
#include "game/devtools/old_locations.hpp"
#include "game/devtools/game_editor.hpp"
#include "engine/animation_player.hpp"
#include "model/digest.hpp"
#include "model/transform.hpp"
#include "game/devtools/table_dumps.hpp"
#include "game/narrative/notes_board.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/first_inventory.hpp"
#include "model/globals.hpp"
#include "model/vender.hpp"
#include "support/ui_driver.hpp"
#include "model/item_catalogue.hpp"
#include "model/progression.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

using namespace rudoz;
using rudoz::test::MenuRun;
using rudoz::test_support::TempDir;

namespace {

// `data` stands first because `run` is built from its path, and it is destroyed last, after `run`
// is gone.
struct DevScenes : ::testing::Test {
    TempDir data;
    MenuRun run{data.path()};
};

// A window stand-in: each picture asked for is written at once as an empty
// file, together with what the capture had on show at that moment.
struct RecordingScreen : Screen {
    // Asked at the moment of saving, not later, so `taken` holds what was on show when the picture
    // was made. It may be unset: calling an empty std::function throws, hence the check in
    // save_screenshot.
    std::function<std::string()> on_show;
    std::vector<std::pair<std::string, std::string>> taken;  // file, what was shown
    // The object registers itself as the screen for as long as it lives and leaves none behind. It
    // must therefore exist before a capture takes its first picture, and two of them must not
    // overlap: the first to be destroyed would unset the other.
    RecordingScreen() { set_screen(this); }
    ~RecordingScreen() override { set_screen(nullptr); }
    bool save_screenshot(const std::string& png_file) override {
        // The file has no content; opening the stream is enough to create it, and the temporary
        // object closes it at the end of the statement.
        std::ofstream(png_file) << "";
        taken.emplace_back(png_file, on_show ? on_show() : std::string());
        return true;
    }
    void set_window_mode(bool, bool) override {}
    void set_window_size(int, int) override {}
    WindowFrame usable_screen_area() const override { return {}; }
    WindowFrame window_frame() const override { return {}; }
    void set_window_position(int, int) override {}
};

}  // namespace

TEST_F(DevScenes, TheAchievementGridCountsClicksUpToEachGoal) {
    auto* grid = dynamic_cast<AchievementGrid*>(run.open(AchievementGrid::SCENE));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->data.size(), 30u);
    EXPECT_EQ(grid->data.keys().front().to_string(), "t0");
    EXPECT_EQ(grid->data.keys().back().to_string(), "t29");
    std::string one, many;
    for (const Key& k : grid->data.keys()) {
        const Variant& e = grid->data[k];
        const int64_t goal = e["count"].as_int();
        // Goals differ from run to run, so only their range is checked: a single click, or 2 to 10
        // of them.
        EXPECT_TRUE(goal == 1 || (goal >= 2 && goal <= 10)) << goal;
        EXPECT_EQ(e["amount"].as_int(), 0);
        EXPECT_EQ(e["title"].as_string(), "Achievement #" + k.to_string().substr(1));
        ASSERT_NE(grid->cell(k.to_string()), nullptr);
        // Remembers the first key of each kind, since which achievements are single and which are
        // counted is not known beforehand.
        if (goal == 1 && one.empty()) one = k.to_string();
        if (goal > 1 && many.empty()) many = k.to_string();
    }
    // Goals are drawn anew every time; make sure both kinds are there.
    if (one.empty()) {
        one = "t0";
        grid->data[Key(one)].set("count", int64_t(1));
    }
    if (many.empty()) {
        many = "t1";
        grid->data[Key(many)].set("count", int64_t(3));
    }
    auto progress = [&](const std::string& key) { return grid->cell(key)->get_node_as<Label>("Progress")->text(); };
    // Two clicks more than the goal needs: the amount must stop at 1 and not reach 3.
    for (int i = 0; i < 3; ++i) run.click(grid->cell(one)->get_node_as<Control>("Button"));
    EXPECT_EQ(progress(one), "1 / 1") << "held at the goal";
    EXPECT_EQ(grid->data[Key(one)]["amount"].as_int(), 1);
    const int64_t goal = grid->data[Key(many)]["count"].as_int();
    run.click(grid->cell(many)->get_node_as<Control>("Button"));
    EXPECT_EQ(progress(many), "1 / " + std::to_string(goal));
    auto* bar = grid->cell(many)->get_node_as<ProgressBar>("ProgressBar");
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->max_value(), double(goal));
    EXPECT_EQ(grid->cell(many)->get_node_as<Label>("Desc")->text(), "Some random achievement");
}

TEST_F(DevScenes, TheSceneCheckerFindsEveryNamedSceneAndCountsTheViewsWithNone) {
    auto* checker = dynamic_cast<SceneChecker*>(run.open(SceneChecker::SCENE));
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(SceneChecker::girl_forms().size(), 62u);
    LogCapture log;
    // The check runs over frames after the click, not inside it, so time has to pass before `done`
    // is read.
    run.click(checker->get_node_as<Control>("Check"));
    run.tree.advance(1.0);
    ASSERT_TRUE(checker->done);
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(checker->missing.empty()) << checker->missing.front();
    // The girl's back and pointing views name no scene for any form: each form once.
    EXPECT_EQ(checker->no_path.size(), 62u);
    EXPECT_TRUE(log.contains("null values count : 62"));
    EXPECT_TRUE(log.contains("failed values count : 0"));
    const std::string shown = checker->get_node_as<RichTextLabel>("Log")->text();
    EXPECT_NE(shown.find("[b]Process done."), std::string::npos);
    EXPECT_NE(shown.find("Null values Forms count [/color]: 62"), std::string::npos);
}

TEST_F(DevScenes, TheSceneCheckerListsAMissingPathOnceHoweverManyFormsNameIt) {
    auto* checker = dynamic_cast<SceneChecker*>(run.open(SceneChecker::SCENE));
    ASSERT_NE(checker, nullptr);
    LogCapture log;
    // Two forms name the same absent path: it is listed and logged once. An empty path goes to the
    // other list under the name of the form, and the repeated call for healthy2 adds nothing.
    checker->classify("healthy1", "animations/scenes/nowhere", true);
    checker->classify("healthy2", "animations/scenes/nowhere", true);
    checker->classify("healthy2", "", false);
    checker->classify("healthy2", "", false);
    EXPECT_EQ(checker->missing, std::vector<std::string>{"animations/scenes/nowhere"});
    EXPECT_EQ(log.count("no existing file : animations/scenes/nowhere"), 1u);
    EXPECT_EQ(checker->no_path, std::vector<std::string>{"healthy2"});
}

TEST_F(DevScenes, EveryFormBodyAndItemSceneLoadsWithItsAnimations) {
    LogCapture log;
    auto* test = dynamic_cast<AssetAutotest*>(run.open(AssetAutotest::SCENE));
    ASSERT_NE(test, nullptr);
    // One item a frame at most.
    run.tree.advance(double(ITEM_COUNT) * SceneTree::FIXED_STEP * 2 + 1.0);
    ASSERT_TRUE(test->done);
    for (const std::string& line : test->report) {
        // The begging bodies have no talking frames; the tool says so and that is all right.
        if (line.rfind("game/character/level/", 0) == 0 && line.find(" Missing talk animation") != std::string::npos)
            continue;
        ADD_FAILURE() << line;
    }
    // The bodies stay in the scene after the run, one for each of the 62 forms in either holder.
    EXPECT_EQ(test->get_node("front")->child_count(), 62u);
    EXPECT_EQ(test->get_node("back")->child_count(), 62u);
}

TEST_F(DevScenes, TheItemSceneTestShowsEveryItemInTurn) {
    auto* test = dynamic_cast<FoodTest*>(run.open(FoodTest::SCENE));
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->get_node("spawner")->child_count(), 1u);
    // An item stays for SHOW_SECONDS and may lose up to one frame before the next takes its place,
    // so that frame is added per item. The half second covers the end of the last one.
    run.tree.advance(double(ITEM_COUNT) * (FoodTest::SHOW_SECONDS + SceneTree::FIXED_STEP) + 0.5);
    ASSERT_TRUE(test->done);
    ASSERT_EQ(test->shown.size(), ITEM_COUNT);
    EXPECT_EQ(test->shown.front(), "barbecue");
    // The spawner holds one item at a time, and the last is cleared away as well.
    EXPECT_EQ(test->get_node("spawner")->child_count(), 0u);
}

TEST_F(DevScenes, TheCapturesSaveOnePicturePerEntryTheLastIncluded) {
    struct Case {
        const char* scene;
        const char* folder;
        std::vector<std::string> entries;
    };
    std::vector<std::string> codes;
    // Codes are copied into strings because the cases hold their entries as strings, in the order
    // of the item table, which is the order the pictures are expected in.
    for (const ItemRow& row : item_rows()) codes.emplace_back(row.code);
    const Case cases[] = {{FormCapturer::SCENE, "forms", SceneChecker::girl_forms()}, {ItemCapturer::SCENE, "item", codes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new window for each case starts with an empty record. It is set up before the scene
        // opens and goes away at the end of the loop body, before the next scene is opened.
        RecordingScreen window;
        auto* cycle = dynamic_cast<CaptureCycle*>(run.open(c.scene));
        ASSERT_NE(cycle, nullptr);
        // `shown` is below 0 until the first tick, and indexing with it then would be out of
        // range. The function keeps a plain pointer to the scene, so it is good only while that
        // scene is open.
        window.on_show = [cycle] { return cycle->shown < 0 ? std::string() : cycle->entries[size_t(cycle->shown)]; };
        auto* timer = cycle->get_node_as<Timer>("Timer");
        ASSERT_NE(timer, nullptr);
        // Ticks once by hand to separate the first tick from the others. From then on a tick saves
        // the entry on show before it moves on, so N entries need N + 1 ticks, this one included.
        timer->timeout.emit();
        EXPECT_TRUE(window.taken.empty()) << "the first tick only shows the first entry";
        // Two ticks more than there are entries, plus a second: the last entry is saved on the
        // tick after it was shown, which a time of exactly N ticks might miss.
        run.tree.advance(double(c.entries.size() + 2) * timer->wait_time() + 1.0);
        ASSERT_TRUE(cycle->done);
        ASSERT_EQ(window.taken.size(), c.entries.size());
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const std::filesystem::path file = data.path() / c.folder / (c.entries[i] + ".png");
            EXPECT_EQ(window.taken[i].first, file.string());
            // Had the scene moved on before saving, the picture named after entry 0 would have
            // entry 1 on show. The file name alone would not tell, so the recorded content is
            // compared too.
            EXPECT_EQ(window.taken[i].second, c.entries[i]) << "named by what was on show";
            EXPECT_TRUE(std::filesystem::exists(file));
        }
        EXPECT_TRUE(timer->is_stopped());
    }
}

TEST_F(DevScenes, ACaptureWithoutAWindowSavesNothingAndGoesOn) {
    LogCapture log;
    auto* cycle = dynamic_cast<CaptureCycle*>(run.open(FormCapturer::SCENE));
    ASSERT_NE(cycle, nullptr);
    // That is 15 s, room for 70 ticks of 0.2 s where there are 62 forms. No RecordingScreen exists
    // here, so the saving fails and the cycle must still come to its end.
    run.tree.advance(70 * 0.2 + 1.0);
    EXPECT_TRUE(cycle->done);
    EXPECT_TRUE(cycle->saved.empty());
    EXPECT_TRUE(log.contains("no window"));
}

TEST_F(DevScenes, TheDialogueDumpWritesATableOneKeyPerLine) {
    auto* dump = dynamic_cast<DialogueDump*>(run.open(DialogueDump::SCENE));
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(dump->get_node("tab")->child_count(), 9u);
    run.click(dump->get_node_as<Control>("tab/coin_changer"));
    EXPECT_EQ(dump->get_node_as<Label>("title")->text(), "Coin Changer");
    const std::string text = dump->get_node_as<TextEdit>("Panel/TextPad")->text();
    const size_t choices = text.find("\"choices\" : [");
    ASSERT_NE(choices, std::string::npos);
    // The block runs from the opening bracket of the list to the first "],". If no end were found,
    // substr would take the rest of the text and the count of line breaks below would be too high.
    const size_t next_key = text.find("],", choices);
    const std::string block = text.substr(choices, next_key - choices);
    // Five line breaks for five choices: each key stands at the start of its own line, which the
    // search for a break followed by "choice5" confirms for the last one.
    EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 5) << block;
    EXPECT_NE(block.find("\nchoice5 "), std::string::npos);
    EXPECT_EQ(DialogueDump::title_of("tutorial_dialogues"), "Tutorial Dialogues");
}

TEST_F(DevScenes, TheCurveTableListsTheFirstHundredDays) {
    auto* table = dynamic_cast<CurveTable*>(run.open(CurveTable::SCENE));
    ASSERT_NE(table, nullptr);
    const std::string text = table->get_node_as<TextEdit>("TextPad")->text();
    // The picks lie on both sides of the first step, day 6 and day 7, and at the end of the table.
    // The line break in each pattern matters: without it "-1" would also be found in "-10".
    for (const char* line : {"DAY 0 -> 0\n", "DAY 6 -> 0\n", "DAY 7 -> -1\n", "DAY 16 -> -2\n", "DAY 24 -> -3\n", "DAY 99 -> -10\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Days 0 to 99 make 100 lines, the last one ended by a break as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100);
}

TEST_F(DevScenes, TheNotesDemoPinsANoteAtEveryPlaceAndTheMenuPreviewPlays) {
    Node* demo = run.open(NotesDemo::SCENE);
    ASSERT_NE(demo, nullptr);
    auto* board = demo->get_node_as<NotesBoard>("Vending/notes");
    ASSERT_NE(board, nullptr);
    // Compares papers with markers instead of using a fixed number, so adding a place to the board
    // needs no change here.
    EXPECT_EQ(board->papers()->child_count(), board->markers()->child_count());
    Node* preview = run.open("game/demo/main_menu_scene");
    ASSERT_NE(preview, nullptr);
    auto* sprite = preview->get_node_as<SkeletonSprite>("mainmenu");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->get_animation_name(1), "animation");
    EXPECT_TRUE(sprite->get_animation_loop(1));
}

TEST_F(DevScenes, TheCoinStreetDropsCoinsThatTheDraggedCupCatches) {
    auto* street = dynamic_cast<CoinStreet*>(run.open(CoinStreet::SCENE));
    ASSERT_NE(street, nullptr);
    // Stopped so that no coin of the timer's own choice falls into the cup while time is advanced;
    // the coins below are made by hand.
    street->get_node_as<Timer>("Timer")->stop();
    EXPECT_EQ(std::count(CoinStreet::coinlist().begin(), CoinStreet::coinlist().end(), 13), 0);
    EXPECT_EQ(CoinStreet::coinlist().size(), 10u);
    auto* cup = street->get_node_as<NewCup>("newcup");
    ASSERT_NE(cup, nullptr);
    // A coin no cup touches falls 700 pixels in 1.5 s and is gone.
    Node* far_point = street->get_node("BG/coins")->child(0);
    Coin* coin = street->create_coin(500, far_point);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->amount, 500);
    // The reference becomes false when the coin is removed. The plain pointer would dangle by
    // then, so it is not used after the first advance.
    NodeRef<Coin> ref(coin);
    run.tree.advance(0.75);
    ASSERT_TRUE(ref);
    // Half the time is half the way, 0.75 / 1.5 * 700 = 350. The coin moves about 467 px a second,
    // so 20 px allow for roughly 0.04 s of frame rounding.
    EXPECT_NEAR(ref->position().y, 350, 20);
    run.tree.advance(0.8);
    EXPECT_FALSE(ref) << "removed at the end of its fall";
    EXPECT_TRUE(cup->caught.empty());

    // Pressing the cup picks it up: it follows the pointer, 30 px below it.
    InputEvent move;
    move.kind = InputEvent::Kind::MouseMotion;
    // The cup's own origin carried over to the screen, so the press lands on the cup wherever the
    // scene has placed it.
    move.position = cup->global_transform().apply(Vector2{0, 0});
    // The event goes two ways: feed() updates the pointer state that is read during a frame, and
    // handle() delivers the event to the controls. The press goes only to the controls, as it does
    // not move the pointer.
    input().feed(move);
    run.gui.handle(run.tree.root(), move);
    InputEvent press = move;
    press.kind = InputEvent::Kind::MouseButton;
    press.button = 1;
    press.pressed = true;
    run.gui.handle(run.tree.root(), press);
    EXPECT_EQ(street->active_cup, cup);
    move.position = {300, 500};
    input().feed(move);
    run.gui.handle(run.tree.root(), move);
    // The cup takes its new place during a frame, not at the event: 500 + 30 gives y = 530.
    run.tree.step_frames(1);
    EXPECT_EQ(cup->position(), Vector2(300, 530));
    // A copy of the press keeps the same kind and button; only the state and the place differ, the
    // place being where the pointer is now.
    InputEvent release = press;
    release.pressed = false;
    release.position = move.position;
    run.gui.handle(run.tree.root(), release);
    EXPECT_EQ(street->active_cup, nullptr);
    move.position = {900, 400};
    // Moves the pointer far away without an event for the controls. A cup still held would go to
    // (900, 430).
    input().feed(move);
    run.tree.step_frames(1);
    EXPECT_EQ(cup->position(), Vector2(300, 530)) << "released, it stays where it was";

    // A coin dropped right above the cup falls into it and is counted once.
    auto* point = far_point->parent()->make_child<Node2D>("over_the_cup");
    // The cup stands at (300, 530), so the point lies at (300, 230). With 700 px in 1.5 s the coin
    // needs about 0.64 s for the 300 px between them.
    point->set_position(cup->position() - Vector2{0, 300});
    street->create_coin(50, point);
    // Longer than a full fall of 1.5 s, so a coin counted again further down would show up as a
    // second 50.
    run.tree.advance(1.6);
    EXPECT_EQ(cup->caught, std::vector<int64_t>{50});
    // A passer-by crossing the cup is nothing to it.
    street->create_walker();
    run.tree.advance(3.2);
    EXPECT_EQ(cup->caught, std::vector<int64_t>{50});
    // The timer's coins are of the ten denominations only.
    for (int i = 0; i < 40; ++i) street->_on_timer_timeout();
    for (Node* p : street->get_node("BG/coins")->children())
        for (Node* c : p->children()) {
            auto* falling = dynamic_cast<Coin*>(c);
            ASSERT_NE(falling, nullptr);
            EXPECT_NE(falling->amount, 13);
        }
}

TEST_F(DevScenes, TheMoneyChangerLaysOutItsSumAsCoins) {
    // Copied before the scene opens, to be compared after coins were laid out and taken.
    const Variant wallet = run.globals.game_data["wallet"];
    auto* changer = dynamic_cast<ChangerScene*>(run.open(ChangerScene::SCENE));
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->get_node_as<Label>("HUD/Amount")->text(), "Current Amount: 0");
    run.tree.advance(2.5);  // the walk, then the board's intro lays the coins
    EXPECT_EQ(changer->get_node_as<Label>("HUD/Amount")->text(), "Current Amount: 458");
    std::map<std::string, int> coins;
    // Tallies the coins by their picture, since the order in which they lie on the board is of no
    // interest.
    for (Node* c : changer->get_node("Board/Center")->children()) ++coins[c->get("texture").str()];
    // 4 * 100 + 1 * 50 + 1 * 5 + 3 * 1 = 458, the sum in the label: the largest coins are used
    // first.
    EXPECT_EQ(coins, (std::map<std::string, int>{{"ui/coin_merger/coins/100_yen", 4}, {"ui/coin_merger/coins/50_yen", 1},
                                                 {"ui/coin_merger/coins/5_yen", 1}, {"ui/coin_merger/coins/1_yen", 3}}));
    run.click(changer->get_node_as<Control>("Take"));
    run.tree.advance(2.0);
    EXPECT_EQ(changer->get_node("Board/Center")->child_count(), 0u) << "gathered and faded away";
    EXPECT_EQ(run.globals.game_data["wallet"], wallet) << "no wallet is touched";
}

TEST_F(DevScenes, TheMotherTakesAFoodAndHerHungerGrows) {
    run.globals.new_game = false;
    // Two bananas, so that giving one away can be told from emptying the whole inventory. They are
    // put there before the scene opens and shows them.
    run.globals.game_data.set("inventory", Array{run.model.vender().get_new_item("banana"), run.model.vender().get_new_item("banana")});
    auto* mother = dynamic_cast<MotherScene*>(run.open(MotherScene::SCENE));
    ASSERT_NE(mother, nullptr);
    auto* inventory = mother->get_node_as<FirstInventory>("Inventory");
    ASSERT_NE(inventory, nullptr);
    run.click(mother->get_node_as<Control>("InventoryButton"));
    ASSERT_FALSE(inventory->cells().empty());
    Control* cell = inventory->cells().front();
    run.click(cell->get_node_as<Control>("Button"));
    auto* box = mother->get_node_as<ActionBox>("action_box");
    // Stops here if the question did not open, as the confirmation below would have no item to act
    // on. The code "item" tells what is being confirmed.
    ASSERT_TRUE(box->showing);
    EXPECT_EQ(box->code, Variant("item"));
    box->_on_confirm_pressed();
    run.tree.step_frames(1);
    EXPECT_EQ(mother->mother_hunger, item_row(*find_item("banana")).hunger);
    EXPECT_EQ(run.globals.game_data["inventory"].arr().size(), 1u) << "one banana given";
    // The item taken up for the question is dropped once it is given, so a further confirmation
    // has nothing to give.
    EXPECT_TRUE(mother->active_item_data.empty());
    EXPECT_FALSE(mother->get_node_as<CanvasItem>("dialogue_ui")->visible()) << "she has no lines for it";
    run.tree.advance(1.0);  // the inventory slides away
    run.click(mother->get_node_as<Control>("Mother"));
    EXPECT_TRUE(mother->get_node_as<CanvasItem>("dialogue_ui")->visible());
}

TEST_F(DevScenes, TheOlderLocationsEatIntoTheirOwnMetersAndKeepTheirForms) {
    run.globals.new_game = false;
    run.globals.active = true;
    // These meters are static and outlast a scene and a test, so they start from set values. 95 is
    // close enough to the top of 100 to make the meal run into the limit.
    OldLocation::hunger = 95;
    OldLocation::thirst = 0;
    const Variant record = run.model.vender().get_new_item("leechsoup");
    run.globals.game_data.set("inventory", Array{record});
    auto* tree = dynamic_cast<OldLocation*>(run.open("game/locations/everything_tree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->name(), "everythingtree");
    // Meters and queue of the shared digest are noted before the meal, to show afterwards that it
    // went into the location's own meters alone.
    const MeterRecord meters = run.model.digest().data;
    const size_t queued = run.model.digest().queue_data().size();
    // Two steps as in play: releasing the item on her makes it the one in question, and the answer
    // for "item" with true feeds it.
    tree->_on_inventoryv_2_item_release(record);
    tree->_action_done(Variant("item"), true);
    EXPECT_EQ(run.model.transform().form_counter.get(Route::Leech), 1) << "her routes move as everywhere";
    EXPECT_EQ(OldLocation::hunger, 100) << "held at the top";
    EXPECT_EQ(OldLocation::thirst, std::min<int64_t>(100, item_row(*find_item("leechsoup")).thirst));
    EXPECT_EQ(run.model.digest().data, meters) << "the meters of the day are left alone";
    EXPECT_EQ(run.model.digest().queue_data().size(), queued);
    EXPECT_TRUE(run.globals.game_data["inventory"].arr().empty());
    // The developer panel's form refresh changes nothing here.
    auto* anim = tree->get_node_as<AnimationPlayer>("Character/Body/Character/Anim");
    // Stopped first, so that a refresh which restarted the body's animation would be seen as
    // playing again.
    anim->stop();
    GameEditor* editor = GameEditor::of(run.model.progression());
    ASSERT_NE(editor, nullptr);
    editor->_on_refresh_forms_pressed();
    EXPECT_FALSE(anim->is_playing());
    // The body is the still back scene of her form.
    Node* holder = tree->get_node("Character/Body/Character");
    bool back = false;
    // The holder may have other children, so one body loaded from the back folder is enough.
    for (Node* c : holder->children())
        back = back || c->scene_file().rfind("game/character/back/", 0) == 0;
    EXPECT_TRUE(back);
    run.click(tree->get_node_as<Control>("UI/street"));
    // The click only starts the change of scene; settling lets it finish before the last switch is
    // read.
    run.settle();
    EXPECT_EQ(run.last_switch(), "game/locations/dark");
}
