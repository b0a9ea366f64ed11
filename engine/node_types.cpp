/*
 * Fills a registry with the engine's node types, the UI ones through add_ui_types(), and hands out
 * one shared instance that is built on the first call to node_types().
 */
#include "engine/animation_player.hpp"
#include "engine/area2d.hpp"
#include "engine/audio/audio_hub.hpp"
#include "engine/canvas_item.hpp"
#include "engine/path2d.hpp"
#include "engine/timer.hpp"
#include "engine/type_info.hpp"
#include "engine/ui/ui_types.hpp"

namespace rudoz {

TypeRegistry::TypeRegistry() {
    add<Node>();
    add<CanvasItem>();
    add<Node2D>();
    add<Timer>();
    add<AnimationPlayer>();
    add<SoundPlayer>();
    add<Area2D>();
    add<Path2D>();
    add<PathFollow2D>();
    add_ui_types(*this);
}

TypeRegistry& node_types() {
    static TypeRegistry registry;
    return registry;
}

}  // namespace rudoz
