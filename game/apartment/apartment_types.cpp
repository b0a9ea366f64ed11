/*
 * Adds the apartment and its showcase to the node type registry, once however often the
 * registering function is called.
 */
#include "game/apartment/apartment_types.hpp"

#include "engine/type_info.hpp"
#include "game/apartment/apartment.hpp"
#include "game/apartment/dev/place_showcase.hpp"

namespace rudoz {

void register_apartment_types() {
    static const bool done = [] {
        node_types().add<Apartment>();
        node_types().add<PlaceShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
