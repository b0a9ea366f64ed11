#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/timer.hpp"
#include "engine/type_info.hpp"

namespace rudoz {

TypeRegistry::TypeRegistry() {
    add<Node>();
    add<CanvasItem>();
    add<Node2D>();
    add<Timer>();
    add<AnimationPlayer>();
}

TypeRegistry& node_types() {
    static TypeRegistry registry;
    return registry;
}

}  // namespace rudoz
