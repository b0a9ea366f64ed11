#include "tests/playthrough/driver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <fstream>
#include <sstream>

#include "engine/render/draw_list.hpp"
#include "game/core/globals_hud.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/hud/hud.hpp"
#include "game/play/day_transition.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "tests/game/street_stage.hpp"

namespace rudoz::playthrough {

namespace {

// The step of the fake clock in the game's own seconds: a second (the game's
// clocks tick by the second), and on the streets (under the fast-forward
// button) half a second, which keeps a passer-by's walk (530 px a second)
// within the girl's reach (320 px wide) on some step.
constexpr double STEP = 1.0;
constexpr double STREET_STEP = 0.5;

// One round in this many she starts going without (a starvation in a hundred days or two).
constexpr uint64_t FASTING_ONE_IN = 300;

// Every count of a seed's game starts from its own entropy, away from the next seed's.
uint64_t entropy_start(uint64_t seed) {
    Rng r(seed);
    return r.next_u64();
}

}  // namespace

Driver::Driver(const std::filesystem::path& data_dir, uint64_t seed)
    : choose(seed ^ 0x5EEDull), entropy_(entropy_start(seed)), m_(std::make_unique<test::MachineRun>(data_dir)) {}

Driver::~Driver() = default;

std::string Driver::scene_name() {
    Node* s = scene();
    return s ? s->name() : std::string();
}

void Driver::pass(double seconds) {
    // Under the fast-forward button the frames are shorter, for the same step of the game's time.
    for (double t = 0; t < seconds - 1e-9;) {
        const double scale = std::max(1.0, tree().time_scale());
        const double step = std::min(scale > 1.0 ? STREET_STEP : STEP, seconds - t);
        tree().frame(step / scale);
        figures.fake_seconds += step;
        t += step;
        watch_day();
    }
}

void Driver::click(const Control* c) { press(c), frames(2); }

bool Driver::dying() {
    // The scene's HUD, searched for again only when the one found is gone or elsewhere.
    Node* s = scene();
    if (!hud_ || !s || !s->is_ancestor_of(hud_.get())) hud_ = find_node<Hud>(s);
    Hud* hud = hud_.get();
    auto* death = hud ? hud->get_node_as<CanvasItem>("deathscene") : nullptr;
    return death && death->is_visible_in_tree();
}

bool Driver::ending() { return scene_name() == "gameover" || dying(); }

void Driver::press(const Control* c) {
    if (!c || dying()) return;  // under the death scene nothing more is pressed
    Gui& gui = m_->run->gui;
    lay_out(tree().root());  // the control where a frame's drawing places it
    const Vector2 at = c->global_transform().apply(c->combined_size() * 0.5);
    // The pointer goes there first; the hover is then the top-most control under it.
    test::send_motion(gui, tree().root(), at);
    Control* top = gui.hovered();
    if (top && top != c && !c->is_ancestor_of(top) && !top->is_ancestor_of(c)) {
        std::string path;
        for (const Node* n = top; n && n != tree().root(); n = n->parent()) path = "/" + n->name() + path;
        fail("the click on " + c->name() + " lands on " + path);
    }
    test::send_press_release(gui, tree().root(), at);
}

void Driver::click(const std::string& path) {
    Node* s = scene();
    auto* c = s ? s->get_node_as<Control>(path) : nullptr;
    if (!c) {
        fail("no control " + path + " in " + scene_name());
        return;
    }
    click(c);
}

bool Driver::shown(const std::string& path) {
    Node* s = scene();
    auto* c = s ? s->get_node_as<CanvasItem>(path) : nullptr;
    return c && c->is_visible_in_tree();
}

std::string Driver::settle() {
    auto* fade = globals().get_node_as<GlobalsHud>("HUD");
    for (int i = 0; i < 60 && fade && fade->changing(); ++i) pass(0.1);
    pass(0.2);
    frames(2);
    return scene_name();
}

void Driver::wait_cutscene() {
    DayTransition* overlay = DayTransition::of(globals());
    for (int i = 0; overlay && overlay->cutscene_busy() && i < 100; ++i) pass(0.5);
    if (overlay && overlay->cutscene_busy()) fail("a stomach cut-scene that does not end");
}

void Driver::read_talks(int choice) {
    wait_cutscene();
    for (int guard = 0; guard < 200; ++guard) {
        Node* s = scene();
        if (!s) return;
        auto* box = s->get_node_as<DialogueUi>("dialogue_ui");
        if (box && box->active()) {
            if (box->choosing()) {
                int n = 0;
                for (int i = 1; i <= DialogueUi::CHOICE_COUNT; ++i)
                    if (DialogueChoice* c = box->choice(i); c && c->visible()) n = i;
                if (choice > 0 && choice <= n) n = choice;
                click(box->choice(n));
            } else {
                pass(0.5);  // the slide is typed out, then passed
                click(box->base_click());
            }
            continue;
        }
        // A notice: a confirm box with one button, whichever it is.
        if (auto* notice = s->get_node_as<ActionBox>("action_box"); notice && notice->showing) {
            std::vector<BaseButton*> shown;
            for (BaseButton* b : {notice->confirm_button(), notice->decline_button(), notice->decline2_button()})
                if (b && b->is_visible_in_tree()) shown.push_back(b);
            if (shown.size() == 1) {
                click(shown[0]);
                continue;
            }
        }
        return;
    }
    fail("a talk that does not end in " + scene_name());
}

int64_t Driver::day() { return model().progression().DAY; }

void Driver::watch_day() {
    const int64_t now = day();
    if (now == last_day_ + 1) {
        ++figures.days;
        if (figures.days == 100) figures.rss_kb_day100 = peak_rss_kb();
    }
    last_day_ = now;
}

void Driver::ate(const std::string& code) {
    ++figures.foods_eaten;
    (void)code;
}

int64_t Driver::nodes() { return test::StreetRun::count(tree().root()); }

namespace {

// Nodes by their parent's path, for a failure's message: where a tree grew.
void count_by_parent(const Node* n, const std::string& path, std::map<std::string, int64_t>& out) {
    for (size_t i = 0; i < n->child_count(); ++i) {
        const Node* c = n->child(i);
        ++out[path];
        count_by_parent(c, path + "/" + c->name(), out);
    }
}

std::string growth(const std::map<std::string, int64_t>& then, const std::map<std::string, int64_t>& now) {
    std::string out;
    for (const auto& [path, n] : now) {
        auto it = then.find(path);
        const int64_t before = it == then.end() ? 0 : it->second;
        if (n > before + 2) out += "\n  " + path + ": " + std::to_string(before) + " -> " + std::to_string(n);
    }
    return out;
}

}  // namespace

// The nodes that stand for what she holds and digests (a timer per food
// digesting, a row per food in the digestion list, a cell per kind held): they
// come and go with the foods, and are no leak.
int64_t Driver::food_nodes() {
    int64_t n = 0;
    auto subtree = [&](Node* parent) {
        if (parent) n += nodes_under(parent) - 1;
    };
    subtree(&model().digest());
    if (auto* panel = find_node<ConsumptionSystem>(scene())) {
        subtree(panel->get_node("Panel/Digestion/ScrollBox/ColumnBox"));
        subtree(panel->get_node("Panel/ItemGallery/GridBox"));
    }
    return n;
}

int64_t Driver::nodes_under(Node* n) { return test::StreetRun::count(n); }

void Driver::note_map_nodes() {
    if (figures.days < 10 || ending()) return;  // the death scene is no place to count at
    const int64_t n = nodes() - food_nodes();
    if (figures.nodes_day10 < 0) {
        figures.nodes_day10 = n;
        nodes_then_.clear();
        count_by_parent(tree().root(), "", nodes_then_);
    }
    figures.nodes_most = std::max(figures.nodes_most, n);
    // The map holds its own nodes, the singletons, the foods' and the notices
    // of the last few seconds; a leak grows with every visit.
    if (n > figures.nodes_day10 + 60) {
        std::map<std::string, int64_t> now;
        count_by_parent(tree().root(), "", now);
        fail("nodes (but the foods') grew from " + std::to_string(figures.nodes_day10) + " at day 10 to " + std::to_string(n) +
             " at day " + std::to_string(day()) + ", under:" + growth(nodes_then_, now));
    }
}

// What shows over the scene, for a failure's message.
std::string Driver::overlays() {
    std::string out;
    Node* s = scene();
    if (!s) return " (no scene)";
    if (auto* box = s->get_node_as<ActionBox>("action_box"); box && box->showing)
        out += " [confirm box " + box->code.to_string() + "]";
    if (auto* box = find_node<DialogueUi>(s); box && box->active()) out += " [a talk]";
    if (auto* p = find_node<ConsumptionSystem>(s); p && p->showing) out += " [consumption panel]";
    if (auto* v = s->get_node_as<ItemViewer>("ItemViewer"); v && v->showing) out += " [item viewer]";
    if (auto* c = find_node<CoinSlot>(s); c && c->showing) out += " [coin slot]";
    if (tree().paused()) out += " [paused]";
    return out;
}

void Driver::fail(const std::string& what) {
    // A place cut short by her death or a capture is not at fault; the game
    // over is played through next.
    if (failed_ || ending()) return;
    failed_ = true;
    ADD_FAILURE() << "day " << day() << " (" << figures.days << " played), in " << scene_name() << overlays() << ": "
                  << what;
}

int64_t peak_rss_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream in(line.substr(6));
            int64_t kb = 0;
            in >> kb;
            return kb;
        }
    return 0;
}

