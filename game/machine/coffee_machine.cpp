/*
 * Turns coins into credits and credits into drinks, keeping both in the game record so that they
 * outlast the scene. A confirmed payment raises the credit; typed text or the copy button then
 * goes through one pouring path that draws a drink, drops it into the tray, queues its record and
 * takes one credit. Claiming moves the oldest drop to the item viewer, and the viewer's
 * confirmation settles the queued record. On entry the tray is refilled from that queue.
 */
#include "game/machine/coffee_machine.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/hud/hud.hpp"
#include "game/machine/coffee_rules.hpp"
#include "game/shell/keyboard.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

void CoffeeMachine::bind_type(TypeBuilder<CoffeeMachine>& t) {
    t.handler("_on_coinslot_pressed", &CoffeeMachine::_on_coinslot_pressed)
        .handler("_on_coin_slot_confirmed", &CoffeeMachine::_on_coin_slot_confirmed)
        .handler("_on_keyboard_pressed", &CoffeeMachine::_on_keyboard_pressed)
        .handler("_on_keyboard_enter", &CoffeeMachine::_on_keyboard_enter)
        .handler("_on_claim_pressed", &CoffeeMachine::_on_claim_pressed)
        .handler("_on_item_viewer_confirmed", &CoffeeMachine::_on_item_viewer_confirmed)
        .handler("_on_copy_pressed", &CoffeeMachine::_on_copy_pressed);
}

CoinSlot* CoffeeMachine::slot() const { return get_node_as<CoinSlot>("CoinSlot2"); }
ItemViewer* CoffeeMachine::viewer() const { return get_node_as<ItemViewer>("ItemViewer"); }
Keyboard* CoffeeMachine::keyboard() const { return get_node_as<Keyboard>("Keyboard"); }
Label* CoffeeMachine::credit_label() const { return get_node_as<Label>(CREDIT); }
Label* CoffeeMachine::input_label() const { return get_node_as<Label>(INPUT); }

// Returns a reference into the game record, replacing anything that is not an array with an empty
// one, so callers can append at once. It dereferences the globals unchecked: call it only where
// they are known to exist.
Variant& CoffeeMachine::queue() {
    Variant& q = globals_of(*this)->game_data.edit("coffeemachine_queue");
    if (!q.is_array()) q = Variant(Array{});
    return q;
}

int64_t CoffeeMachine::credit() const {
    const Globals* g = globals_of(*this);
    if (!g) return 0;
    const Variant& c = g->game_data["credit"];
    return c.is_int() ? c.as_int() : 0;
}

void CoffeeMachine::ready() {
    PlayScene::ready();
    Globals* g = globals_of(*this);
    if (!g) {
        log_error("coffee machine: the game's singletons are not installed");
        return;
    }
    // A record without a whole-number credit starts at zero, before the label below reads it.
    if (!g->game_data["credit"].is_int()) g->game_data.set("credit", Variant(int64_t(0)));
    show_credit(false);
    show_input("", Globals::green);
    if (Hud* h = hud()) h->update_hud();
    load_coffeemachine_queue();
}

void CoffeeMachine::show_credit(bool missing) {
    Label* label = credit_label();
    if (!label) return;
    label->set_text(std::to_string(credit()));
    if (auto c = Color::parse(missing ? Globals::red : Globals::green)) label->set_font_color(*c);
}

void CoffeeMachine::show_input(const std::string& text, const char* colour) {
    Label* label = input_label();
    if (!label) return;
    label->set_text(text);
    if (auto c = Color::parse(colour)) label->set_font_color(*c);
}

// Judged by position, so it also answers during a slide: the threshold is half of -119, or -59.5,
// and a cover at -60 counts as open while one at -59 does not.
bool CoffeeMachine::cover_open() const {
    auto* cover = get_node_as<CanvasItem>(COVER);
    return cover && cover->position().y < COVER_OPEN_Y / 2;
}

void CoffeeMachine::slide_cover(bool open) {
    auto* cover = get_node_as<CanvasItem>(COVER);
    if (!cover) return;
    if (auto tw = cover->create_tween())
        tw->tween_property(cover, "position:y", Variant(open ? COVER_OPEN_Y : 0.0), COVER_SECONDS);
}

// --- The tray -------------------------------------------------------------------

