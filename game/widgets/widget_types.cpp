#include "game/widgets/widget_types.hpp"

#include "engine/type_info.hpp"
#include "game/widgets/coin.hpp"
#include "game/widgets/coin_slot.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/snack_item.hpp"

namespace rudoz {

void register_widget_types() {
    static const bool done = [] {
        node_types().add<Coin>();
        node_types().add<CoinSlot>();
        node_types().add<SnackItem>();
        node_types().add<ItemViewer>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
