/*
 * Adds three scene classes to the node type table; the lambda behind the static flag runs on the
 * first call only.
 */
#include "game/npcs/npc_types.hpp"

#include "engine/type_info.hpp"
#include "game/npcs/dev/npc_showcase.hpp"
#include "game/npcs/npc_areas.hpp"
#include "game/npcs/npc_scene.hpp"

namespace rudoz {

void register_npc_types() {
    static const bool done = [] {
        node_types().add<NpcAreas>();
        node_types().add<NpcScene>();
        node_types().add<NpcShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
