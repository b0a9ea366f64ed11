/*
 * Groups the price list's foods by route, gives each route a button, and fills the scrolling area
 * with a panel for each food of the chosen route. ready() stores the container that
 * open_category() and panels() depend on, builds the categories, then opens the first.
 * open_category() sets a panel's code and not_found, adds it to the tree, and has it load its
 * item, in that order. hover() copies a hidden template into a description box; box_ holds the
 * current one, and both hover() and open_category() drop it before showing something new.
 */
#include "game/galleries/item_catalogue.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/galleries/gallery_found.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

void ItemPanel::bind_type(TypeBuilder<ItemPanel>& t) {
    t.property(
        "not_found", PropType::Bool, [](const ItemPanel& p) { return Variant(p.not_found); },
        [](ItemPanel& p, const Variant& v) {
            // A value of another type is refused and the field keeps what it had.
            if (!v.is_bool()) return false;
            p.not_found = v.as_bool();
            return true;
        });
}

// Null until init_item() has added the item, so callers ask for the picture after that call and
// check the result.
Control* ItemPanel::picture() const {
    const Node* it = item();
    return it ? it->get_node_as<Control>("Control/PicBox") : nullptr;
}

// Does nothing outside a tree, because the scene library is reached through it: add the panel to
// its parent first. It appends the item as the last child, and item() looks at index 1, so the
// panel must hold exactly its caption at this point.
void ItemPanel::init_item(const std::string& scene_path) {
    if (!tree()) return;
    std::unique_ptr<Node> made =
        tree()->scenes().exists(scene_path) ? tree()->scenes().instance(scene_path) : std::unique_ptr<Node>();
    if (!made) {
        log_error("item catalogue: no item scene " + scene_path);
        return;
    }
    auto* item = dynamic_cast<CanvasItem*>(made.get());
    if (item) {
        // Item scenes are 128 across, centred on their root.
        const double k = ITEM_SIZE / 128.0;
        // 180 / 128 gives a scale of about 1.41. As the root is the picture's centre, placing it
        // at half the panel's size centres the item.
        item->set_scale({k, k});
        item->set_position(size() * 0.5);
        if (not_found) item->set_modulate(Color{0, 0, 0, 1});
    }
    if (not_found) set_modulate(Color{0.2, 0.1, 0.1, 1});
    add_child_node(std::move(made));
}

void ItemCatalogue::bind_type(TypeBuilder<ItemCatalogue>& t) {
    t.property(
         "item_panel", PropType::String, [](const ItemCatalogue& c) { return Variant(c.item_panel); },
         [](ItemCatalogue& c, const Variant& v) {
             if (!v.is_string()) return false;
             c.item_panel = v.str();
             return true;
         })
        .property(
            "test_mode", PropType::Bool, [](const ItemCatalogue& c) { return Variant(c.test_mode); },
            [](ItemCatalogue& c, const Variant& v) {
                if (!v.is_bool()) return false;
                c.test_mode = v.as_bool();
                return true;
            })
        .handler("_on_menu_pressed", &ItemCatalogue::_on_menu_pressed);
}

// Routes and foods are searched linearly rather than sorted, which keeps the order of first
// appearance: foods of routes A, B, A give the categories A, B, with two foods under A.
std::vector<ItemCatalogue::Category> ItemCatalogue::build_categories() {
    std::vector<Category> out;
    for (ItemId id : Vender::pricelist()) {
        const FoodUnits& u = food_units(id);
        // Items with plain units get no category, so the catalogue does not list them.
        if (u.plain()) continue;
        const std::string route(route_name(u.route));
        const std::string code(item_code(id));
        auto it = std::find_if(out.begin(), out.end(), [&](const Category& c) { return c.route == route; });
        if (it == out.end()) {
            out.push_back({route, {}});
            // push_back may move the vector's storage and invalidate the old iterator, so it is
            // taken anew from the end.
            it = out.end() - 1;
        }
        // A food of several units of one route is listed once.
        if (std::find(it->foods.begin(), it->foods.end(), code) == it->foods.end()) it->foods.push_back(code);
    }
    return out;
}

void ItemCatalogue::ready() {
    container_ = get_node("%item_container");
    auto* model = get_node_as<BaseButton>("FoodCategories/CategoryButton");
    Node* column = get_node("FoodCategories");
    if (auto* box = get_node_as<Control>("Control/RichLabel")) box->hide();
    if (!container_ || !model || !column) {
        log_error("item catalogue: the scene lacks its panel area or category buttons");
        return;
    }
    // The template stays in the column as a hidden child. Its copies are hidden too until show()
    // is called on them, and category_buttons() uses visibility to leave the template out.
    model->hide();
    for (Node* old : container_->children()) old->queue_free();
    const std::string lang = language_of(*this);
    // Runs before the route buttons exist; their captions are fetched in the right language by
    // route_caption() below.
    Translate::translate_nodes(lang, *this);
    categories = build_categories();
    for (const Category& c : categories) {
        auto copy = model->duplicate();
        auto* b = static_cast<BaseButton*>(copy.get());
        b->set_name(c.route);
        b->show();
        if (auto* l = b->get_node_as<Label>("Label")) l->set_text(gallery::route_caption(lang, c.route));
        // The column takes over ownership here; b still points to the same node, so it can be
        // connected afterwards.
        column->add_child_node(std::move(copy));
        const std::string route = c.route;
        b->pressed.connect(this, [this, route] { open_category(route); });
    }
    if (!categories.empty()) open_category(categories.front().route);
}

