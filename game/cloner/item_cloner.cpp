/*
 * Lets the player feed an inventory item to the tree and shows each running job as a panel. The
 * tree moves a record from the inventory into `cloner_queue` of Progression and adds a panel that
 * knows its job by id alone. The panel polls the queue on a timer and does not count time itself;
 * when the job is complete, its Done button collects the items and signals the tree to rebuild the
 * gallery. The queue is the shared state, so a job must be stored before its panel is made.
 */
#include "game/cloner/item_cloner.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/cloner/clone_jobs.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/utilities.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

Variant* queue_of(Node& node) {
    Model* m = Model::of(node);
    return m ? &m->progression().cloner_queue : nullptr;
}

// The pointer leads into the queue itself, so it must not be kept across a change to the queue.
const Variant* job_of(Node& node, const std::string& id) {
    Variant* q = queue_of(node);
    return q && q->is_dict() ? q->dict().find(Key(id)) : nullptr;
}

// A colour text that does not parse gives white.
Color tint(const char* html) { return Color::parse(html).value_or(Color{1, 1, 1, 1}); }

}  // namespace

// --- The clone panel ------------------------------------------------------------

void ClonePanel::bind_type(TypeBuilder<ClonePanel>& t) {
    t.handler("_on_Done_pressed", &ClonePanel::_on_Done_pressed);
}

// The starting look is set before the first refresh(), because a job that is already complete has
// to replace it with the finished look at once.
void ClonePanel::ready() {
    if (auto* timer = get_node_as<Timer>("Timer")) {
        timer->set_wait_time(REFRESH_SECONDS);
        timer->set_one_shot(false);
        timer->timeout.connect(this, [this] { refresh(); });
        timer->start();
    }
    if (auto* done = get_node_as<CanvasItem>("Done")) done->set_visible(false);
    auto* bar = get_node_as<ProgressBar>("Progress");
    if (bar) {
        bar->set_visible(true);
        bar->set_self_modulate(Color{1, 1, 1, 1});
    }
    auto* pic = get_node_as<TextureRect>("Progress/PicBox");
    if (pic) {
        pic->set_texture("");
        pic->set_modulate(tint("#191919e0"));
    }
    refresh();
    // The refresh above may have dropped a damaged job, so the job is looked up anew before its
    // picture is set.
    if (broken_ || !pic || !tree()) return;
    if (const Variant* job = job_of(*this, id); job && job->is_dict())
        pic->set_texture(item_texture(*tree(), item_code_of((*job)["item"])));
}

// Safe to repeat: it derives the whole display from the job as it stands. A job no longer in the
// queue leaves the panel as it is.
void ClonePanel::refresh() {
    if (broken_) return;
    const Variant* job = job_of(*this, id);
    if (!job) return;
    auto* label = get_node_as<Label>("Progress/Label");
    const std::optional<cloner::Job> read = cloner::read_job(*job);
    if (!read) {
        // A job of nothing: it is dropped, so the tree takes items again.
        broken_ = true;
        if (label) {
            label->set_text("ERROR");
            label->set_font_color(tint("#e00028"));
        }
        // `job` points at the erased entry, so nothing may read it after this. The panel stays
        // with its error text, and `broken_` stops later refreshes.
        if (Variant* q = queue_of(*this); q && q->is_dict()) q->edit_dict().erase(Key(id));
        return;
    }
    if (auto* bar = get_node_as<ProgressBar>("Progress")) {
        bar->set_max_value(read->maxval);
        bar->set_value(double(read->val));
    }
    // The fraction is cut off: with 350.5 seconds needed and 350 done the label shows zero left,
    // yet the job completes only at 351. There the difference is negative, hence the lower bound
    // of 0 below.
    const int64_t left = int64_t(read->maxval - double(read->val));
    if (label) {
        const std::string lang = language_of(*this);
        label->set_text(format_time(std::max<int64_t>(left, 0), true, [&lang](std::string_view s) {
            return Translate::translate_text(lang, std::string(s));
        }));
    }
    if (!read->complete()) return;
    complete_ = true;
    if (auto* done = get_node_as<CanvasItem>("Done")) done->set_visible(true);
    if (label) {
        label->set_text(Translate::translate_text(language_of(*this), COMPLETE));
        label->set_font_color(tint("#5df800"));
    }
    if (auto* bar = get_node_as<ProgressBar>("Progress")) bar->set_self_modulate(Color{0, 1, 0, 1});
    if (auto* pic = get_node_as<TextureRect>("Progress/PicBox")) pic->set_modulate(Color{1, 1, 1, 1});
}

// A second press while the panel waits for deletion is ignored. If collect() refuses, the panel
// stays and no signal goes out.
void ClonePanel::_on_Done_pressed() {
    Model* m = Model::of(*this);
    if (!m || is_queued_for_deletion()) return;
    if (!cloner::collect(m->progression().cloner_queue, id, m->globals().game_data.edit("inventory"))) return;
    // The items are in the inventory by now, so the gallery rebuilt by this signal shows them.
    new_item.emit();
    queue_free();
}

