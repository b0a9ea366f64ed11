/*
 * Works from a stored selection: a click in the pager reaches select(), which keeps the cell in
 * active_item, and the buttons later act on that cell's record. Consume and Instant both go
 * through hand_over(), which emits release, compares the inventory before and after, and so
 * decides whether the girl is fed. The pages are then rebuilt and the selection dropped, so the
 * handlers copy what they need from the cell first. npc_mode, set by show_inventory(), tells
 * eating from giving.
 */
#include "game/widgets/consumption_system.hpp"

#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/item_viewer.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
// How far each part waits off screen, from where the scene shows it.
constexpr double AWAY = 1400;
}  // namespace

// ready() connects neither the close button nor the timer; their handlers are bound here by name.
void ConsumptionSystem::bind_type(TypeBuilder<ConsumptionSystem>& t) {
    t.signal("inventory", &ConsumptionSystem::inventory)
        .signal("release", &ConsumptionSystem::release)
        .signal("update", &ConsumptionSystem::update)
        .signal("discard", &ConsumptionSystem::discard)
        .signal("tutorial", &ConsumptionSystem::tutorial)
        .signal("view", &ConsumptionSystem::view)
        .handler("_on_close_pressed", &ConsumptionSystem::_on_close_pressed)
        .handler("_on_Timer_timeout", &ConsumptionSystem::_on_Timer_timeout)
        .handler("_on_item_viewer_view", &ConsumptionSystem::_on_item_viewer_view);
}

// Without Globals the answer is false, so the limits of a new game apply only when one is known to
// run.
bool ConsumptionSystem::first_game() const {
    const Globals* g = globals_of(*this);
    return g && g->new_game;
}

void ConsumptionSystem::ready() {
    gallery_ = get_node_as<ItemGallery>("Panel/ItemGallery");
    viewer_ = get_node_as<FoodViewer>("Panel/ItemViewer");
    digestion_ = get_node_as<DigestionList>("Panel/Digestion");
    hunger_detail_ = get_node_as<HungerDetail>("Panel/HungerDetail");
    filter_ = get_node_as<Control>("Panel/filter");
    close_ = get_node_as<BaseButton>("Panel/close");
    notes_ = get_node_as<NoteViewer>("noteviewer");
    item_viewer_ = get_node_as<ItemViewer>("ItemViewer");
    if (item_viewer_) item_viewer_->view.connect(this, [this](Variant r) { _on_item_viewer_view(r); });
    // Only logged: the uses below test their pointers, so the panel goes on with the parts it has.
    if (!gallery_ || !viewer_ || !digestion_ || !hunger_detail_)
        log_error("consumption panel: the scene lacks its pager, food viewer, digestion list or rate panel");

    // Each part waits off screen on its own side: the pager and the close
    // button on the right, the viewer above, the digestion parts on the left.
    parts_.park(gallery_, {AWAY, 0});
    parts_.park(close_, {AWAY, 0});
    parts_.park(viewer_, {0, -AWAY});
    parts_.park(digestion_, {-AWAY, 0});
    parts_.park(hunger_detail_, {-AWAY, 0});
    if (filter_) filter_->hide();
    // The panel node itself stays visible from here on; closing only slides the parts away and
    // hides the filter.
    show();

    if (digestion_) digestion_->update_queue_list();
    rebuild_contents();
    if (gallery_) {
        gallery_->clicked.connect(this, [this](ItemCell* c, Variant r) { select(c, r); });
        gallery_->page.connect(this, [this](ItemCell* c) {
            // A page signal without a cell clears the viewer and the selection together, or the
            // buttons could still act on the earlier cell.
            if (!c && viewer_) viewer_->reset_viewer();
            if (!c) active_item = NodeRef<ItemCell>();
        });
    }
    if (viewer_) {
        if (BaseButton* b = viewer_->consume_button()) b->pressed.connect(this, [this] { _on_consume_pressed(); });
        if (BaseButton* b = viewer_->inspect_button()) b->pressed.connect(this, [this] { _on_inspect_pressed(); });
        if (BaseButton* b = viewer_->discard_button()) b->pressed.connect(this, [this] { _on_discard_pressed(); });
        if (BaseButton* b = viewer_->instant_button()) b->pressed.connect(this, [this] { _on_instant_pressed(); });
    }
    Translate::translate_nodes(language_of(*this), *this);
}

void ConsumptionSystem::refresh_rates() {
    if (hunger_detail_) hunger_detail_->update_ui();
}

// Drops the selection before the pages are made anew, so that neither the viewer nor active_item
// keeps pointing at a cell of the old pages.
void ConsumptionSystem::rebuild_contents() {
    active_item = NodeRef<ItemCell>();
    if (viewer_) viewer_->reset_viewer();
    refresh_rates();
    if (!gallery_) return;
    gallery_->create_inventory_pages();
    gallery_->update_pagination();
    gallery_->update_page();
}

void ConsumptionSystem::slide(Control* part, bool in) {
    if (part) parts_.slide(*this, part, in, SLIDE_SECONDS, Trans::Back);
}

