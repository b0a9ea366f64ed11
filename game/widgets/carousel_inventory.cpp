/*
 * Turns the carried items into a strip of slots around a centre index and lets the player scroll,
 * select and answer. update_inventory rebuilds entries and counts from the game data, and refill
 * then draws the slots from them. A scroll step moves centre at once, slides the slots towards
 * their neighbours' places and ends in refill, which puts the slots back and gives them new
 * contents. The resting places in looks_ are therefore recorded once, before the first slide.
 * During a new game, until the "hunger" tutorial is done, the ways to refuse or close are held
 * back.
 */
#include "game/widgets/carousel_inventory.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void InventoryV2::bind_type(TypeBuilder<InventoryV2>& t) {
    t.signal("item_release", &InventoryV2::item_release)
        .signal("action", &InventoryV2::action)
        .signal("inventory", &InventoryV2::inventory)
        .signal("tutorial", &InventoryV2::tutorial)
        .handler("_on_select_toggled", &InventoryV2::_on_select_toggled)
        .handler("_on_close_pressed", &InventoryV2::_on_close_pressed)
        .handler("_on_AnimDeck_animation_finished", &InventoryV2::_on_AnimDeck_animation_finished);
}

Control* InventoryV2::slot(int k) const { return get_node_as<Control>("Panel/Control/" + std::to_string(k)); }

void InventoryV2::ready() {
    select_ = get_node_as<BaseButton>("Panel/Control/0/select");
    up_ = get_node_as<BaseButton>("Panel/up");
    down_ = get_node_as<BaseButton>("Panel/down");
    item_panel_ = get_node_as<Control>("Panel/Item");
    prompt_ = get_node_as<Label>("Panel/Item/Label");
    anim_ = get_node_as<AnimationPlayer>("AnimDeck");
    filter_ = get_node_as<Control>("filter");
    for (int k = -SLOTS; k <= SLOTS; ++k)
        if (!slot(k)) log_error("carousel: the scene lacks the slot " + std::to_string(k));
    // Grouping comes first, so the strip is built from the list in its final order.
    update_inventory_order();
    update_inventory();
    if (item_panel_)
        for (Node* n : item_panel_->children())
            if (auto* b = dynamic_cast<BaseButton*>(n)) {
                // The button's node name is the answer itself: answer reacts to "yes" and treats
                // other names as a refusal.
                const std::string name = b->name();
                b->pressed.connect(this, [this, name] { answer(name); });
            }
    for (const auto& arrow_dir : {std::pair{up_, -1}, std::pair{down_, 1}}) {
        // Named copies: lambdas may not capture structured bindings in every compiler the project uses.
        auto* arrow = arrow_dir.first;
        const int dir = arrow_dir.second;
        if (!arrow) continue;
        CanvasItem* glow = get_node_as<CanvasItem>("Panel/" + arrow->name() + "_glow");
        if (glow) {
            glow->hide();
            arrow->mouse_entered.connect(this, [glow] { glow->show(); });
            arrow->mouse_exited.connect(this, [glow] { glow->hide(); });
        }
        // Held down it scrolls; a short click moves one entry.
        arrow->button_down.connect(this, [this, dir] {
            (dir < 0 ? hold_prev : hold_next) = true;
            // Steps right away, so a click shorter than a frame still moves. While the button
            // stays down, process repeats the call and step ignores it until the running slide is
            // over.
            step(dir);
        });
        arrow->button_up.connect(this, [this, arrow, dir] {
            arrow->set_pressed_no_signal(false);
            (dir < 0 ? hold_prev : hold_next) = false;
        });
    }
    if (filter_) filter_->hide();
    Translate::translate_nodes(language_of(*this), *this);
}

std::string InventoryV2::parent_name() const { return parent() ? parent()->name() : std::string(); }

