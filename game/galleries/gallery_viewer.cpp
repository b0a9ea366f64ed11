/*
 * Shows one route's forms and foods as pages of cells, and slides in a viewer with the body of a
 * found form. ready settles the route, then build_lists fills two dictionaries, found by character
 * and tabs by tab name, which the rest only reads. open_tab cuts a tab's entries into pages and
 * refill_grid draws the current one. A press on a form cell goes through select, which offers the
 * view button; that button fills the pose slots and starts the slide.
 */
#include "game/galleries/gallery_viewer.hpp"

#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/galleries/gallery_found.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "game/widgets/snack_item.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
// Each name is at once a button under ColumnBox and a key of tabs; the first two also name the
// viewers under Viewer.
const char* const TABS[] = {"rudoz", "npc", "foods"};
// Serves as tab name, as viewer name and as the girl's key in found, so the three must stay the
// same text.
const char* const RUDOZ = "rudoz";
}  // namespace

void GalleryViewer::bind_type(TypeBuilder<GalleryViewer>& t) {
    t.handler("_on_view_pressed", &GalleryViewer::_on_view_pressed)
        .handler("_on_left_pressed", &GalleryViewer::_on_left_pressed)
        .handler("_on_right_pressed", &GalleryViewer::_on_right_pressed)
        .handler("_on_gallery_pressed", &GalleryViewer::_on_gallery_pressed)
        .handler("_on_close_pressed", &GalleryViewer::_on_close_pressed);
}

void GalleryViewer::ready() {
    grid_ = get_node_as<Control>("panel/GridBox");
    form_template_ = get_node_as<Control>("form");
    food_template_ = get_node_as<Control>("FoodItem");
    view_ = get_node_as<BaseButton>("view");
    left_ = get_node_as<BaseButton>("left");
    right_ = get_node_as<BaseButton>("right");
    filter_ = get_node_as<CanvasItem>("Viewer/filter");
    // Missing nodes are logged but do not stop ready; the later methods test the pointers before
    // use.
    if (!grid_ || !form_template_ || !food_template_ || !view_ || !left_ || !right_)
        log_error("route gallery: the scene lacks its grid, cell templates or page buttons");
    if (form_template_) form_template_->hide();
    if (food_template_) food_template_->hide();
    if (filter_) filter_->hide();

    const Globals* g = globals_of(*this);
    // build_lists converts the route name back without a check, so a name is kept here only if it
    // converts.
    if (g && g->gallery_form.is_string() && route_from_name(g->gallery_form.str())) {
        route = g->gallery_form.str();
    } else {
        log_error("route gallery: no route was chosen; showing the default route");
        route = routes::DEFAULT;
    }
    const std::string lang = language_of(*this);
    Translate::translate_nodes(lang, *this);
    if (auto* title = get_node_as<Label>("Title")) title->set_text(gallery::route_caption(lang, route));

    // Read before the loop moves the viewers aside. The girl's viewer gives the open place for
    // both.
    if (CanvasItem* v = viewer(RUDOZ)) shown_ = v->position();
    for (const char* tab : {"rudoz", "npc"}) {
        CanvasItem* v = viewer(tab);
        if (!v) continue;
        v->set_position(shown_ + Vector2{AWAY, 0});
        if (Node* column = v->get_node("ColumnBox"))
            for (Node* n : column->children())
                if (auto* b = dynamic_cast<BaseButton*>(n)) {
                    // The button's node name is the pose, and show_pose compares it with the slot
                    // names, so the two must match.
                    const std::string pose = b->name();
                    b->pressed.connect(this, [this, pose] { show_pose(pose); });
                }
    }
    for (const char* tab : TABS)
        if (auto* b = get_node_as<BaseButton>(std::string("ColumnBox/") + tab)) {
            const std::string name = tab;
            b->pressed.connect(this, [this, name] { open_tab(name); });
        }
    // The lists must exist before open_tab reads them.
    build_lists();
    open_tab(RUDOZ);
}

CanvasItem* GalleryViewer::viewer(const std::string& tab) const {
    return get_node_as<CanvasItem>("Viewer/" + tab);
}

