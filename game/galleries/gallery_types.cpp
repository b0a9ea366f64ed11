/*
 * Adds the galleries' node classes to the type registry, so that scenes can name them.
 */
#include "game/galleries/gallery_types.hpp"

#include "engine/type_info.hpp"
#include "game/galleries/character_gallery.hpp"
#include "game/galleries/dev/gallery_showcase.hpp"
#include "game/galleries/evo_gallery.hpp"
#include "game/galleries/food_gallery.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "game/galleries/gallery_viewer.hpp"
#include "game/galleries/item_catalogue.hpp"

namespace rudoz {

// The static's initialiser runs on the first call alone, so calling this again registers nothing
// twice. A new gallery class needs its own line in the list.
void register_gallery_types() {
    static const bool done = [] {
        node_types().add<GalleryMenu>();
        node_types().add<GalleryViewer>();
        node_types().add<CharacterGallery>();
        node_types().add<EvoGallery>();
        node_types().add<FoodCell>();
        node_types().add<FoodGallery>();
        node_types().add<ItemPanel>();
        node_types().add<ItemCatalogue>();
        node_types().add<GalleryShowcase>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
