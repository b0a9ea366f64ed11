/*
 * Runs the coin machine's tray: coins confirmed in the trade window drop in, and a claim pays them
 * into the wallet. Two records of the tray run side by side: drop_coins holds the counts that are
 * saved and paid, and coin_queue refers to the coin nodes drawn on screen. The drawn coins can be
 * fewer than the counted ones, so money is always taken from drop_coins. After a confirm or a
 * claim the counts are written back to the game record, from which ready restores the tray.
 */
#include "game/coins/coin_merger.hpp"

#include <algorithm>

#include "engine/audio/audio_hub.hpp"
#include "engine/log.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/type_info.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/hud/hud.hpp"
#include "game/machine/tray.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/coin_trade.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/wallet.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void CoinMerger::bind_type(TypeBuilder<CoinMerger>& t) {
    // connect_machine_buttons looks handlers up by these strings, so a machine button named "slot"
    // needs exactly "_on_slot_pressed".
    t.handler("_on_slot_pressed", &CoinMerger::_on_slot_pressed)
        .handler("_on_claim_pressed", &CoinMerger::_on_claim_pressed)
        .handler("_on_CoinTrade_confirmed", &CoinMerger::_on_CoinTrade_confirmed)
        .handler("_on_left_pressed", &CoinMerger::_on_left_pressed);
}

// Reads the saved tray entry by entry, so one bad entry does not cost the others. The fresh coin
// list doubles as the set of accepted keys: a key it lacks is dropped, and a count below 0 or
// above MAX_COUNT leaves that coin at its starting value.
Dictionary CoinMerger::read_tray(const Variant& game_data) {
    Dictionary tray = wallet::get_coin_list();
    const Variant& saved = game_data["merger_queue"];
    if (saved.is_null()) return tray;
    if (!saved.is_dict()) {
        log_error("coin merger: the saved tray is no coin list; it is read as empty");
        return tray;
    }
    for (const auto& [key, count] : saved.dict()) {
        if (!key.is_int() || !tray.has(key)) {
            log_error("coin merger: the saved tray holds " + count.to_string() + " coins of " + key.to_string() +
                      ", which is no coin; they are left out");
            continue;
        }
        if (!count.is_int() || count.as_int() < 0 || count.as_int() > MAX_COUNT) {
            log_error("coin merger: the saved tray's count " + count.to_string() + " of " + key.to_string() +
                      " yen is out of range; it counts 0");
            continue;
        }
        tray[key] = Variant(count.as_int());
    }
    return tray;
}

CoinTrade* CoinMerger::trade() const { return get_node_as<CoinTrade>("CoinTrade"); }

void CoinMerger::ready() {
    // Must be reset before drop_all below, which adds the saved counts to whatever is already
    // there.
    drop_coins = wallet::get_coin_list();
    PlayScene::ready();  // the back view, "coinmerge", the answers, the arrow's glow
    connect_machine_buttons();
    Globals* g = globals_of(*this);
    if (!g) {
        log_error("coin merger: the game's singletons are not installed");
        return;
    }
    // An older record may lack the tray; it starts empty.
    const Dictionary saved = read_tray(g->game_data);
    if (!g->game_data["merger_queue"].is_dict()) g->game_data.set("merger_queue", Variant(wallet::get_coin_list()));
    drop_all(saved);
    // The display starts at 0 even when coins were restored, because it shows the total of the
    // last confirmed trade and not the tray's worth.
    amount = 0;
    show_amount();
    Translate::translate_nodes(g->language, *this);
}

// Wires the buttons that sit one level down, inside the machine's groups; buttons placed directly
// under the machine are passed over. A button without a matching handler is logged and the loop
// goes on, so the rest still work.
void CoinMerger::connect_machine_buttons() {
    Node* machine = get_node("machine");
    if (!machine) {
        log_error("coin merger: the scene has no machine");
        return;
    }
    for (Node* group : machine->children()) {
        if (dynamic_cast<BaseButton*>(group)) continue;
        for (Node* child : group->children()) {
            auto* button = dynamic_cast<BaseButton*>(child);
            if (!button) continue;
            const std::string name = "_on_" + button->name() + "_pressed";
            const HandlerInfo* handler = type_info().handler(name);
            if (!handler || !handler->bind(*this, button->pressed))
                log_error("coin merger: the machine's button " + button->name() + " has no handler " + name);
            if (button->name() != "slot") continue;
            // The slot takes clicks on its picture only.
            if (auto* tb = dynamic_cast<TextureButton*>(button))
                if (auto image = textures().image(tb->texture_hover())) tb->set_click_mask_bitmap(create_bitmap(*image));
        }
    }
}