// Without globals it reports the tutorial as done, so a strip outside a running game is not
// restricted by it.
bool InventoryV2::tutorial_done(const std::string& key) const {
    const Globals* g = globals_of(*this);
    if (!g) return true;
    const Variant& done = g->game_data["tutokeys_done"];
    for (const Variant& k : done.arr())
        if (k.is_string() && k.str() == key) return true;
    return false;
}

bool InventoryV2::first_game_before_hunger() const {
    const Globals* g = globals_of(*this);
    return g && g->new_game && !tutorial_done("hunger");
}

// Takes each record not yet placed and pulls its later equals up behind it. For example A, B, A,
// C, B becomes A, A, B, B, C.
void InventoryV2::update_inventory_order() {
    Globals* g = globals_of(*this);
    if (!g || !g->game_data["inventory"].is_array()) return;
    // Equal records (code and extras alike) side by side, each group where its first stood.
    const Array& old = g->game_data["inventory"].arr();
    Array out;
    std::vector<bool> taken(old.size(), false);
    for (size_t i = 0; i < old.size(); ++i) {
        if (taken[i]) continue;
        for (size_t j = i; j < old.size(); ++j)
            if (!taken[j] && old[j] == old[i]) {
                taken[j] = true;
                out.push_back(old[j]);
            }
    }
    // Must stay last: old refers to the array that is replaced here.
    g->game_data.set("inventory", std::move(out));
}

void InventoryV2::record_looks() {
    looks_.clear();
    for (int k = -SLOTS; k <= SLOTS; ++k) {
        Control* s = slot(k);
        // A missing slot still gets an empty entry, so that slot k is always found at index k +
        // SLOTS: slot -4 at 0, slot 4 at 8.
        looks_.push_back(s ? Look{s->position(), s->scale(), s->modulate()} : Look{});
    }
}

void InventoryV2::restore_looks() {
    for (int k = -SLOTS; k <= SLOTS; ++k)
        if (Control* s = slot(k); s && size_t(k + SLOTS) < looks_.size()) {
            const Look& l = looks_[size_t(k + SLOTS)];
            s->set_position(l.position);
            s->set_scale(l.scale);
            s->set_modulate(l.modulate);
        }
}

// Rebuilds the strip from the game data and keeps centre inside it. Call it after the inventory
// has changed, since the strip does not watch the data.
void InventoryV2::update_inventory() {
    entries.clear();
    counts.clear();
    if (Globals* g = globals_of(*this))
        counts = count_by_code(shown_records(g->game_data["inventory"], "carousel"), &entries);
    if (entries.empty()) centre = 0;
    // If the last of three kinds is used up while centred, centre 2 becomes 1. For an empty list
    // this gives -1, which the next line lifts back to 0.
    if (centre >= int64_t(entries.size())) centre = int64_t(entries.size()) - 1;
    if (centre < 0) centre = 0;
    if (looks_.empty()) record_looks();
    if (!entries.empty()) {
        refill();
        return;
    }
    // Nothing is carried: the old choice is forgotten and the toggle, panel and arrows go away, so
    // no answer can refer to food that is gone.
    chosen = Variant();
    chosen_picture.clear();
    for (int k = -SLOTS; k <= SLOTS; ++k)
        if (Control* s = slot(k)) {
            if (Node* pic = s->get_node("item")) pic->queue_free();
            s->hide();
        }
    if (select_) select_->set_pressed_no_signal(false);
    if (item_panel_) item_panel_->hide();
    for (BaseButton* b : {up_, down_, select_})
        if (b) {
            b->set_disabled(true);
            b->hide();
        }
}

