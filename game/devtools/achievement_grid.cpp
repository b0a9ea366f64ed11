/*
 * Fills `data` with made-up achievements and builds one grid cell for each by copying the Template
 * node. The key ties the parts together: it names the entry in `data`, the cell's node and the
 * argument its button passes to add_progress(). A click changes the entry first, and draw_cell()
 * then copies the entry to the controls, so `data` is the source and the cells only show it.
 */
#include "game/devtools/achievement_grid.hpp"

#include <algorithm>

#include "engine/rng.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"

namespace rudoz {

void AchievementGrid::ready() {
    // Its own draws: the game's generator is not touched by a mock-up.
    Rng rng;
    rng.randomize();
    data.clear();
    for (int i = 0; i < COUNT; ++i) {
        // A draw of 0 from 0 to 4 gives a goal of one click; the other draws give a goal from 2 to
        // 10.
        const int64_t goal = rng.randi_range(0, 4) != 0 ? rng.randi_range(2, 10) : 1;
        data.set("t" + std::to_string(i), Variant(Dictionary{{"title", "Achievement #" + std::to_string(i)},
                                                             {"count", goal},
                                                             {"desc", "Some random achievement"},
                                                             {"amount", int64_t(0)}}));
    }
    Node* grid = get_node("Panel/ScrollBox/GridBox");
    const Node* tmpl = get_node("Template");
    // Without the grid or the template there are no cells, but `data` is already filled and
    // add_progress() still counts.
    if (!grid || !tmpl) return;
    for (Node* old : grid->children()) old->queue_free();
    for (const Key& key : data.keys()) {
        std::unique_ptr<Node> copy = tmpl->duplicate();
        // The name makes the cell reachable by path: cell("t7") looks for
        // Panel/ScrollBox/GridBox/t7.
        copy->set_name(key.to_string());
        // The template is hidden, so its copy has to be made visible.
        if (auto* drawn = copy->as<CanvasItem>()) drawn->set_visible(true);
        Node* added = grid->add_child_node(std::move(copy));
        const std::string k = key.to_string();
        if (auto* button = added->get_node_as<BaseButton>("Button"))
            button->pressed.connect(this, [this, k] { add_progress(k); });
        draw_cell(k);
    }
}

Control* AchievementGrid::cell(const std::string& key) const {
    return get_node_as<Control>("Panel/ScrollBox/GridBox/" + key);
}

void AchievementGrid::draw_cell(const std::string& key) {
    Control* c = cell(key);
    const Variant* entry = data.find(key);
    if (!c || !entry) return;
    const int64_t amount = (*entry)["amount"].as_int(), goal = (*entry)["count"].as_int();
    if (auto* l = c->get_node_as<Label>("Title")) l->set_text((*entry)["title"].to_string());
    if (auto* l = c->get_node_as<Label>("Progress")) l->set_text(std::to_string(amount) + " / " + std::to_string(goal));
    if (auto* bar = c->get_node_as<ProgressBar>("ProgressBar")) {
        // The goal is set first so that the amount is placed within this cell's own range.
        bar->set_max_value(double(goal));
        bar->set_value(double(amount));
    }
    if (auto* l = c->get_node_as<Label>("Desc")) l->set_text((*entry)["desc"].to_string());
}

void AchievementGrid::add_progress(const std::string& key) {
    Variant* entry = data.find(key);
    if (!entry) return;
    const int64_t goal = (*entry)["count"].as_int();
    // With a goal of 3, the amount goes 1, 2, 3 and then stays at 3 however often the button is
    // pressed.
    entry->set("amount", Variant(std::clamp<int64_t>((*entry)["amount"].as_int() + 1, 0, goal)));
    draw_cell(key);
}

}  // namespace rudoz
