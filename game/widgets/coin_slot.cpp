/*
 * Carries one payment from opening to charge: the panel lays the wallet on the table and tallies
 * each landed coin in `amount` and `coinsdone`, while the wallet itself stays untouched until
 * `update_global_wallet` runs. Coins go in by a drag in "single" mode or by the insert button
 * after a selection in "group" mode, and both routes end in `insertion_arrived`. `showing` decides
 * whether presses and landings count, `hiding` marks the slide out, and `confirm` stops a second
 * payment. Closing without Confirm needs no refund, since only the tallies have changed.
 */
#include "game/widgets/coin_slot.hpp"

#include <algorithm>

#include "engine/audio/audio_hub.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/utilities.hpp"
#include "model/wallet.hpp"
#include "text/translate.hpp"

namespace rudoz {

void CoinSlot::bind_type(TypeBuilder<CoinSlot>& t) {
    t.signal("confirmed", &CoinSlot::confirmed)
        .signal("hide", &CoinSlot::hide)
        .signal("tutorial", &CoinSlot::tutorial)
        .method("show_coinslot", &CoinSlot::show_coinslot)
        .method("hide_coinslot", &CoinSlot::hide_coinslot)
        .method("update_global_wallet", &CoinSlot::update_global_wallet)
        .handler("_on_Confirm_pressed", &CoinSlot::_on_Confirm_pressed)
        .handler("_on_Close_pressed", &CoinSlot::_on_Close_pressed)
        .handler("_on_HideCup_pressed", &CoinSlot::_on_HideCup_pressed)
        .handler("_on_Refresh_pressed", &CoinSlot::_on_Refresh_pressed)
        .handler("_on_single_pressed", &CoinSlot::_on_single_pressed)
        .handler("_on_group_pressed", &CoinSlot::_on_group_pressed)
        .handler("_on_insert_pressed", &CoinSlot::_on_insert_pressed)
        .handler("_on_AnimDeck_animation_finished", &CoinSlot::_on_AnimDeck_animation_finished);
}

void CoinSlot::ready() {
    Translate::translate_nodes(language_of(*this), *this);
    find_table("CoinArea/Slot", "Zone", "CoinArea/Slot/Zone/Second");
    amount_label_ = get_node_as<Label>("Amount");
    money_label_ = get_node_as<Label>("money/Label");
    fps_label_ = get_node_as<Label>("FPS");
    refresh_label_ = get_node_as<Label>("Refresh/Label");
    single_ = get_node_as<BaseButton>("Grabber/single");
    group_ = get_node_as<BaseButton>("Grabber/group");
    insert_ = get_node_as<BaseButton>("Grabber/insert");
    anim_ = get_node_as<AnimationPlayer>("AnimDeck");
    // Missing nodes are only reported; the code tests each of these pointers before it uses it.
    if (!amount_label_ || !money_label_ || !single_ || !group_ || !insert_ || !anim_)
        log_error("coin slot: the scene lacks some of its labels, grabber buttons or AnimDeck");
    coinsdone = wallet::get_coin_list();
    // Reloading the scene is a developer's aid.
    if (auto* refresh = get_node_as<CanvasItem>("Refresh"); refresh && globals())
        refresh->set_visible(globals()->dev_mode);
}

void CoinSlot::set_label(Label* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Without globals this answers false and `tutorial_done` answers true, so the tutorial locks on
// Confirm and Close stay open.
bool CoinSlot::first_game() const {
    const Globals* g = globals();
    return g && g->new_game;
}

bool CoinSlot::tutorial_done(const char* key) const {
    const Globals* g = globals();
    return !g || g->tutorial_done(key);
}

int64_t CoinSlot::count_wallet() { return wallet::count_coins(wallet()); }

void CoinSlot::show_coinslot() {
    amount = 0;
    set_label(amount_label_, "0");
    set_grab("single");
    coinsdone = wallet::get_coin_list();
    // A running figure for the label: each landing lowers it although the wallet still holds the
    // coin, so every showing starts from a fresh count.
    total_coins = count_wallet();
    set_label(money_label_, format_number_with_commas(total_coins));
    fill_table(wallet());
    showing = true;
    // Reopened while still sliding away, the slide's end never comes: the new
    // showing takes its own payment.
    hiding = false;
    confirm = false;
    if (anim_) anim_->play("intro");
}

// Coins still in flight are left to land, and `insertion_arrived` ignores them because `showing`
// is already false. `amount` stays as it is here, because `_on_Confirm_pressed` emits it after
// this call.
void CoinSlot::hide_coinslot() {
    set_grab("single");
    showing = false;
    hiding = true;
    active_coin.reset();
    if (anim_) anim_->play_backwards("intro");
    hide.emit();
}

// Going to "single" drops the whole selection and stops its animation; going to "group" only
// changes the mode, so a selection starts empty.
void CoinSlot::set_grab(const std::string& mode) {
    if (mode == "single")
        for (auto& ref : grabbed_coins)
            if (Coin* c = ref.get()) c->idle();
    if (mode == "single") grabbed_coins.clear();
    grab = mode;
}

void CoinSlot::process(double) {
    // Selected coins can be freed elsewhere, so dead references go first; otherwise the insert
    // button would stay enabled with nothing to send.
    std::erase_if(grabbed_coins, [](const NodeRef<Coin>& r) { return !r || r->is_queued_for_deletion(); });
    if (insert_) insert_->set_disabled(grabbed_coins.empty());
    if (single_) single_->set_disabled(grab == "single");
    if (group_) group_->set_disabled(grab == "group");
    if (tree()) {
        const std::string fps = std::to_string(int(tree()->fps())) + " fps";
        set_label(fps_label_, fps);
        set_label(refresh_label_, fps);
    }
    if (showing) follow_pointer();
}

void CoinSlot::coin_pressed(Coin* coin) {
    if (!showing) return;
    if (grab == "single") {
        coin->activate();
        coin->raise();
        // While a copy is flying to the slot marker, the pressed coin is raised and animated but
        // not held, so it does not follow the pointer.
        if (!in_flight()) active_coin = NodeRef<Coin>(coin);
        return;
    }
    // In group mode a press toggles: the first selects the coin, the next on the same coin takes
    // it out again.
    auto it = std::find(grabbed_coins.begin(), grabbed_coins.end(), NodeRef<Coin>(coin));
    if (it == grabbed_coins.end()) {
        coin->activate();
        coin->raise();
        grabbed_coins.emplace_back(coin);
    } else {
        coin->idle();
        grabbed_coins.erase(it);
    }
}

void CoinSlot::coin_released(Coin* coin) {
    // In group mode the press has already done the work, and going idle here would end the
    // animation that marks a selected coin.
    if (grab != "single") return;
    coin->idle();
    if (active_coin.get() == coin) active_coin.reset();
    keep_on_table(coin);
}

// Unlike the base version, the coin also starts fully transparent and gains its alpha through a
// tween of 5 seconds, against 0.3 for the scale.
void CoinSlot::pop_in(Coin* coin) {
    coin->set_scale({2, 2});
    coin->set_self_modulate(Color{1, 1, 1, 0});
    auto tw = coin->create_tween();
    tw->tween_property(coin, "scale", to_variant(Vector2{1, 1}), 0.3);
    tw->tween_property(coin, "self_modulate:a", 1.0, 5.0);
}

void CoinSlot::insertion_arrived(int64_t d) {
    active_coin.reset();
    // A coin that lands after the panel closed was never paid: the wallet
    // keeps it, so it must not count either.
    if (!showing) return;
    amount += d;
    set_label(amount_label_, std::to_string(amount));
    // Only the count per denomination is kept here; `update_global_wallet` later turns it into the
    // charge.
    coinsdone[Key(d)] = Variant(coinsdone[Key(d)].as_int() + 1);
    if (auto* sfx = get_node_as<SoundPlayer>("SfxCoinslot")) sfx->play();
    lay_out_pending(d);
    total_coins -= d;
    set_label(money_label_, format_number_with_commas(total_coins));
    // The step is the panel's to start once; the tutorial records it when its talk ends.
    if (first_game() && !insert_tutorial_sent_ && !tutorial_done("insert") && amount >= 100) {
        insert_tutorial_sent_ = true;
        tutorial.emit("insert");
    }
}

void CoinSlot::_on_insert_pressed() {
    // All selected coins set off at once and are counted one by one as they land. Each flight
    // overwrites `pending_coin`, so dragging is held back by the last copy sent.
    for (auto& ref : grabbed_coins)
        if (Coin* c = ref.get(); c && !c->is_queued_for_deletion()) send_to_slot(c, zone_ ? marker_ : nullptr);
    grabbed_coins.clear();
}

void CoinSlot::_on_single_pressed() { set_grab("single"); }
void CoinSlot::_on_group_pressed() { set_grab("group"); }

void CoinSlot::_on_Confirm_pressed() {
    if (first_game() && !tutorial_done("insert")) return;
    if (confirm) return;
    confirm = true;
    // Hiding comes before `confirmed`, so listeners find the panel already closed. `amount` is
    // cleared only after the signal has carried it.
    hide_coinslot();
    confirmed.emit(amount);
    amount = 0;
    set_label(amount_label_, "0");
}

void CoinSlot::_on_Close_pressed() {
    if (first_game() && !tutorial_done("claim")) return;
    hide_coinslot();
}

void CoinSlot::_on_HideCup_pressed() { _on_Close_pressed(); }

void CoinSlot::_on_Refresh_pressed() {
    if (tree()) tree()->reload_current_scene();
}

void CoinSlot::_on_AnimDeck_animation_finished(const std::string& name) {
    // "intro" also ends when the panel opens; `hiding` tells the two apart, so the end of the
    // opening does not wipe coins already counted.
    if (name != "intro" || !hiding) return;
    hiding = false;
    confirm = false;
    amount = 0;
}

// Moves the tally in `coinsdone` out of the wallet and adds it to the "spent" record of the
// progression. In developer mode nothing is charged.
void CoinSlot::update_global_wallet() {
    Globals* g = globals();
    if (!g || g->dev_mode) return;
    Model* m = Model::of(*this);
    Dictionary& w = wallet();
    Variant* spent = nullptr;
    if (m) {
        Variant& facts = m->progression().other_data;
        // The record is created on first use, so progression data without a "spent" entry still
        // gets a tally.
        if (!facts.is_dict()) facts = Variant(Dictionary{});
        if (!facts.has(Key("spent"))) facts.set("spent", Variant(wallet::get_coin_list()));
        spent = &facts.edit("spent");
    }
    for (const auto& [key, count] : coinsdone) {
        const int64_t inserted = count.as_int();
        if (inserted <= 0) continue;
        // Only coins the wallet still holds can be taken: nothing is spent twice.
        const int64_t held = w.get(key, Variant(int64_t(0))).as_int();
        // With 3 inserted and 2 held, 2 are taken and 0 remain; a negative holding counts as 0, so
        // nothing is taken and the entry keeps its value.
        const int64_t taken = std::min(inserted, std::max<int64_t>(held, 0));
        w[key] = Variant(held - taken);
        // The coins really taken are recorded, not the coins inserted, and only for denominations
        // the record already lists.
        if (spent && spent->is_dict() && spent->has(key)) spent->set(key, Variant((*spent)[key].as_int() + taken));
    }
    // A fresh tally keeps a second call from charging the same coins again.
    coinsdone = wallet::get_coin_list();
}

}  // namespace rudoz
