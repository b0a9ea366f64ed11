/*
 * Adds the street node types to the engine's registry, using a function-local static so that the
 * first call does the work.
 */
#include "game/streets/street_types.hpp"

#include "engine/type_info.hpp"
#include "game/streets/dev/street_showcase.hpp"
#include "game/streets/level_scene.hpp"

namespace rudoz {

void register_street_types() {
    static const bool done = [] {
        node_types().add<LevelScene>();
        node_types().add<StreetShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