void CoffeeMachine::load_coffeemachine_queue() {
    if (!globals_of(*this)) return;
    const Array saved = globals_of(*this)->game_data["coffeemachine_queue"].arr();
    // spawn_item only fills the tray and does not append to the queue, so entering the scene again
    // does not double the records.
    for (const Variant& record : saved) spawn_item(record);
    if (!saved.empty()) slide_cover(true);
}

void CoffeeMachine::spawn_item(const Variant& record) {
    if (Globals* g = globals_of(*this)) tray_.drop(record, g->rng);
}

// --- Credits --------------------------------------------------------------------

void CoffeeMachine::_on_coinslot_pressed() {
    if (CoinSlot* s = slot(); s && !s->showing) s->show_coinslot();
}

void CoffeeMachine::_on_coin_slot_confirmed(int64_t amount) {
    Globals* g = globals_of(*this);
    CoinSlot* s = slot();
    const int64_t bought = coffee::credits_for(amount);
    // This check has to come before the wallet update. An amount of 250 buys 2 credits, while 90
    // buys none and leaves wallet and credit as they were.
    if (!g || !s || bought <= 0) return;  // below a credit nothing is taken
    s->update_global_wallet();
    g->game_data.set("credit", Variant(credit() + bought));
    show_credit(false);
    if (Hud* h = hud()) h->update_hud();
}

// --- Pouring --------------------------------------------------------------------

void CoffeeMachine::_on_keyboard_pressed() {
    if (Keyboard* k = keyboard(); k && !k->keyboard_showing) k->show_keyboard(true);
}

void CoffeeMachine::_on_keyboard_enter(const std::string& text) {
    // Empty text is dropped before the credit check, so it does not turn the credit label red.
    if (text.empty()) return;
    if (credit() <= 0) {
        show_credit(true);
        return;
    }
    pour(text);
}

// Shared by the keyboard and the copy button. It does not look at the credit itself; both callers
// refuse at zero first, which keeps the count from going negative.
void CoffeeMachine::pour(const std::string& text) {
    std::optional<std::string> pick = get_item(text);
    if (!pick) {
        show_input("ERROR", Globals::red);
        return;
    }
    spawn_drink(*pick, text);
}

std::optional<std::string> CoffeeMachine::get_item(const std::string& text) {
    Globals* g = globals_of(*this);
    if (!g) return std::nullopt;
    return coffee::get_item(text, g->rng);
}

// The order matters: the tray must accept the drop before spawn_tween takes the credit, and the
// record is moved into the queue last, since it is empty to rely on after the move. The globals
// are used unchecked here; pour gets this far only when get_item found them.
void CoffeeMachine::spawn_drink(const std::string& code, const std::string& text) {
    Variant record = coffee::drop_record(code);
    // A drink whose item cannot be made costs nothing and drops nothing.
    if (record.is_null() || !tray_.drop(record, globals_of(*this)->rng)) {
        show_input("ERROR", Globals::red);
        return;
    }
    spawn_tween(text);
    queue().edit_arr().push_back(std::move(record));
}

void CoffeeMachine::spawn_tween(const std::string& text) {
    Globals* g = globals_of(*this);
    if (!g) return;
    g->game_data.set("credit", Variant(credit() - 1));
    show_credit(false);
    show_input(coffee::upper(text), Globals::green);
    // Keeps the typed text, not the drink that was drawn, so a copy draws again from the same
    // name's list and may pour a different drink.
    active_name = text;
    slide_cover(true);
}

void CoffeeMachine::_on_copy_pressed() {
    if (!active_name) {
        log_info("coffee machine: no active drink");
        return;
    }
    if (credit() <= 0) {
        show_credit(true);
        return;
    }
    pour(*active_name);
}

// --- Claiming -------------------------------------------------------------------

void CoffeeMachine::_on_claim_pressed() {
    ItemViewer* v = viewer();
    // One drink at a time: while the viewer is showing, nothing leaves the tray.
    if (!v || v->showing) return;
    SnackItem* item = tray_.take_oldest();
    if (!item) return;
    v->inspect = false;
    v->show_item(item);
    // Counted after the take, so the cover closes with the last landed drop and stays open while
    // others remain.
    if (tray_.landed() == 0) slide_cover(false);
    // The record stays in "coffeemachine_queue" until the viewer confirms it.
}

void CoffeeMachine::_on_item_viewer_confirmed(const Variant& record) {
    Globals* g = globals_of(*this);
    // Must precede queue(), which needs the globals.
    if (!g) return;
    claim_record(g->game_data, queue(), record);
}

}  // namespace rudoz