// --- The tree -------------------------------------------------------------------

void ItemCloner::bind_type(TypeBuilder<ItemCloner>& t) {
    t.handler("_on_Tree_pressed", &ItemCloner::_on_Tree_pressed)
        .handler("_on_Tree_mouse_entered", &ItemCloner::_on_Tree_mouse_entered)
        .handler("_on_Tree_mouse_exited", &ItemCloner::_on_Tree_mouse_exited)
        .handler("_on_inventory_close_pressed", &ItemCloner::_on_inventory_close_pressed)
        .handler("_on_map_pressed", &ItemCloner::_on_map_pressed)
        .handler("_on_dialogue_ui_finished", &ItemCloner::_on_dialogue_ui_finished);
}

ItemGallery* ItemCloner::gallery() const { return get_node_as<ItemGallery>("ItemGallery"); }
FoodViewer* ItemCloner::viewer() const { return get_node_as<FoodViewer>("FoodViewer"); }

void ItemCloner::ready() {
    Model* m = Model::of(*this);
    if (!m) {
        log_error("cloner: the game's singletons are not installed");
        return;
    }
    m->globals().curr_loc = "everythingtree";
    if (auto* filter = get_node_as<CanvasItem>("filter")) filter->set_visible(false);
    if (auto* close = get_node_as<CanvasItem>("UI/inventory_close")) close->set_visible(false);
    if (ItemGallery* g = gallery())
        g->clicked.connect(this, [this](ItemCell* cell, Variant record) { _on_ItemGallery_clicked(cell, record); });
    if (auto* tmpl = get_node_as<CanvasItem>("ClonePanel")) tmpl->set_visible(false);
    Variant& queue = m->progression().cloner_queue;
    if (!queue.is_dict()) queue = Variant(Dictionary{});
    std::vector<std::string> ids;
    // The ids are copied first because making a panel can erase a damaged job from the queue,
    // which would break a loop running over it.
    for (const auto& [id, job] : queue.dict()) ids.push_back(id.is_string() ? id.as_string() : id.to_string());
    for (const std::string& id : ids) make_clone_panel(id);
    if (FoodViewer* v = viewer()) {
        v->set_show_instant(false);
        v->set_action_label(Translate::translate_text(m->globals().language, "Clone"));
        if (BaseButton* b = v->consume_button()) b->pressed.connect(this, [this] { _on_consume_pressed(); });
        if (BaseButton* b = v->inspect_button()) b->pressed.connect(this, [this] { _on_inspect_pressed(); });
        hide_unused_buttons();
    }
    Translate::translate_nodes(m->globals().language, *this);
    set_outline(false);
}

void ItemCloner::hide_unused_buttons() {
    // The viewer's other buttons do nothing here.
    if (FoodViewer* v = viewer())
        for (BaseButton* b : {v->discard_button(), v->instant_button()})
            if (b) b->set_visible(false);
}

void ItemCloner::set_outline(bool on) {
    if (auto* outline = get_node_as<HoverOutline>("BG/TheTree/Outline")) outline->set_width(on ? 3.0 : 0.0);
}

// Panels already queued for deletion are left out, so a collected job stops counting at once.
size_t ItemCloner::panel_count() const {
    Node* row = get_node("ScrollBox/RowBox");
    if (!row) return 0;
    return size_t(std::count_if(row->children().begin(), row->children().end(),
                                [](Node* n) { return !n->is_queued_for_deletion(); }));
}

// Copies the hidden template from the scene into the row. The row takes ownership; the returned
// pointer is only borrowed and is null if the scene lacks a part.
ClonePanel* ItemCloner::make_clone_panel(const std::string& id) {
    auto* tmpl = get_node_as<ClonePanel>("ClonePanel");
    Node* row = get_node("ScrollBox/RowBox");
    if (!tmpl || !row) {
        log_error("cloner: the scene lacks its clone panel or its row");
        return nullptr;
    }
    std::unique_ptr<Node> copy = tmpl->duplicate();
    auto* panel = dynamic_cast<ClonePanel*>(copy.get());
    if (!panel) return nullptr;
    panel->set_name(id);
    // Set before the copy joins the row, since the panel's ready() looks up its job by this id.
    panel->id = id;
    panel->set_visible(true);
    panel->new_item.connect(this, [this] { rebuild_pager(); });
    row->add_child_node(std::move(copy));
    if (BaseButton* done = panel->get_node_as<BaseButton>("Done"))
        done->pressed.connect(panel, [panel] { panel->_on_Done_pressed(); });
    return panel;
}

