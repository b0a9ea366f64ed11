#include "engine/standins/standin_types.hpp"

#include "engine/standins/hover_outline.hpp"
#include "engine/standins/particles.hpp"
#include "engine/standins/skeleton_sprite.hpp"
#include "engine/standins/video_player.hpp"
#include "engine/type_info.hpp"

namespace rudoz {

void register_standin_types() {
    static const bool done = [] {
        node_types().add<SkeletonSprite>();
        node_types().add<VideoPlayer>();
        node_types().add<Particles>();
        node_types().add<HoverOutline>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