// Runs once from ready, so a form found later appears when the scene is next opened. Without a
// Model the found lists are empty and all forms are drawn unseen.
void GalleryViewer::build_lists() {
    found.clear();
    tabs.clear();
    const Model* m = Model::of(*this);
    Array mine;
    if (m)
        if (const Array* forms = gallery::list_of(m->globals().game_data, "save_forms")) mine = *forms;
    found.set(RUDOZ, Variant(std::move(mine)));
    for (const std::string& npc : Transform::npc_keys()) {
        Array list;
        if (m)
            for (std::string& f : gallery::npc_forms_found(m->progression(), npc)) list.push_back(std::move(f));
        found.set(npc, Variant(std::move(list)));
    }

    const Route r = *route_from_name(route);
    Array forms;
    for (std::string& f : gallery::route_forms(r)) forms.push_back(std::move(f));
    tabs.set("rudoz", Variant(std::move(forms)));
    Array npc_entries;
    // Grouped by NPC: two NPCs and a route of three stages give six entries, the first NPC's three
    // and then the second's, written like "ann_default1".
    for (const std::string& npc : Transform::npc_keys())
        for (const std::string& f : gallery::npc_route_forms(r)) npc_entries.push_back(npc + "_" + f);
    tabs.set("npc", Variant(std::move(npc_entries)));
    Array foods;
    for (ItemId id : Vender::pricelist()) {
        // A food belongs here when its units are not plain and name this very route.
        const FoodUnits& u = food_units(id);
        if (!u.plain() && u.route == r) foods.push_back(std::string(item_code(id)));
    }
    tabs.set("foods", Variant(std::move(foods)));
}

// The form must match whole. A character without a list counts as having found nothing.
bool GalleryViewer::is_found(const std::string& character, const std::string& form) const {
    const Variant* list = found.find(Key(character));
    if (!list || !list->is_array()) return false;
    for (const Variant& v : list->arr())
        if (v.is_string() && v.str() == form) return true;
    return false;
}

void GalleryViewer::open_tab(const std::string& tab) {
    current_tab = tab;
    page_idx = 0;
    // Hidden until a found form is picked in the new tab.
    if (view_) view_->hide();
    pages.clear();
    const Variant* entries = tabs.find(Key(tab));
    if (entries && entries->is_array())
        for (size_t i = 0; i < entries->arr().size(); ++i) {
            // Pages are opened by entries, so an empty tab has no page at all, a case refill_grid
            // handles.
            if (i % PER_PAGE == 0) pages.emplace_back();
            pages.back().push_back(entries->arr()[i].str());
        }
    // The comparison is with a std::string, so it goes by text and not by pointer.
    for (const char* name : TABS)
        if (auto* b = get_node_as<BaseButton>(std::string("ColumnBox/") + name)) b->set_disabled(name == tab);
    refill_grid();
}

std::vector<Control*> GalleryViewer::cells() const {
    std::vector<Control*> out;
    if (!grid_) return out;
    for (Node* n : grid_->children())
        if (auto* c = dynamic_cast<Control*>(n); c && !c->is_queued_for_deletion()) out.push_back(c);
    return out;
}

void GalleryViewer::refill_grid() {
    // A cell may be the sender of the press that led here: freed at the end of the frame.
    for (Control* c : cells()) {
        c->hide();
        c->queue_free();
    }
    // Signed, so that no pages gives -1 and not a huge number. Then, as with a single page, both
    // arrows are disabled; on the middle one of three pages both are enabled.
    const int64_t last = int64_t(pages.size()) - 1;
    if (left_) left_->set_disabled(page_idx <= 0);
    if (right_) right_->set_disabled(page_idx >= last);
    // Comes after the clearing above, so an empty tab shows an empty grid and not the last tab's
    // cells.
    if (!grid_ || pages.empty() || !form_template_ || !food_template_) return;
    for (const std::string& entry : pages[size_t(page_idx)]) {
        if (current_tab == "foods") {
            auto copy = food_template_->duplicate();
            auto* cell = static_cast<Control*>(copy.get());
            cell->set_name(entry);
            const Globals* g = globals_of(*this);
            // Goes by the claimed list in "save_items", unlike the food gallery, which asks
            // "foodindex"; the same food may be lit in one and dark in the other.
            const bool claimed = g && gallery::item_claimed(*g, entry);
            if (auto* pic = cell->get_node_as<TextureRect>("PicBox")) {
                pic->set_texture(tree() ? item_texture(*tree(), entry) : std::string());
                if (!claimed) pic->set_modulate(Color{0, 0, 0, 1});
            }
            if (Node* lock = cell->get_node("Lock")) lock->set("visible", Variant(!claimed));
            cell->show();
            grid_->add_child_node(std::move(copy));
            // Food cells get no press handler here, as the viewer deals with forms alone.
            continue;
        }
        std::string character = RUDOZ;
        std::string form = entry;
        if (current_tab == "npc") {
            // Cuts at the first underscore, "ann_default1" into "ann" and "default1", which relies
            // on NPC keys having none themselves.
            const size_t cut = entry.find('_');
            character = entry.substr(0, cut);
            form = cut == std::string::npos ? std::string() : entry.substr(cut + 1);
        }
        auto copy = form_template_->duplicate();
        auto* cell = static_cast<Control*>(copy.get());
        cell->set_name(entry);
        const bool seen = is_found(character, form);
        // An unseen form uses a picture of its own: "gallery/rudoz/default1" becomes
        // "gallery/rudoz/default1_black".
        if (auto* pic = cell->get_node_as<TextureRect>("PicBox"))
            pic->set_texture("gallery/" + character + "/" + form + (seen ? "" : "_black"));
        cell->show();
        grid_->add_child_node(std::move(copy));
        if (auto* b = cell->get_node_as<BaseButton>("Button"))
            b->pressed.connect(this, [this, character, form] { select(character, form); });
    }
}

