#pragma once
// A play-through of the whole game through its real scenes: from New Game and
// the first game's tutorial, day after day, by the scenes' own buttons, drags
// and keys on the fake clock. The game's randomness is seeded from one number,
// and so are the driver's own choices, so one seed plays one game.
//
// Each place the girl visits has its own file (machine.cpp, street.cpp, ...);
// this one holds the run, the clock, the choices and the invariants checked
// after every step (invariants.cpp).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz {
class FoodStorage;
class Hud;
class ItemCell;
}  // namespace rudoz

namespace rudoz::playthrough {

struct Figures {
    int64_t days = 0;  // day changes seen
    std::set<std::string> places;
    int64_t foods_eaten = 0;
    std::set<std::string> forms;
    int64_t game_overs = 0;
    int64_t captures = 0;  // by the police
    int64_t starvations = 0;
    int64_t continues = 0;  // Continue from the main menu after a quit
    int64_t foods_bought = 0;
    int64_t gifts = 0;   // foods given to NPCs and animals
    int64_t trades = 0;  // pays taken from traders
    int64_t thefts = 0;  // from the blind man's cup
    int64_t rents = 0;
    int64_t nights = 0;     // days ended by sleeping
    int64_t exchanges = 0;  // at the coin merger
    int64_t raven_orders = 0;
    int64_t raven_changes = 0;
    int64_t drinks_poured = 0;    // at the coffee machine
    int64_t wishes_paid = 0;      // to the gatekeeper, in yen or
    int64_t wishes_fed = 0;       // in the food he wished
    int64_t wishes_declined = 0;  // "Yes" without what he wished, which he declines
    int64_t wishes_refused = 0;   // "No"
    int64_t clones = 0;           // collected at the tree, each with its copy
    int64_t manly_gifts = 0;
    int64_t stored = 0;     // into the home storage
    int64_t retrieved = 0;  // from the home storage or a begging box
    int64_t yen_begged = 0;
    double fake_seconds = 0;  // of the game's clock
    double wall_seconds = 0;
    int64_t rss_kb_day100 = 0;
    int64_t rss_kb_end = 0;
    int64_t nodes_day10 = -1;  // in the tree (but the foods') at the first map visit from day 10 on
    int64_t nodes_most = 0;    // the most at a map visit since
    std::string game_seed;     // the game record's own
};

// Everything held by the game record, the settings record and the singletons
// that holds a food: the inventory, the machine's tray and the drops still to
// fall, the streets' begging boxes, the coffee machine's tray, the home
// storage in the apartment's kitchen and the tree's clone jobs.
struct FoodPlaces {
    int64_t inventory = 0, tray = 0, overflow = 0, boxes = 0, coffee = 0, storage = 0, clones = 0;
    int64_t total() const { return inventory + tray + overflow + boxes + coffee + storage + clones; }
};

class Driver {
public:
    Driver(const std::filesystem::path& data_dir, uint64_t seed);
    ~Driver();

    // New Game, the tutorial, then `days` day changes.
    void play(int64_t days);
    Figures figures;

    // --- For the places ---
    test::MachineRun& m() { return *m_; }
    Globals& globals() { return m_->globals(); }
    Model& model() { return m_->model(); }
    Variant& record() { return m_->record(); }
    SceneTree& tree() { return m_->tree(); }
    Node* scene() { return tree().current_scene(); }
    std::string scene_name();
    Rng choose;  // the driver's own choices
    // Now and then she saves up for the raven's change, which takes 1,000 yen in small coins.
    bool saving_for_raven = false;
    // Now and then she goes without: she buys and takes nothing and eats what
    // she holds, to the last food, until she starves (the game over ends it).
    bool fasting = false;
    // The yen she keeps back from spending: the rent while it is unpaid, and
    // the raven's 1,000 while she saves for it.
    int64_t kept_back();
    // A food of the page to eat or give away: any but the one the gatekeeper
    // wishes, which she keeps for him while another is there. Null for none.
    ItemCell* pick_food(const std::vector<ItemCell*>& cells);

    // The fake clock in large steps (the scenes' timers catch up within a step).
    void pass(double seconds);
    // One frame's worth of small steps, for drags, tweens and fades.
    void frames(int n) { tree().step_frames(n); }
    // A click on a control by its path under the scene, or on the control.
    void click(const std::string& path);
    void click(const Control* c);
    // The click alone, with no frame after it (for a state taken the moment it answers).
    void press(const Control* c);
    bool shown(const std::string& path);
    // Lets a scene change behind the fade run out; answers the scene entered.
    std::string settle();
    void visited(const std::string& place) { figures.places.insert(place); }
    // Whether the map's area is open.
    bool is_open(const std::string& area);

    // Reads any talk that shows to its end, choosing `choice` (1-based) at its
    // choices (0: the last one), and answers a notice box with its one button.
    void read_talks(int choice = 0);
    // Lets a drink's stomach cut-scene play out.
    void wait_cutscene();