// With room for one job, a finished one still blocks the tree until it is collected. The tree then
// speaks its "tree_full" lines instead of opening the inventory.
void ItemCloner::_on_Tree_pressed() {
    Model* m = Model::of(*this);
    if (!m) return;
    const Variant& queue = m->progression().cloner_queue;
    if (queue.size() < cloner::MAX_QUEUE_SIZE) {
        toggle_inventory();
        return;
    }
    auto* box = get_node_as<DialogueUi>("dialogue_ui");
    const Variant& lines = Translate::get_language_ref(m->globals().language).table("npc_reactions")["tree_full"];
    if (!box || !lines.is_array() || lines.arr().empty()) return;
    box->init_talk(lines, Variant(name()));
    if (Label* tag = box->tag_name()) tag->set_visible(false);
}

void ItemCloner::_on_dialogue_ui_finished(const Variant&) {
    if (auto* box = get_node_as<DialogueUi>("dialogue_ui")) box->hide_dialogue();
}

// Rebuilds the pages from the current inventory, so it has to follow every change to that list
// made here.
void ItemCloner::rebuild_pager() {
    ItemGallery* g = gallery();
    Globals* gl = globals_of(*this);
    if (!g || !gl) return;
    g->create_inventory_pages(gl->game_data["inventory"]);
    g->update_pagination();
    g->update_page(gl->game_data["inventory"]);
}

void ItemCloner::toggle_inventory() {
    if (FoodViewer* v = viewer()) v->reset_viewer();
    hide_unused_buttons();
    rebuild_pager();
    // Flipped before the lines below, which all read the new value: the filter, the close button
    // and both slides follow it.
    inventory_open = !inventory_open;
    if (auto* filter = get_node_as<CanvasItem>("filter")) filter->set_visible(inventory_open);
    if (auto* close = get_node_as<CanvasItem>("UI/inventory_close")) close->set_visible(inventory_open);
    auto slide = [this](Control* part, Vector2 shown, Vector2 hidden) {
        if (!part) return;
        if (auto tw = create_tween())
            tw->tween_property(part, "position", to_variant(inventory_open ? shown : hidden), SLIDE_SECONDS)
                .ease(Ease::Out);
    };
    // The gallery slides in from the right, x 1300 to 780, and the viewer from above, y -700 to
    // 30; closing runs both the other way.
    slide(gallery(), {780, 200}, {1300, 200});
    slide(viewer(), {300, 30}, {300, -700});
}

// The record is kept beside the cell because the two serve different steps: cloning works from the
// record alone, inspecting needs the live cell. A null record means that nothing is selected.
void ItemCloner::_on_ItemGallery_clicked(ItemCell* cell, const Variant& record) {
    active_item = NodeRef<ItemCell>(cell);
    active_item_data = record;
    if (FoodViewer* v = viewer()) v->update_viewer(cell);
    hide_unused_buttons();
}

void ItemCloner::_on_consume_pressed() {
    if (active_item_data.is_null()) return;
    if (FoodViewer* v = viewer()) v->reset_viewer();
    hide_unused_buttons();
    add_cloner();
    // Checked first because toggling a closed inventory would open it.
    if (inventory_open) toggle_inventory();
}

// Takes the selected record out of the inventory before it creates the job. If the record is no
// longer there, no job is made, so a stale selection cannot yield free items.
void ItemCloner::add_cloner() {
    Model* m = Model::of(*this);
    if (!m || active_item_data.is_null()) return;
    Globals& g = m->globals();
    // A copy of its own, because the selection is cleared below while the record is still needed
    // for the job.
    const Variant record = active_item_data;
    Variant* inventory = g.game_data.find("inventory");
    if (!inventory || !inventory->is_array()) return;
    if (!erase_first(*inventory, record)) {
        log_warning("cloner: the selected item is no longer in the inventory");
        return;
    }
    // Clearing the selection makes a further press on the clone button do nothing until another
    // item is picked.
    active_item.reset();
    active_item_data = Variant();
    rebuild_pager();

    const int64_t price = cloner::clone_price(item_code_of(record), g.rng);
    const double seconds = cloner::clone_seconds(price, g.rng);
    // A playtime that is no integer counts as 0; the random part of the id still tells jobs apart.
    const Variant& playtime = m->progression().other_data[facts::PLAYTIME];
    const std::string id = cloner::new_job_id(playtime.is_int() ? playtime.as_int() : 0, g.rng);
    Variant& queue = m->progression().cloner_queue;
    if (!queue.is_dict()) queue = Variant(Dictionary{});
    // Stored before the panel is made: without the job in the queue the panel would find nothing
    // and show neither picture nor time.
    queue.set(Key(id), cloner::make_job(record, seconds));
    make_clone_panel(id);
}

// Does nothing during a new game, without a selection, or when the cell is gone or about to be
// deleted, as it may be after the gallery was rebuilt.
void ItemCloner::_on_inspect_pressed() {
    Globals* g = globals_of(*this);
    auto* v = get_node_as<ItemViewer>("ItemViewer");
    ItemCell* cell = active_item.get();
    if (!g || g->new_game || !cell || cell->is_queued_for_deletion() || !v) return;
    v->inspect = true;
    v->show_item(cell);
}

void ItemCloner::_on_map_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_map);
}

}  // namespace rudoz
