/*
 * Mirrors Digest's queue as rows matched by entry id. A new food enters through new_qeueu() and
 * saved entries through update_queue_list(), and both paths end in add_row(). A row keeps only the
 * id and looks its entry up at each refresh, freeing itself once the entry is gone, so an entry
 * must be queued before its row is made. The rate panel stands apart and reads the meters straight
 * from Digest.
 */
#include "game/widgets/digestion_list.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/item_records.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/utilities.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// Always two decimals, so 2.5 becomes "2.50".
std::string seconds_text(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

}  // namespace

void ItemQueue::bind_type(TypeBuilder<ItemQueue>& t) { t.handler("_on_Timer_timeout", &ItemQueue::_on_Timer_timeout); }

void ItemQueue::setup(std::string entry_id, std::string picture) {
    id = std::move(entry_id);
    item_texture = std::move(picture);
    if (Label* t = time_label()) t->set_text("");
    auto* hunger = get_node_as<ProgressBar>("HungerBar");
    auto* thirst = get_node_as<ProgressBar>("ThirstBar");
    for (ProgressBar* b : {hunger, thirst}) {
        if (!b) continue;
        // Full bars for the start only; update_ui() gives the active one its real range.
        b->set_max_value(100);
        b->set_value(100);
        b->hide();
    }
    if (auto* pic = get_node_as<TextureRect>("PicBox")) pic->set_texture(item_texture);
    auto* food = get_node_as<CanvasItem>("food");
    auto* drink = get_node_as<CanvasItem>("drink");
    Model* m = Model::of(*this);
    const QueueEntry* entry = m ? m->digest().find_entry(id) : nullptr;
    // An entry that cannot be found counts as food, not drink.
    const bool is_drink = entry && entry->is_drink();
    if (food) food->set_visible(!is_drink);
    if (drink) drink->set_visible(is_drink);
    // update_ui() moves only this bar; the other stays hidden.
    active_bar_ = is_drink ? thirst : hunger;
    if (active_bar_) active_bar_->show();
}

void ItemQueue::update_ui() {
    Model* m = Model::of(*this);
    const QueueEntry* entry = m ? m->digest().find_entry(id) : nullptr;
    // A missing model ends here too, as it leaves entry null.
    if (!entry) {
        // Digested: the row goes with its food.
        if (!is_queued_for_deletion()) queue_free();
        return;
    }
    // Counts down, so the bar empties as the food is digested: with maxvalue 90 and current 30, it
    // stands at 60 of 90.
    const int64_t left = entry->maxvalue - entry->current;
    const std::string lang = language_of(*this);
    if (Label* t = time_label())
        t->set_text(format_time(
            left, true, [&lang](std::string_view s) { return Translate::translate_text(lang, std::string(s)); }));
    if (active_bar_) {
        active_bar_->set_max_value(double(entry->maxvalue));
        active_bar_->set_value(double(left));
    }
}

void ItemQueue::_on_Timer_timeout() {
    update_ui();
    Model* m = Model::of(*this);
    // update_ui() may just have queued this row for deletion. The object still exists at this
    // point, but there is nothing more to show.
    if (!m || is_queued_for_deletion()) return;
    if (const QueueTimer* timer = m->digest().find_timer(id))
        if (Label* l = wait_label()) l->set_text(seconds_text(timer->wait_time()));
}

std::string DigestionList::new_qeueu(const ItemCell& cell) {
    const auto code = shown_item_code(cell.info, "digestion list");
    return code ? new_qeueu(*code, cell.picture()) : std::string();
}

std::string DigestionList::new_qeueu(const std::string& code, const std::string& picture) {
    Model* m = Model::of(*this);
    if (!m || !Digest::items(code)) {
        log_warning("digestion list: nothing to digest for '" + code + "'");
        return {};
    }
    Digest& digest = m->digest();
    // The entry goes into the queue before the row is added; in the other order update_ui() would
    // find no entry and free the new row at once.
    const std::string id = digest.add_queue(digest.make_entry(code, Variant(picture)));
    add_row(id, picture);
    return id;
}

