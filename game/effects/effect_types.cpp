/*
 * Adds the stomach, explosion, water drop and wind effects to the shared node type registry in one
 * guarded step.
 */
#include "game/effects/effect_types.hpp"

#include "engine/type_info.hpp"
#include "game/effects/explosion.hpp"
#include "game/effects/stomach_effects.hpp"
#include "game/effects/wind/wind_trail.hpp"
#include "game/effects/wind/wind_trails.hpp"

namespace rudoz {

void register_effect_types() {
    // A static local's initialiser runs once, even when threads race to be first, so the lambda
    // cannot add a type twice.
    static const bool done = [] {
        node_types().add<StomachEffect>();
        node_types().add<Freezing>();
        node_types().add<StomachInPain>();
        node_types().add<StomachLightning>();
        node_types().add<StomachMeltingHot>();
        node_types().add<StomachMelting>();
        node_types().add<Explosion>();
        node_types().add<WaterDrop>();
        node_types().add<TrailFollow>();
        node_types().add<WindTrail>();
        node_types().add<WindTrails>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
