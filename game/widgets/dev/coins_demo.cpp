/*
 * Puts a fixed set of coins into the wallet, then runs one of four demonstrations chosen by the
 * root node's name. A run looks up its widget, returns quietly when the scene lacks it, and
 * connects logging where the widget reports a result. Moves that come later are scheduled on the
 * scene tree and hold a NodeRef instead of a pointer, so a widget freed in the meantime is
 * skipped.
 */
#include "game/widgets/dev/coins_demo.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/coin_trade.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "game/widgets/wallet_view.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"
#include "model/wallet.hpp"

namespace rudoz {

namespace {

// A street child's purse: mostly small coins, one lucky note.
Dictionary demo_wallet() {
    // Starts from the full coin list, so entries not named below keep the value they have there.
    Dictionary w = wallet::get_coin_list();
    const std::pair<int64_t, int64_t> coins[] = {{1, 6},   {5, 4},   {13, 2},   {10, 18},  {50, 3},
                                                 {100, 5}, {500, 2}, {1000, 1}, {5000, 1}, {50000, 1}};
    for (auto [d, n] : coins) w[Key(d)] = Variant(n);
    return w;
}

}  // namespace

void CoinsDemo::ready() {
    Model* m = Model::of(*this);
    if (!m) {
        log_warning("coins demo: the rules singletons are not installed; the scene shows its panels only");
        return;
    }
    // Replaces the wallet before any widget is opened, so that the panels find these coins. A root
    // name that matches none of the branches leaves it at that.
    m->globals().game_data.set("wallet", Variant(demo_wallet()));
    if (name() == "coin_slot_demo")
        run_coin_slot();
    else if (name() == "exchange_demo")
        run_exchange();
    else if (name() == "wallet_view_demo")
        run_wallet_view();
    else if (name() == "item_viewer_demo")
        run_item_viewer();
}

void CoinsDemo::run_coin_slot() {
    auto* slot = get_node_as<CoinSlot>("CoinSlot");
    if (!slot) return;
    // The plain pointer is enough here: the signal belongs to the slot, so the slot exists
    // whenever it fires.
    slot->confirmed.connect(this, [slot](int64_t amount) {
        log_info("coin slot demo: paid " + std::to_string(amount) + " yen");
        slot->update_global_wallet();
    });
    slot->show_coinslot();
    // A few coins go in as a group, the way a hand scoops them.
    NodeRef<CoinSlot> ref(slot);
    tree()->after(
        0.8,
        [ref] {
            CoinSlot* s = ref.get();
            if (!s) return;
            s->_on_group_pressed();
            int picked = 0;
            for (Coin* c : s->table_coins())
                if ((c->value() == 100 || c->value() == 10) && picked++ < 4) c->button()->button_down.emit();
            s->_on_insert_pressed();
        },
        this);
}

void CoinsDemo::run_exchange() {
    auto* trade = get_node_as<CoinTrade>("coin_trade");
    if (!trade) return;
    trade->confirmed.connect(this, [](Dictionary coins, int64_t amount) {
        log_info("exchange demo: " + std::to_string(amount) + " yen became " + Variant(coins).to_string());
    });
    trade->show_cointrade();
    NodeRef<CoinTrade> ref(trade);
    tree()->after(
        0.8,
        [ref] {
            // Sends 100 + 100 + 3 * 10 + 500 = 730 in all, one coin per call.
            if (CoinTrade* t = ref.get())
                for (const char* d : {"100", "100", "10", "10", "10", "500"}) t->send_coins(d);
        },
        this);
    // Both delays count from the same moment, so this step follows the first by 0.8 seconds and
    // finds the coins already sent.
    tree()->after(
        1.6,
        [ref] {
            if (CoinTrade* t = ref.get()) {
                t->_on_add100_pressed();
                t->_on_add100_pressed();
                t->_on_add500_pressed();
            }
        },
        this);
}

void CoinsDemo::run_item_viewer() {
    auto* viewer = get_node_as<ItemViewer>("ItemViewer");
    Model* m = Model::of(*this);
    if (!viewer || !m) return;
    viewer->confirmed.connect(this, [](Variant record) { log_info("item viewer demo: took " + record.to_string()); });
    viewer->view.connect(this, [](Variant record) { log_info("item viewer demo: reads " + record.to_string()); });
    // A paper from the machine's tray, so both buttons show.
    auto item = make_item_node(*tree(), m->vender().get_new_item("crumpledpaper"));
    if (!item) return;
    // Taken before the move, which empties item; from then on the scene owns the node and this
    // pointer only refers to it.
    SnackItem* raw = item.get();
    add_child_node(std::move(item));
    viewer->inspect = false;
    viewer->show_item(raw);
}

void CoinsDemo::run_wallet_view() {
    auto* view = get_node_as<ShowWallet>("showwallet");
    if (!view) return;
    NodeRef<ShowWallet> ref(view);
    tree()->after(
        0.3,
        [ref] {
            if (ShowWallet* v = ref.get()) v->show_panel();
        },
        this);
}

}  // namespace rudoz