void CoinMerger::_on_slot_pressed() {
    if (CoinTrade* t = trade()) t->show_cointrade();
}

// Adds one coin node to the tray and remembers it in coin_queue. It does not touch drop_coins;
// drop_all does the counting.
void CoinMerger::drop_coin(int64_t d) {
    Model* model = Model::of(*this);
    Node* tray = get_node(TRAY);
    if (!model || !tray || !tree()) return;
    std::unique_ptr<Node> made = tree()->scenes().instance(TRAY_COIN_SCENE);
    auto* coin = dynamic_cast<Node2D*>(made.get());
    if (!coin) {
        log_error(std::string("coin merger: no tray coin scene ") + TRAY_COIN_SCENE);
        return;
    }
    // Ownership passes over only after the cast has succeeded. On the failed path above, the first
    // pointer still owns the node and frees it.
    made.release();
    std::unique_ptr<Node2D> owned(coin);
    if (!owned->children().empty())
        if (auto* picture = dynamic_cast<Sprite*>(owned->children().front())) picture->set_texture(coin_picture(d));
    owned->set_name("coin" + std::to_string(d));
    owned->set_scale({TRAY_COIN_SCALE, TRAY_COIN_SCALE});
    Node2D* added = machine::drop_into_tray(*tray, std::move(owned), model->globals().rng);
    // The tray owns the node from here on; the queue keeps a reference that may later turn out
    // empty.
    coin_queue.emplace_back(added);
}

// Draws and counts coins, skipping keys or counts that are not whole numbers and counts of 0 or
// less. Drawing stops at MAX_DRAWN for each kind of coin, while the full number, up to MAX_COUNT,
// is still counted.
void CoinMerger::drop_all(const Dictionary& coins) {
    for (const auto& [key, count] : coins) {
        if (!key.is_int() || !count.is_int() || count.as_int() <= 0) continue;
        const int64_t n = std::min<int64_t>(count.as_int(), MAX_COUNT);
        for (int64_t i = 0; i < std::min<int64_t>(n, MAX_DRAWN); ++i) drop_coin(key.as_int());
        Variant& have = drop_coins[key];
        // The sum is capped as well: with MAX_COUNT - 1 coins present, adding 5 gives MAX_COUNT.
        have = Variant(std::min<int64_t>(have.as_int() + n, MAX_COUNT));
    }
}

void CoinMerger::store_tray() {
    if (Globals* g = globals_of(*this)) g->game_data.set("merger_queue", Variant(drop_coins));
}

void CoinMerger::_on_CoinTrade_confirmed(const Dictionary& coins, int64_t total) {
    // The counts must be raised before store_tray, which saves drop_coins as it stands.
    drop_all(coins);
    store_tray();
    amount = total;
    show_amount();
    if (auto* sfx = get_node_as<SoundPlayer>("SfxCoinMergerCoin")) sfx->play();
    if (Hud* h = hud()) h->update_hud();
}

void CoinMerger::_on_claim_pressed() {
    Globals* g = globals_of(*this);
    if (!g) return;
    Variant& purse = g->game_data.edit("wallet");
    if (!purse.is_dict()) purse = Variant(wallet::get_coin_list());
    // Pays by count and not by drawn node, so coins beyond the drawing limit are paid too.
    wallet::merge_amounts(purse.edit_dict(), drop_coins);
    for (const NodeRef<Node2D>& ref : coin_queue)
        if (Node2D* coin = ref.get()) coin->queue_free();
    coin_queue.clear();
    drop_coins = wallet::get_coin_list();
    // Saves the emptied tray along with the paid wallet, so the same coins do not come back on the
    // next visit.
    store_tray();
    if (Hud* h = hud()) h->update_hud();
    amount = 0;
    show_amount();
}

// Counts coins on screen, not coins held. A node queued for deletion still exists for a while, so
// it is left out explicitly.
size_t CoinMerger::tray_coin_count() const {
    return size_t(std::count_if(coin_queue.begin(), coin_queue.end(), [](const NodeRef<Node2D>& r) {
        return r.get() && !r.get()->is_queued_for_deletion();
    }));
}

void CoinMerger::show_amount() {
    if (auto* label = get_node_as<Label>(AMOUNT)) label->set_text(std::to_string(amount));
}

void CoinMerger::_on_left_pressed() {
    Globals* g = globals_of(*this);
    if (!g) return;
    g->change_scene(world::path_map);
    // After the change, so the save continues at the map.
    if (Save* save = Save::of(*this)) save->update_save();
}

}  // namespace rudoz