// In test mode a food needs just an item row to count as found; otherwise it must have been
// claimed, and without Globals nothing is found.
bool ItemCatalogue::found(const std::string& code) const {
    if (test_mode) return Content::item_dir(code) != nullptr;
    const Globals* g = globals_of(*this);
    return g && gallery::item_claimed(*g, code);
}

// Panels of the previous category can still be children while they wait for deletion, so they are
// left out.
std::vector<ItemPanel*> ItemCatalogue::panels() const {
    std::vector<ItemPanel*> out;
    if (!container_) return out;
    for (Node* n : container_->children())
        if (auto* p = dynamic_cast<ItemPanel*>(n); p && !p->is_queued_for_deletion()) out.push_back(p);
    return out;
}

std::vector<BaseButton*> ItemCatalogue::category_buttons() const {
    std::vector<BaseButton*> out;
    if (Node* column = get_node("FoodCategories"))
        for (Node* n : column->children())
            if (auto* b = dynamic_cast<BaseButton*>(n); b && b->visible() && !b->is_queued_for_deletion())
                out.push_back(b);
    return out;
}

void ItemCatalogue::open_category(const std::string& route) {
    if (!container_ || !tree()) return;
    // The box hangs beside its template, not in the container, so clearing the container below
    // would leave it on screen.
    if (box_) box_->queue_free();
    box_.reset();
    for (Node* old : container_->children()) {
        // queue_free() deletes later; hiding the old panels at once keeps them from showing
        // together with the new ones.
        if (auto* c = dynamic_cast<CanvasItem*>(old)) c->hide();
        old->queue_free();
    }
    if (auto* scroll = get_node_as<ScrollContainer>("Control/ScrollBox")) scroll->scroll_to_top();
    open_route = route;
    auto it = std::find_if(categories.begin(), categories.end(), [&](const Category& c) { return c.route == route; });
    // An unknown route leaves the area empty, though open_route already names it.
    if (it == categories.end()) return;
    for (const std::string& code : it->foods) {
        std::unique_ptr<Node> made = tree()->scenes().instance(item_panel);
        auto* panel = dynamic_cast<ItemPanel*>(made.get());
        // All foods use the same panel scene, so the first failure ends the loop instead of
        // logging the same error for each food.
        if (!panel) {
            log_error("item catalogue: the panel scene " + item_panel + " does not make an item panel");
            return;
        }
        const ItemRow* row = Content::item_dir(code);
        panel->set_name(code);
        panel->code = code;
        // Must be set before init_item(), which reads it to choose between the normal picture and
        // the silhouette.
        panel->not_found = !found(code);
        if (auto* caption = panel->get_node_as<Label>("Label")) {
            caption->set_visible(test_mode && !panel->not_found);
            if (row) caption->set_text(std::string(row->title));
        }
        container_->add_child_node(std::move(made));
        // Comes after the panel has joined the container, since init_item() returns early without
        // a tree.
        panel->init_item(Content::item_scene(code));
        if (Control* pic = panel->picture()) {
            pic->set_mouse_filter(MouseFilter::Pass);
            pic->mouse_entered.connect(panel, [this, panel] { hover(panel, true); });
            pic->mouse_exited.connect(panel, [this, panel] { hover(panel, false); });
        }
    }
}

// Entering and leaving both remove the current box first, so at most one is shown. Entering a
// silhouette stops there and reveals nothing about the food.
void ItemCatalogue::hover(ItemPanel* panel, bool entered) {
    if (box_) box_->queue_free();
    box_.reset();
    if (!entered || panel->not_found) return;
    auto* model = get_node_as<Control>("Control/RichLabel");
    if (!model) return;
    auto copy = model->duplicate();
    auto* box = static_cast<Control*>(copy.get());
    box->set_name("Description");
    if (auto* text = box->get_node_as<RichTextLabel>("Text")) {
        text->set_text(Translate::item_description(language_of(*this), panel->code));
        // Fitted after the text is set, because the size depends on its length: it may go from 17
        // down to 11.
        text->fit_font_size(DESCRIPTION_SIZE, SMALLEST_DESCRIPTION_SIZE);
    }
    // The box lies over the panel it describes. If it caught the pointer, the picture would report
    // an exit and the box would vanish as soon as it appeared.
    box->set_mouse_filter(MouseFilter::Ignore);
    box->show();
    model->parent()->add_child_node(std::move(copy));
    // The box and the panel have different parents, so the position is passed in global
    // coordinates, once the box is in the tree.
    box->set_global_position(panel->global_position());
    box_ = box;
}

std::string ItemCatalogue::description_text() const {
    const Control* box = box_.get();
    const auto* text = box ? box->get_node_as<RichTextLabel>("Text") : nullptr;
    return text ? text->text() : std::string();
}

void ItemCatalogue::_on_menu_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_menu);
}

}  // namespace rudoz
