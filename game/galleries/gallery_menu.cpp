/*
 * Copies one button per route into a scrolling row and sends presses on to other scenes or to
 * panels lying in this one. Scene changes go through Globals, which also carries the chosen route
 * to the next scene; without Globals those presses do nothing.
 */
#include "game/galleries/gallery_menu.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/galleries/gallery_found.hpp"
#include "game/menus/menu_util.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void GalleryMenu::bind_type(TypeBuilder<GalleryMenu>& t) {
    t.handler("_on_MenuButton_pressed", &GalleryMenu::_on_MenuButton_pressed)
        .handler("_on_Forms_pressed", &GalleryMenu::_on_Forms_pressed)
        .handler("_on_Foods_pressed", &GalleryMenu::_on_Foods_pressed)
        .handler("_on_Items_pressed", &GalleryMenu::_on_Items_pressed)
        .handler("_on_Evolution_pressed", &GalleryMenu::_on_Evolution_pressed);
}

void GalleryMenu::ready() {
    Node* row = get_node("ScrollBox/RowBox");
    auto* model = get_node_as<BaseButton>("button");
    if (!row || !model) {
        log_error("gallery menu: the scene lacks its route row or its button template");
        return;
    }
    // The template stays in the scene, hidden, so each copy has to be shown again.
    model->hide();
    for (Node* old : row->children()) old->queue_free();
    const std::string lang = language_of(*this);
    Translate::translate_nodes(lang, *this);
    for (Route r : COUNTER_ORDER) {
        const std::string route(route_name(r));
        auto copy = model->duplicate();
        auto* b = static_cast<BaseButton*>(copy.get());
        b->set_name(route);
        b->show();
        set_caption(b, gallery::route_caption(lang, route));
        row->add_child_node(std::move(copy));
        b->pressed.connect(this, [this, route] { open_route(route); });
        // Kept for route_buttons only; the row owns the buttons.
        buttons_.push_back(b);
    }
}

void GalleryMenu::open_route(const std::string& route) {
    Globals* g = globals_of(*this);
    if (!g) return;
    // Must be set before the scene changes, because the route gallery reads it once, in its ready.
    g->gallery_form = route;
    g->change_scene(VIEWER);
}

void GalleryMenu::_on_MenuButton_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_menu);
}

void GalleryMenu::_on_Forms_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_form_gallery);
}

void GalleryMenu::_on_Items_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(CATALOGUE);
}

// The panel is called by method name and toggles itself, so this press can also close it. If the
// node is missing, nothing happens.
void GalleryMenu::_on_Foods_pressed() {
    if (Node* panel = get_node("foodgallery")) panel->call("show_panel");
}

void GalleryMenu::_on_Evolution_pressed() {
    if (Node* panel = get_node("evo_gallery")) panel->call("show_panel");
}

}  // namespace rudoz