// An unseen form is selected as well, but the view button is then hidden, which takes back an
// offer made for an earlier pick.
void GalleryViewer::select(const std::string& character, const std::string& form) {
    selected_character = character;
    selected_form = form;
    if (view_) view_->set_visible(is_found(character, form));
}

void GalleryViewer::_on_left_pressed() {
    if (page_idx <= 0) return;
    --page_idx;
    refill_grid();
}

void GalleryViewer::_on_right_pressed() {
    // The cast comes before the subtraction; with no pages the limit is -1 and the press is
    // ignored.
    if (page_idx >= int64_t(pages.size()) - 1) return;
    ++page_idx;
    refill_grid();
}

// Refills all slots, not just the visible one, on each pose press. The pose merely decides which
// slot is shown, and a name that fits no slot hides them all.
void GalleryViewer::show_pose(const std::string& pose) {
    CanvasItem* v = viewer(current_tab);
    Node* panel = v ? v->get_node("Panel") : nullptr;
    if (!panel || !tree() || selected_form.empty()) return;
    const bool girl = current_tab == RUDOZ;
    for (Node* slot : panel->children()) {
        for (Node* old : slot->children()) old->queue_free();
        // The girl has a scene per pose, "game/character/level/default1" for the slot "level". An
        // NPC has one per form, "game/npc/ann/ann_default1", so its slots all receive the same
        // scene.
        const std::string path = girl ? "game/character/" + slot->name() + "/" + selected_form
                                      : "game/npc/" + selected_character + "/" + selected_character + "_" + selected_form;
        if (tree()->scenes().exists(path)) {
            slot->add_child_node(tree()->scenes().instance(path));
        } else {
            // A missing body shows the loader's labelled placeholder.
            log_error("route gallery: no body scene " + path);
            auto mark = std::make_unique<Sprite>();
            mark->set_texture(path);
            mark->set_position({0, -150});
            slot->add_child_node(std::move(mark));
        }
        slot->set("visible", Variant(slot->name() == pose));
    }
}

void GalleryViewer::slide(CanvasItem* v, Vector2 to, bool open) {
    // Stops a slide still under way, so a close pressed during an opening starts from where the
    // viewer is.
    if (slide_) slide_->kill();
    slide_ = v->create_tween();
    slide_->tween_property(v, "position", to_variant(to), SLIDE_SECONDS);
    // State and backdrop change at the end of the slide: the backdrop appears once the viewer has
    // arrived and goes once it has left.
    slide_->tween_callback([this, open] {
        viewer_open_ = open;
        if (filter_) filter_->set_visible(open);
    });
}

void GalleryViewer::_on_view_pressed() {
    // Tests the selection again, since it may be empty or unseen, whatever the button's
    // visibility.
    if (current_tab == "foods" || !is_found(selected_character, selected_form)) return;
    CanvasItem* v = viewer(current_tab);
    if (!v) return;
    // The slots are filled before the slide so that the viewer does not come in with the previous
    // body.
    show_pose(current_tab == RUDOZ ? "level" : "front");
    slide(v, shown_, true);
}

void GalleryViewer::_on_close_pressed() {
    if (current_tab == "foods") return;
    // The viewer leaves for the same place where ready parked it, so the next opening starts from
    // there.
    if (CanvasItem* v = viewer(current_tab)) slide(v, shown_ + Vector2{AWAY, 0}, false);
}

void GalleryViewer::_on_gallery_pressed() {
    if (Globals* g = globals_of(*this)) g->change_scene(GalleryMenu::SCENE);
}

}  // namespace rudoz