bool Driver::is_open(const std::string& area) {
    const std::vector<std::string> open = open_areas(*this);
    return std::find(open.begin(), open.end(), area) != open.end();
}

void Driver::play(int64_t days) {
    const auto start = std::chrono::steady_clock::now();
    new_game(*this);
    check("the first game");
    last_day_ = day();
    int64_t rounds = 0;
    while (!failed_ && figures.days < days) {
        ++rounds;
        if (rounds > days * 40) {
            fail("the days do not pass");
            break;
        }
        if (ending()) game_over(*this);
        if (!fasting && choose.chance(FASTING_ONE_IN)) fasting = true;
        if (!go_to(*this, "machine")) continue;
        visit_machine(*this);
        check("the machine");
        if (ending()) continue;
        const std::string street = choose_street(*this);
        if (!go_to(*this, street)) continue;
        beg(*this, double(choose.randi_range(20, 90)));
        check("begging on " + street);
        if (ending()) continue;
        eat_something(*this);
        check("eating at the map");
        note_map_nodes();
        if (is_open("coinmerge") && choose.chance(4)) {
            if (!go_to(*this, "coinmerge")) continue;
            coin_merger(*this);
            check("the coin merger");
            if (ending()) continue;
        }
        if (!errands(*this)) continue;
        // Home to sleep at night, when the apartment is open and she pays (or can
        // pay) the rent; not while she goes without, for a night's sleep sets
        // her hunger's count back.
        const bool tenant = record()["rent_paid"].as_bool() || wallet() >= 2000;
        const bool night = model().progression().DAY_VAL * 10 >= Progression::DAY_MAX * 7;
        if (is_open("apartment") && tenant && night && !fasting && !choose.chance(6)) {
            if (!go_to(*this, "apartment")) continue;
            visit_apartment(*this);
            if (ending()) continue;
        }
        if (choose.chance(8)) {
            save_quit_continue(*this);
            check("Continue");
        }
    }
    figures.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.rss_kb_end = peak_rss_kb();
    figures.game_seed = record()["seed"].to_string();
    for (const Variant& f : record()["save_forms"].arr()) figures.forms.insert(f.to_string());
}

}  // namespace rudoz::playthrough