void InventoryV2::refill() {
    // Slides still running would go on moving the slots after restore_looks, so they are killed
    // first.
    for (auto& tw : slides_)
        if (tw) tw->kill();
    slides_.clear();
    restore_looks();
    chosen = entries[size_t(centre)];
    SceneTree* t = tree();
    for (int k = -SLOTS; k <= SLOTS; ++k) {
        Control* s = slot(k);
        if (!s) continue;
        if (Node* old = s->get_node("item")) {
            // queue_free removes the node later, so until then the old picture would still hold
            // the name "item". Renaming it frees the name for the new one, which later lookups
            // depend on.
            old->set_name("item_gone");
            old->queue_free();
        }
        // Slot k shows the entry k places from the centre. With centre 0, slot -1 asks for entry
        // -1 and is hidden.
        const int64_t at = centre + k;
        if (at < 0 || at >= int64_t(entries.size()) || !t) {
            s->hide();
            continue;
        }
        const Variant& record = entries[size_t(at)];
        if (std::unique_ptr<SnackItem> item = make_item_node(*t, record)) {
            item->set_name("item");
            item->set_position(s->size() * 0.5);
            item->set_scale({0.75, 0.75});  // a 128-pixel item in a 120-pixel slot
            if (k == 0) chosen_picture = item->get_texture();
            s->add_child_node(std::move(item));
            // The toggle lies over the food, so the food is clicked through it.
            if (k == 0 && select_) s->move_child(select_, s->child_count() - 1);
        }
        // Entries hold one record per item code, so the number carried comes from counts; the
        // label appears from two upwards.
        const int64_t n = counts.get(Key(record.at(1).str()), 1).as_int();
        if (auto* l = s->get_node_as<Label>("Label")) {
            l->set_text("x" + std::to_string(n));
            l->set_visible(n > 1);
        }
        s->show();
    }
    // The slots are at rest again, so step accepts the next move.
    step_prev_ = step_next_ = false;
    navigation();
}

void InventoryV2::navigation() {
    const int64_t last = int64_t(entries.size()) - 1;
    if (up_) {
        // Each arrow is offered only while there is an entry on its side; with a single entry both
        // disappear.
        up_->set_disabled(centre <= 0);
        up_->set_visible(centre > 0);
    }
    if (down_) {
        down_->set_disabled(centre >= last);
        down_->set_visible(centre < last);
    }
    if (select_) {
        select_->set_disabled(false);
        select_->show();
        // If the toggle was already down, its handler runs again so that the picture and prompt
        // follow the new centre food.
        if (select_->button_pressed()) _on_select_toggled(true);
    }
}

// The host's name decides first and the food only afterwards: with the parent "dog" even a drink
// gets text 7. For other hosts a food with thirst above 0 gets 9 and the rest get 10. A missing
// text yields an empty string.
std::string InventoryV2::prompt() const {
    const std::string p = parent_name();
    std::string key = "10";
    if (p == "youngboy" || p == "pregnant" || p == "oldwoman" || p == "dog" || p == "raven")
        key = "7";
    else if (p == "starving" || p == "crippled")
        key = "8";
    else if (const ItemRow* row = Content::item_dir(chosen.at(1).str()); row && row->thirst > 0)
        key = "9";
    const Model* m = Model::of(*this);
    const Variant* text = m ? m->content().prompt_trans.find(Key(key)) : nullptr;
    return text && text->is_string() ? text->str() : std::string();
}

void InventoryV2::_on_select_toggled(bool on) {
    if (item_panel_) item_panel_->set_visible(on);
    if (auto* food = get_node_as<TextureRect>("Panel/Item/food")) food->set_texture(chosen_picture);
    if (prompt_) prompt_->set_text(prompt());
    const Globals* g = globals_of(*this);
    if (g && g->new_game && !tutorial_done("eat")) tutorial.emit("eat");
}

