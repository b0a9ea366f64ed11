/*
 * Fills the running model with sample progress, then uses the root node's name to choose which
 * gallery to open. Most screens need further steps once they are up, so those run from timed
 * callbacks that look up the current scene again by type and give up quietly if it is not the
 * expected one. The callbacks hold the tree and a copy of the name, not this node, since the scene
 * change replaces it.
 */
#include "game/galleries/dev/gallery_showcase.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "game/dev/showcase.hpp"
#include "game/galleries/character_gallery.hpp"
#include "game/galleries/food_gallery.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "game/galleries/gallery_viewer.hpp"
#include "game/galleries/item_catalogue.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

namespace {

// Some days in: a dozen forms reached, a few NPCs changed, a handful of foods.
void lay_out_game(Model& m) {
    // The game is left inactive so its clocks stand still. Clearing `new_game` matters as well,
    // because the evolution panel refuses to open while it is set.
    Globals& g = m.globals();
    g.active = false;
    g.new_game = false;
    m.vender().update_list();
    m.vender().create_dynamiclist();
    Array& forms = g.game_data.edit("save_forms").edit_arr();
    for (const char* f : {"default1", "default2", "default3", "healthy1", "healthy2", "parasite1", "parasite2",
                          "parasite3", "rot1", "anorexia1", "anorexia2"})
        forms.push_back(std::string(f));
    for (const char* f : {"crippled_parasite1", "oldwoman_parasite2", "youngboy_parasite1", "starving_anorexia1",
                          "starving_anorexia2", "pregnant_healthy1"})
        facts::add_unique(m.progression().other_data, facts::FORMINDEX, Variant(std::string(f)));
    Array& claimed = g.game_data.edit("save_items").edit_arr();
    for (const char* c : {"pileoslugs", "crispyscorpion", "nachobeetles", "friedcicadas", "waspcrackers", "barbecue",
                          "banana", "frenchfries", "singleappleseed", "fiveappleseeds", "bluecheese", "moldedbread",
                          "bagofleeches", "antarticwater", "redhorse"}) {
        claimed.push_back(std::string(c));
        // Each food is recorded twice, in the saved items and in the progression's food index.
        facts::add_unique(m.progression().other_data, facts::FOODINDEX, Variant(std::string(c)));
    }
    Transform& t = m.transform();
    // Two routes get a non-zero counter, with Parasite well ahead of Default, so the evolution
    // panel has progress to draw.
    t.form_counter.set(Route::Parasite, 14);
    t.form_counter.set(Route::Default, 6);
    t.get_active_form_key();
}

}  // namespace

// Needs both the model and the tree; without them it warns and opens nothing.
void GalleryShowcase::ready() {
    Model* m = Model::of(*this);
    SceneTree* t = tree();
    if (!m || !t) {
        log_warning("gallery showcase: the game's singletons are not installed");
        return;
    }
    const std::string shot = name();
    lay_out_game(*m);
    Globals& g = m->globals();
    if (shot == "gallery_forms") {
        g.change_scene(world::path_form_gallery);
        t->after(1.5, [t] {
            // The second healthy form in the centre: one seen on each side of the unseen.
            if (auto* c = showcase::current<CharacterGallery>(t)) {
                // Setting `centre` alone changes nothing on screen; refill() redraws the slots,
                // here with places 9 to 13.
                c->centre = 11;
                c->refill();
            }
        });
        return;
    }
    if (shot == "gallery_items") {
        g.change_scene(ItemCatalogue::SCENE);
        t->after(1.5, [t] {
            auto* c = showcase::current<ItemCatalogue>(t);
            if (!c) return;
            c->open_category("parasite");
            t->after(0.2, [t] {
                // The scene is looked up afresh after the second wait, as it may have changed
                // meanwhile. The size check guards index 1, the second panel.
                auto* c = showcase::current<ItemCatalogue>(t);
                if (c && c->panels().size() > 1) c->hover(c->panels()[1], true);
            });
        });
        return;
    }
    // rfind with position 0 tests for a prefix, so this takes both "gallery_route" and
    // "gallery_route_npc".
    if (shot.rfind("gallery_route", 0) == 0 || shot == "gallery_pose") {
        g.gallery_form = "parasite";
        g.change_scene(GalleryMenu::VIEWER);
        t->after(1.5, [t, shot] {
            auto* v = showcase::current<GalleryViewer>(t);
            if (!v) return;
            if (shot == "gallery_route_npc") v->open_tab("npc");
            if (shot == "gallery_pose") {
                v->select("rudoz", "parasite2");
                v->_on_view_pressed();
            }
        });
        return;
    }
    // Names not handled above, "gallery_menu" among them, end up here; two of them go on to open a
    // panel inside the menu.
    g.change_scene(GalleryMenu::SCENE);
    if (shot == "gallery_evo" || shot == "gallery_foods")
        t->after(1.5, [t, shot] {
            Node* menu = t->current_scene();
            Node* panel = menu ? menu->get_node(shot == "gallery_evo" ? "evo_gallery" : "foodgallery") : nullptr;
            if (!panel) return;
            // Calling by name lets one line open either panel without knowing its type.
            panel->call("show_panel");
            if (dynamic_cast<FoodGallery*>(panel))
                t->after(0.8, [t] {
                    Node* menu = t->current_scene();
                    auto* f = menu ? menu->get_node_as<FoodGallery>("foodgallery") : nullptr;
                    if (!f) return;
                    f->open_tab(0);
                    // Emitting the button's signal runs the same handlers as a real press on that
                    // food's cell.
                    for (FoodCell* c : f->cells())
                        if (c->code == "bluecheese" && c->button()) c->button()->pressed.emit();
                });
        });
}

}  // namespace rudoz