void ConsumptionSystem::show_inventory(bool show, bool give) {
    // Read before the reset below, because closing must know in which mode the panel was opened;
    // the give argument counts only when showing.
    const bool was_give = npc_mode;
    npc_mode = false;
    if (show) {
        npc_mode = give;
        rebuild_contents();
        if (viewer_) {
            viewer_->set_action_label(give ? "Give" : "Consume");
            // Only the girl eats at once: a gift never feeds her too.
            viewer_->set_show_instant(!give);
            // Comes after set_action_label(), which has just written the English word into the
            // button.
            Translate::translate_nodes(language_of(*this), *viewer_);
        }
    }
    // The digestion parts move only in eating mode. After show_inventory(true, true), all is false
    // and they stay parked; the closing call finds was_give true, so all is false again and parts
    // that never came in are not slid out.
    const bool all = show ? !give : !was_give;
    for (Control* part :
         {static_cast<Control*>(gallery_), static_cast<Control*>(close_), static_cast<Control*>(viewer_)})
        slide(part, show);
    if (all) {
        slide(digestion_, show);
        slide(hunger_detail_, show);
    }
    if (filter_) filter_->set_visible(show);
    // Set before the signal, so that a listener already reads the new state.
    showing = show;
    inventory.emit(show);
}

void ConsumptionSystem::select(ItemCell* cell, const Variant& record) {
    if (!cell) return;
    active_item = NodeRef<ItemCell>(cell);
    if (gallery_) {
        gallery_->active_item_name = record.at(1).str();
        gallery_->active_item = record;
    }
    if (viewer_) viewer_->update_viewer(cell);
    Globals* g = globals_of(*this);
    if (g && g->new_game) {
        // The hint comes with each selection until "eat" stands in tutokeys_done; this method does
        // not add the key itself.
        const Variant& done = g->game_data["tutokeys_done"];
        bool eaten = false;
        for (const Variant& k : done.arr())
            if (k.is_string() && k.str() == "eat") eaten = true;
        if (!eaten) tutorial.emit("eat");
    }
}

// Counts equal records instead of looking for one, since the inventory can hold duplicates: with
// three equal foods, a count going from 3 to 2 shows that one was taken, though the record can
// still be found.
bool ConsumptionSystem::hand_over(const Variant& record) {
    Globals* g = globals_of(*this);
    if (!g) return false;
    const size_t before = count_equal(g->game_data["inventory"], record);
    // Cleared before the signal, because a handler may call refuse_release() while emit() runs. A
    // refusal is tested first afterwards and outweighs both the count and developer mode.
    refused_ = false;
    release.emit(record);
    if (refused_) return false;
    if (count_equal(g->game_data["inventory"], record) < before) return true;
    return g->dev_mode && !npc_mode;
}

void ConsumptionSystem::_on_consume_pressed() {
    ItemCell* cell = active_item.get();
    if (!cell) return;
    // Record, code and picture are copied before the release, since a handler or
    // rebuild_contents() may replace the cell.
    const Variant record = cell->info;
    const auto code = shown_item_code(record, "consumption panel");
    if (!code) return;
    const std::string picture = cell->picture();
    // Fixed before the release: a handler that closes the panel would reset npc_mode, and a gift
    // would then pass for a meal.
    const bool eating = !npc_mode;
    if (hand_over(record) && eating && digestion_) {
        digestion_->new_qeueu(*code, picture);
        refresh_rates();
    }
    rebuild_contents();
    // Runs whether or not the food was taken. The close button does nothing in a new game, so
    // eating is what closes the panel there.
    if (first_game() && eating) show_inventory(false);
}

// Counts both the rates and the plus rates for maxvalue steps. With hunger_rate 6, hungerrate 2,
// hunger_rateplus 1 and maxvalue 10 the gain is (6 + 2) * 10 + 1 * 10 = 90; negative rates give a
// loss in the same way.
ConsumptionSystem::Gain ConsumptionSystem::instant_gain(const DigestRow& food, const MeterRecord& d) {
    const int64_t mv = food.maxvalue;
    return {(d.hunger_rate + food.hungerrate) * mv + d.hunger_rateplus * mv,
            (d.thirst_rate + food.thirstrate) * mv + d.thirst_rateplus * mv};
}

void ConsumptionSystem::_on_instant_pressed() {
    ItemCell* cell = active_item.get();
    Model* m = Model::of(*this);
    // The button is hidden in give mode, but the handler can also be called directly, so the mode
    // is tested again.
    if (!cell || !m || npc_mode) return;
    const Variant record = cell->info;
    const auto code = shown_item_code(record, "consumption panel");
    if (!code) return;
    const DigestRow* row = Digest::items(*code);
    if (hand_over(record) && row) {
        // Not clamped here: the next tick of Digest bounds the meters.
        MeterRecord& d = m->digest().data;
        const Gain gain = instant_gain(*row, d);
        d.hunger_val += gain.hunger;
        d.thirst_val += gain.thirst;
    }
    refresh_rates();
    rebuild_contents();
    if (first_game()) show_inventory(false);
}

void ConsumptionSystem::_on_inspect_pressed() {
    ItemCell* cell = active_item.get();
    if (!cell || first_game()) return;
    inspect(cell);
}

void ConsumptionSystem::inspect(ItemCell* cell) {
    if (!item_viewer_) return;
    // The mode is set first, so it is in place by the time the cell is shown.
    item_viewer_->inspect = true;
    item_viewer_->show_item(cell);
}

void ConsumptionSystem::_on_discard_pressed() {
    ItemCell* cell = active_item.get();
    if (!cell || first_game()) return;
    // Listeners receive the cell itself, not a copy, so the pages may be rebuilt only after they
    // have returned.
    discard.emit(cell);
    rebuild_contents();
}

void ConsumptionSystem::_on_close_pressed() {
    if (!first_game()) show_inventory(false);
}

void ConsumptionSystem::_on_Timer_timeout() {
    refresh_rates();
    update.emit();
}

void ConsumptionSystem::_on_item_viewer_view(const Variant& record) {
    Model* m = Model::of(*this);
    if (!m || !notes_) return;
    // The text depends on the story's progress as well as on the paper's record.
    notes_->show_note(paper_note_text(m->progression(), record));
}

}  // namespace rudoz