    // --- The ledger: yen and foods move only by what the driver did ---
    int64_t wallet();
    int64_t cups();  // the coins in the cups of every street, not yet wrapped up
    int64_t owed();  // the coin merger's tray and the raven's change not yet paid
    int64_t yen();   // all she holds: the wallet, the cups and what she is owed
    FoodPlaces foods();
    // What she holds is expected to change by `delta` yen for `why`.
    void expect_yen(int64_t delta, const std::string& why);
    // The foods held are expected to change by `delta` for `why`.
    void expect_foods(int64_t delta, const std::string& why);
    // Takes the current counts as the new truth (after a game over's penalty).
    void rebase_ledger(const std::string& why);
    // Checks everything after a step; `where` names the step.
    void check(const std::string& where);
    bool failed() const { return failed_; }
    void fail(const std::string& what);
    // The starvation death scene shows; or it, or the game-over screen.
    bool dying();
    bool ending();
    std::string overlays();

    // Foods eaten, as the driver saw them leave the inventory.
    void ate(const std::string& code);
    // The day number and counting of day changes.
    int64_t day();
    void watch_day();

    // Nodes in the whole tree; counted at the map (the hub every day passes
    // through) from day 10 on, where a leak grows with every visit.
    int64_t nodes();
    int64_t nodes_under(Node* n);
    int64_t food_nodes();
    void note_map_nodes();

private:
    FixedEntropy entropy_;
    std::unique_ptr<test::MachineRun> m_;
    LogCapture log_;
    int64_t expected_yen_ = 0;
    int64_t expected_foods_ = 0;
    int64_t last_day_ = 0;
    bool failed_ = false;
    std::map<std::string, int64_t> nodes_then_;  // nodes by parent at day 10
    NodeRef<Hud> hud_;                           // the current scene's, as last found
};

// The first node of type T under `root`, depth first; null when none.
template <class T>
T* find_node(Node* root) {
    if (!root) return nullptr;
    if (auto* t = dynamic_cast<T*>(root)) return t;
    for (size_t i = 0; i < root->child_count(); ++i)
        if (T* t = find_node<T>(root->child(i))) return t;
    return nullptr;
}

// --- The places (one file each) ---
void new_game(Driver& d);                        // tutorial.cpp: main menu, intro, the whole tutorial
void visit_machine(Driver& d);                   // machine.cpp: buy, claim, eat
bool go_to(Driver& d, const std::string& area);  // map.cpp: by the HUD's map button and the map's area
std::vector<std::string> open_streets(Driver& d);
std::vector<std::string> open_areas(Driver& d);
void beg(Driver& d, double seconds);   // street.cpp: begging, the police's prompts, wrap-up
std::string choose_street(Driver& d);  // street.cpp: mostly one whose side view takes her further
void eat_something(Driver& d);         // eating.cpp: the HUD's stomach button and the panel
void save_quit_continue(Driver& d);    // save_quit.cpp: the pause menu, a new run, Continue
void game_over(Driver& d);             // game_over.cpp: the screen and its Continue
// encounters.cpp: a side view beside a street, one of its figures' encounter,
// and the arrow back to the street `back`.
void side_view(Driver& d, const std::string& back);
void encounter(Driver& d);
// Whether a food given to this NPC opens areas of the map not yet open.
bool opens_map(Driver& d, const std::string& npc);
// Whether a side view holds what takes her further: an NPC whose help opens
// the map (with a food to give), or the begging box not yet taken.
bool worth_a_visit(Driver& d, const std::string& side_view);
void visit_apartment(Driver& d);  // apartment.cpp: the rent, the bed
void coin_merger(Driver& d);      // coins.cpp: the merger's exchange and claim
void raven(Driver& d);            // coins.cpp: the raven's change
void coffee_machine(Driver& d);   // coffee.cpp: credits, a typed drink, the claim
void gatekeeper(Driver& d);       // gatekeeper.cpp: the gate, Stefano's wish answered
bool holds_wish(Driver& d);       // she holds the food the closed tree's gatekeeper wishes
void item_cloner(Driver& d);      // cloner.cpp: a clone collected, a food handed to the tree
void gift_giver(Driver& d);       // gift_giver.cpp: the furthest street, Manly's gift
// storage.cpp: the storage panel, the kitchen's home storage.
bool storage_move(Driver& d, FoodStorage* panel, bool retrieve);  // one food, by the panel's action
void close_storage(Driver& d, FoodStorage* panel);
void kitchen_storage(Driver& d);  // from the living room
// errands.cpp: the tree and Manly, when the round leaves time for them;
// false when the round was cut short.
bool errands(Driver& d);

int64_t peak_rss_kb();  // the process's peak resident memory so far

}  // namespace rudoz::playthrough
