/*
 * Registers the node types of the coin places and their development scene; a function-local static
 * makes the first call do the work and turns later calls into no-ops.
 */
#include "game/coins/coin_types.hpp"

#include "engine/type_info.hpp"
#include "game/cloner/item_cloner.hpp"
#include "game/coins/coin_changer.hpp"
#include "game/coins/coin_merger.hpp"
#include "game/coins/dev/coin_places_showcase.hpp"

namespace rudoz {

void register_coin_place_types() {
    static const bool done = [] {
        node_types().add<CoinMerger>();
        node_types().add<CoinChanger>();
        node_types().add<ItemCloner>();
        node_types().add<ClonePanel>();
        node_types().add<CoinPlacesShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