void DigestionList::update_queue_list() {
    Model* m = Model::of(*this);
    if (!m) return;
    // A copy: listing may start timers, which must not disturb the walk.
    const auto queue = m->digest().queue_data();
    for (const auto& slot : queue) instance_queue(slot.entry, slot.id);
}

void DigestionList::instance_queue(const QueueEntry& entry, const std::string& id) {
    // Makes listing repeatable: calling update_queue_list() twice adds no second row for an id.
    if (row(id)) {
        log_info("DUPLICATE!");
        return;
    }
    Model* m = Model::of(*this);
    if (!m) return;
    // Saved entries come without a picture from the caller, so it is found from the item code.
    const std::string picture = item_texture(*tree(), entry.itemcode);
    // After Continue the entries have no timers yet; a running one is kept.
    if (!m->digest().find_timer(id)) m->digest().add_queue(entry, id);
    add_row(id, picture);
}

void DigestionList::add_row(const std::string& id, const std::string& picture) {
    Control* col = column();
    SceneTree* t = tree();
    // The entry is already queued by now, so without a column the food has no row but stays in the
    // queue.
    if (!col || !t) return;
    std::unique_ptr<Node> made = t->scenes().instance(ROW_SCENE);
    // Points into made, and stays valid after the move below because the column then owns the
    // node.
    auto* r = dynamic_cast<ItemQueue*>(made.get());
    if (!r) {
        log_error("digestion list: the row scene " + std::string(ROW_SCENE) + " did not load");
        return;
    }
    r->set_name("row" + std::to_string(col->child_count()));
    // Added first, since setup() and update_ui() search for the model starting from the row
    // itself.
    col->add_child_node(std::move(made));
    r->setup(id, picture);
    r->update_ui();
}

// Leaves out rows that wait for deletion but are still children, so a digested food's row does not
// count as a duplicate.
std::vector<ItemQueue*> DigestionList::rows() const {
    std::vector<ItemQueue*> out;
    if (Control* col = column())
        for (Node* n : col->children())
            if (auto* r = dynamic_cast<ItemQueue*>(n); r && !r->is_queued_for_deletion()) out.push_back(r);
    return out;
}

ItemQueue* DigestionList::row(const std::string& id) const {
    for (ItemQueue* r : rows())
        if (r->id == id) return r;
    return nullptr;
}

// Zero is the case that differs: it gives a red "0/s" when zero_is_good is false and a green
// "+0/s" when it is true. A value of -2 is red either way, and its minus sign comes from
// to_string().
std::string HungerDetail::rate_text(int64_t value, bool zero_is_good) {
    const bool good = zero_is_good ? value >= 0 : value > 0;
    const std::string number = (good ? "+" : "") + std::to_string(value) + "/s";
    return std::string("[color=") + (good ? Globals::green : Globals::red) + "]" + number + "[/color]";
}

void HungerDetail::update_ui() {
    Model* m = Model::of(*this);
    if (!m) return;
    const MeterRecord& d = m->digest().data;
    // Hunger, thirst, digestion, absorption: the second label must keep this order, so that each
    // plus rate stands beside its own rate.
    if (RichTextLabel* r = rate())
        r->set_text(rate_text(d.hunger_rate, false) + "\n" + rate_text(d.thirst_rate, false) + "\n" +
                    std::to_string(d.digest_rate) + "/s\n" + std::to_string(d.absorb_rate) + "/s");
    if (RichTextLabel* r = rateplus())
        r->set_text("(" + rate_text(d.hunger_rateplus, true) + ")\n(" + rate_text(d.thirst_rateplus, true) + ")\n(" +
                    std::to_string(d.digest_rateplus) + "/s)\n(" + std::to_string(d.absorb_rateplus) + "/s)");
    Translate::translate_nodes(language_of(*this), *this);
}

}  // namespace rudoz
