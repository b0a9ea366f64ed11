#include "engine/standins/standin_types.hpp"

#include "engine/standins/skeleton_sprite.hpp"
#include "engine/type_info.hpp"

namespace rudoz {

void register_standin_types() {
    static const bool done = [] {
        node_types().add<SkeletonSprite>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
