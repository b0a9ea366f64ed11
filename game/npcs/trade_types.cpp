/*
 * Adds six scene classes to the node type table, which makes them known to it by type. The static
 * flag's lambda runs once, so a repeated call adds nothing again.
 */
#include "game/npcs/trade_types.hpp"

#include "engine/type_info.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/dev/dealings_showcase.hpp"
#include "game/npcs/entrance.hpp"
#include "game/npcs/manly.hpp"
#include "game/npcs/trade_panel.hpp"

namespace rudoz {

void register_trade_types() {
    static const bool done = [] {
        node_types().add<TradePanel>();
        node_types().add<CupPanel>();
        node_types().add<Entrance>();
        node_types().add<Manly>();
        node_types().add<DealingsShowcase>();
        node_types().add<TradeStage>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