void InventoryV2::answer(const std::string& name) {
    if (name == "no" && first_game_before_hunger()) return;
    if (name == "yes") {
        if (entries.empty()) return;
        // Copied before the signals, because a handler may change the inventory and with it the
        // chosen record.
        const Variant record = chosen;
        // Judged before the signals, while counts still include this item. With three entries,
        // centre 2 and one piece left, the entry is about to vanish and centre moves to 1.
        // Elsewhere in the strip the next entry moves into the same index, so centre can stay.
        const bool last_of_kind =
            centre == int64_t(entries.size()) - 1 && counts.get(Key(record.at(1).str()), 1).as_int() == 1;
        item_release.emit(record);
        action.emit(Variant("item"), true);
        if (last_of_kind && centre > 0) --centre;
        // The host has handled the record by now, so the strip is regrouped and rebuilt from the
        // current data.
        update_inventory_order();
        update_inventory();
    } else {
        if (select_) select_->set_pressed_no_signal(false);
        if (item_panel_) item_panel_->hide();
    }
    if (first_game_before_hunger()) show_inventory(false);
}

// Opens or closes the strip by playing "intro" forwards or backwards, or by plain visibility when
// there is no such animation. The signal goes out when the movement starts, not when it ends.
void InventoryV2::show_inventory(bool show) {
    if (anim_ && anim_->has_animation("intro")) {
        if (show)
            anim_->play("intro");
        else
            anim_->play_backwards("intro");
    } else {
        set_visible(show);
    }
    shown = show;
    if (up_) up_->set_visible(centre > 0);
    if (down_) down_->set_visible(entries.size() >= 2);
    inventory.emit(show);
}

void InventoryV2::_on_close_pressed() {
    const Globals* g = globals_of(*this);
    if (tutorial_done("hunger") || !g || !g->new_game) show_inventory(false);
}

void InventoryV2::_on_AnimDeck_animation_finished(const std::string&) {
    // "intro" ends in both directions under the same name, so shown tells whether the strip has
    // just opened or closed.
    if (parent_name() != "MainScene" && filter_) filter_->set_visible(shown);
}

// Moves the strip by one entry, dir 1 towards later entries and -1 towards earlier ones. At an end
// it also drops the hold flag, so process stops asking even if the button is still down.
void InventoryV2::step(int dir) {
    const int64_t last = int64_t(entries.size()) - 1;
    BaseButton* arrow = dir > 0 ? down_ : up_;
    const bool at_end = dir > 0 ? centre >= last : centre <= 0;
    if (at_end) {
        if (arrow) {
            arrow->set_disabled(true);
            arrow->hide();
            arrow->set_pressed_no_signal(false);
        }
        (dir > 0 ? hold_next : hold_prev) = false;
        return;
    }
    bool& running = dir > 0 ? step_next_ : step_prev_;
    // A slide in this direction is still under way. process calls every frame while the arrow is
    // held, and without this check centre would run ahead of the picture.
    if (running) return;
    running = true;
    centre += dir;
    // Every slot slides to the place of its neighbour; the last slide refills.
    const int from = dir > 0 ? -SLOTS + 1 : -SLOTS;
    // For dir 1, slots -3 to 4 each move to k - 1; slot -4 has no neighbour beyond it and stays.
    // For dir -1, slots -4 to 3 move to k + 1.
    const int to = dir > 0 ? SLOTS : SLOTS - 1;
    for (int k = from; k <= to; ++k) {
        Control* s = slot(k);
        if (!s) continue;
        // For dir 1 and k = -3 the index is -3 - 1 + 4 = 0, the resting place of slot -4.
        const Look& target = looks_[size_t(k - dir + SLOTS)];
        auto tw = create_tween();
        tw->tween_property(s, "position", to_variant(target.position), STEP_SECONDS);
        tw->parallel().tween_property(s, "scale", to_variant(target.scale), STEP_SECONDS);
        // Deferred because refill kills and clears the tweens, among them the one running this
        // callback.
        if (k == to) tw->tween_callback([this] { call_deferred([this] { refill(); }); });
        slides_.push_back(tw);
    }
}

void InventoryV2::process(double) {
    if (hold_next) step(1);
    if (hold_prev) step(-1);
}

}  // namespace rudoz
