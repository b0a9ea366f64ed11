/*
 * Adds the widget node classes to the `node_types()` registry in one place. A new widget type
 * needs its header included here and its own `add` line in the function below.
 */
#include "game/widgets/widget_types.hpp"

#include "engine/type_info.hpp"
#include "game/widgets/carousel_inventory.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/coin_trade.hpp"
#include "game/widgets/consumption_system.hpp"
#include "game/widgets/dev/coins_demo.hpp"
#include "game/widgets/dev/inventory_demo.hpp"
#include "game/widgets/digestion_list.hpp"
#include "game/widgets/first_inventory.hpp"
#include "game/widgets/food_storage.hpp"
#include "game/widgets/food_viewer.hpp"
#include "game/widgets/item_cell.hpp"
#include "game/widgets/item_gallery.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"
#include "game/widgets/wallet_view.hpp"

namespace rudoz {

void register_widget_types() {
    // The registration runs inside the initializer of a function-local static, so it happens on
    // the first call and later calls add nothing. C++ also makes concurrent first calls wait until
    // it has finished. The returned value matters only in giving the static something to hold.
    static const bool done = [] {
        node_types().add<Coin>();
        node_types().add<CoinSlot>();
        node_types().add<CoinTrade>();
        node_types().add<SnackItem>();
        node_types().add<ItemViewer>();
        node_types().add<ItemCell>();
        node_types().add<ItemGallery>();
        node_types().add<FoodViewer>();
        node_types().add<ItemQueue>();
        node_types().add<DigestionList>();
        node_types().add<HungerDetail>();
        node_types().add<ConsumptionSystem>();
        node_types().add<FoodStorage>();
        node_types().add<InventoryV2>();
        node_types().add<FirstInventory>();
        node_types().add<InventoryDemo>();
        node_types().add<ShowWallet>();
        node_types().add<MoneyBank>();
        node_types().add<CoinsDemo>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
