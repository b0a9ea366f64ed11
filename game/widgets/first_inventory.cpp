/*
 * Shows the foods of the inventory page by page and passes the player's choice to the host through
 * signals, changing no inventory data itself. fill_page rereads the inventory, groups it by code
 * and builds the cells of the current page; a press on a cell opens the answer panel, and a press
 * there ends in answer. Opening, paging and accepting call clear_grid and then fill_page, in that
 * order, because fill_page adds cells without removing the old ones. The paging fields page,
 * last_page, counts and kinds are shared by these steps.
 */
#include "game/widgets/first_inventory.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"

namespace rudoz {

void FirstInventory::bind_type(TypeBuilder<FirstInventory>& t) {
    t.signal("item_release", &FirstInventory::item_release)
        .signal("action", &FirstInventory::action)
        .signal("inventory", &FirstInventory::inventory)
        .signal("tutorial", &FirstInventory::tutorial)
        .handler("_on_left_pressed", &FirstInventory::_on_left_pressed)
        .handler("_on_right_pressed", &FirstInventory::_on_right_pressed)
        .handler("_on_close_pressed", &FirstInventory::_on_close_pressed);
}

void FirstInventory::ready() {
    grid_ = get_node_as<Control>("Control/Panel/GridBox");
    template_ = get_node_as<Control>("ItemTemp");
    panel2_ = get_node_as<Control>("Control/Panel2");
    prompt_ = get_node_as<Label>("Control/Panel2/Label");
    anim_ = get_node_as<AnimationPlayer>("AnimDeck");
    if (!grid_ || !template_ || !panel2_) log_error("first inventory: the scene lacks its grid, cell or answer panel");
    // The template is just the source for duplicate(), so it stays hidden and fill_page shows the
    // copies.
    if (template_) template_->hide();
    if (panel2_) {
        // The cast skips children such as the prompt label. The name is copied into the handler,
        // so one function can tell the buttons apart.
        for (Node* n : panel2_->children())
            if (auto* b = dynamic_cast<TextureButton*>(n)) {
                const std::string name = b->name();
                b->pressed.connect(this, [this, name] { answer(name); });
            }
        panel2_->hide();
    }
}

// True during a new game until "hunger" stands among the finished tutorial keys: with {"eat"} it
// is true, with {"eat", "hunger"} false. Without Globals it is false.
bool FirstInventory::first_game_before_hunger() const {
    const Globals* g = globals_of(*this);
    if (!g || !g->new_game) return false;
    for (const Variant& k : g->game_data["tutokeys_done"].arr())
        if (k.is_string() && k.str() == "hunger") return false;
    return true;
}

// A queued cell is still a child of the grid until it is really freed, so it is filtered out here;
// otherwise old cells would be counted together with the new ones.
std::vector<Control*> FirstInventory::cells() const {
    std::vector<Control*> out;
    if (grid_)
        for (Node* n : grid_->children())
            if (auto* c = dynamic_cast<Control*>(n); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

void FirstInventory::clear_grid() {
    for (Control* c : cells()) {
        // Hiding comes first because the deletion is deferred, and the old cells would otherwise
        // show beside their replacements.
        c->hide();
        c->queue_free();
    }
}

void FirstInventory::fill_page() {
    counts.clear();
    kinds.clear();
    if (const Globals* g = globals_of(*this))
        counts = count_by_code(shown_records(g->game_data["inventory"], "first inventory"));
    for (const auto& [code, n] : counts) kinds.push_back(code.to_string());
    // Pages count from zero: 6 kinds give 5 / 6 = 0, 7 kinds give 6 / 6 = 1. The empty case is
    // split off so that it also gives page 0.
    last_page = kinds.empty() ? 0 : (int64_t(kinds.size()) - 1) / PER_PAGE;
    // A page emptied by the last gift shows the one before it.
    if (page > last_page) page = last_page;
    // The counts and page limits are already up to date here; a missing node or tree skips just
    // the drawing.
    if (!grid_ || !template_ || !tree()) return;
    for (int64_t place = 0; place < PER_PAGE; ++place) {
        // On page 1, place 2 is kind 8. The last page may be partly filled, so the loop stops at
        // the end of kinds.
        const size_t at = size_t(page * PER_PAGE + place);
        if (at >= kinds.size()) break;
        const std::string code = kinds[at];
        auto copy = template_->duplicate();
        auto* cell = static_cast<Control*>(copy.get());
        cell->set_name("cell" + std::to_string(place));
        const int64_t n = counts.get(Key(code), 1).as_int();
        if (auto* l = cell->get_node_as<Label>("count")) {
            l->set_text("x" + std::to_string(n));
            l->set_visible(n > 1);
        }
        if (auto* pic = cell->get_node_as<TextureRect>("PicBox")) pic->set_texture(item_texture(*tree(), code));
        cell->show();
        // The grid takes ownership, while the raw pointer cell stays usable for the connection
        // below.
        grid_->add_child_node(std::move(copy));
        if (auto* b = cell->get_node_as<BaseButton>("Button"))
            b->pressed.connect(cell, [this, cell, code, place] { pressed(cell, code, place); });
    }
}

// The parent's name decides first, the food second. A food with any thirst value counts as a
// drink, even if it also feeds; an unknown code falls through to eating.
std::string FirstInventory::prompt(const std::string& code) const {
    const std::string p = parent() ? parent()->name() : std::string();
    if (p == "youngboy" || p == "pregnant") return "Do you want to trade this?";
    if (p == "starving") return "Do you want to give this?";
    if (const ItemRow* row = Content::item_dir(code); row && row->thirst > 0) return "Do you want to drink this?";
    return "Do you want to eat this?";
}

void FirstInventory::pressed(Control* cell, const std::string& code, int64_t place) {
    if (panel2_) panel2_->show();
    if (auto* big = get_node_as<TextureRect>("Control/Panel/Item"))
        if (auto* pic = cell->get_node_as<TextureRect>("PicBox")) big->set_texture(pic->texture());
    if (prompt_) prompt_->set_text(prompt(code));
    const auto id = find_item(code);
    // The record is built in the order price, code, so the code sits at index 1 as in the
    // inventory records. A code that find_item doesn't know gets the price 0.
    item_release.emit(cell, Variant::array({Variant(id ? item_price(*id) : 0), Variant(code)}), place);
    const Globals* g = globals_of(*this);
    if (g && g->new_game) {
        bool eaten = false;
        for (const Variant& k : g->game_data["tutokeys_done"].arr())
            eaten = eaten || (k.is_string() && k.str() == "eat");
        // The key isn't marked as done here, so the signal repeats on further presses until "eat"
        // appears in the list.
        if (!eaten) tutorial.emit("eat");
    }
}

// The page is kept from the last opening and limited by fill_page if the list has shrunk
// meanwhile.
void FirstInventory::show_inventory() {
    clear_grid();
    if (auto* big = get_node_as<TextureRect>("Control/Panel/Item")) big->set_texture("");
    if (auto* l = get_node_as<Label>("Control/Panel/Itemname")) l->set_text("");
    if (auto* l = get_node_as<Label>("Control/Panel/Desc")) l->set_text("");
    fill_page();
    if (anim_ && anim_->has_animation("intro")) anim_->play("intro");
    show();
    inventory.emit(true);
}

void FirstInventory::hide_inventory() {
    if (anim_ && anim_->has_animation("intro"))
        anim_->play_backwards("intro");
    else
        hide();
    // Sent at once, without waiting for the backward animation to end.
    inventory.emit(false);
}

void FirstInventory::_on_left_pressed() {
    if (page <= 0) return;
    --page;
    clear_grid();
    fill_page();
}

void FirstInventory::_on_right_pressed() {
    if (page >= last_page) return;
    ++page;
    clear_grid();
    fill_page();
}

// Names other than "Yes" just close the panel and emit no action. In a first game before the
// hunger step, either answer closes the whole inventory as well.
void FirstInventory::answer(const std::string& name) {
    if (name == "Yes") {
        if (auto* big = get_node_as<TextureRect>("Control/Panel/Item")) big->set_texture("");
        // The emit precedes the rebuild, so an item removed by a handler during it is already gone
        // from the new cells.
        action.emit(Variant("item"), true);
        clear_grid();
        fill_page();
    }
    if (panel2_) panel2_->hide();
    if (first_game_before_hunger()) hide_inventory();
}

void FirstInventory::_on_close_pressed() {
    // In this stage the close button does nothing, and the way out is through the answer panel.
    if (first_game_before_hunger()) return;
    if (panel2_) panel2_->hide();
    hide_inventory();
}

}  // namespace rudoz
