/*
 * Sets up the street map on entry and then reacts to the pointer. `ready` works out the open areas
 * from the progression, wires each texture button under "map_area", copies a lock for each pin,
 * and lets `update_locks` choose what shows before `pop_in` animates it. Area keys tie it all
 * together: a button, its pin, title and lock bear the same name, and `unlocked_button` is
 * searched by that name both for showing and for pressing. Pressing saves first and then changes
 * scene through Globals.
 */
#include "game/map/street_map.hpp"

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/hud/hud.hpp"
#include "game/map/map_areas.hpp"
#include "game/shell/sound.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// Areas clickable over their whole rectangle rather than their picture.
bool whole_rectangle(const std::string& key) {
    return key == "mall" || key == "furthest" || key == "apartment" || key == "coinmerge";
}

}  // namespace

void StreetMap::bind_type(TypeBuilder<StreetMap>& t) { t.handler("_on_menu_pressed", &StreetMap::_on_menu_pressed); }

void StreetMap::ready() {
    PlayScene::ready();
    Model* model = Model::of(*this);
    if (!model) {
        log_error("street map: the game's singletons are not installed");
        return;
    }
    Globals& g = model->globals();

    // All place markers are hidden here so that only the one for `curr_loc` shows once it is
    // switched on further down.
    if (Node* active = get_node("active"))
        for (Node* marker : active->children()) marker->set("visible", Variant(false));
    if (auto* box = get_node_as<CanvasItem>("UI/action_box")) box->set_visible(false);

    // Opening the map ends the first game's tutorial.
    g.new_game = false;

    const Variant& other = model->progression().other_data;
    // When `other_data` is not a dictionary a null Variant is passed, which leaves just "machine"
    // and "main" open.
    unlocked_button = map::unlocked_areas(other.is_dict() ? other[facts::MAP_UNLOCKS] : Variant());
    model->progression().new_note("help1");
    if (tree())
        if (auto* sound = tree()->autoload<Sound>("Sound")) sound->play_bgm_for_scene(name());

    // The list is filled by appending, so it is emptied first to keep a second run from doubling
    // the keys.
    scalable_button.clear();
    if (Node* areas = get_node("map_area")) {
        for (Node* child : areas->children()) {
            auto* button = dynamic_cast<TextureButton*>(child);
            if (!button) continue;
            const std::string key = button->name();
            scalable_button.push_back(key);
            // The pivot goes to the middle so the hover scaling grows the button evenly instead of
            // away from its corner.
            button->set_pivot(button->combined_size() * 0.5);
            if (whole_rectangle(key)) {
                // Three cases decide where a click counts: the whole rectangle, the shape of the
                // hover picture, or, when that picture's image cannot be had, the button's click
                // mask setting switched on.
                button->set_click_mask(false);
            } else if (auto image = textures().image(button->texture_hover())) {
                button->set_click_mask_bitmap(create_bitmap(*image));
            } else {
                button->set_click_mask(true);
            }
            // `key` is captured by value because it is local to this pass of the loop and the
            // handler runs long after it has ended.
            button->pressed.connect(this, [this, key] { _on_MapArea_pressed(key); });
            button->mouse_entered.connect(this, [this, button] { _on_MapArea_mouse_entered(button); });
            button->mouse_exited.connect(this, [this, button] { _on_MapArea_mouse_exited(button); });
        }
    }

    if (auto* marker = get_node_as<CanvasItem>("active/" + g.curr_loc)) marker->set_visible(true);

    // The "lock" node is a template. Each pin gets a copy at its own position, and the copy takes
    // the pin's name because `update_locks` and the hover handlers find locks by area key. Copies
    // are made visible here whatever the template's own state, and those of open areas are hidden
    // again by `update_locks`.
    Node* lock = get_node("lock");
    Node* lock_pos = get_node("lock_pos");
    if (Node* pins = get_node("pins"); pins && lock && lock_pos) {
        for (Node* pin : pins->children()) {
            std::unique_ptr<Node> copy = lock->duplicate();
            if (!copy) continue;
            copy->set_name(pin->name());
            if (auto* label = copy->get_node_as<Label>("PicBox/Label")) label->set_text("Locked");
            copy->set("position", pin->get("position"));
            copy->set("visible", Variant(true));
            lock_pos->add_child_node(std::move(copy));
        }
    }

    Hud* h = hud();
    if (h) {
        h->gameover.connect(this, [this] { _on_hud_gameover(); });
        h->inventory.connect(this, [this] { _on_inventory_button_pressed(); });
    }
    if (auto* box = get_node_as<ActionBox>("UI/action_box"))
        box->done.connect(this, [this](Variant code, bool ok) { _action_done(code, ok); });

    // Has to follow the copying above, or there would be no locks to show or hide. `pop_in`
    // changes only the scale, so it does not disturb the visibility chosen here.
    update_locks();
    for (const char* group : {"lock_pos", "pins", "titles"}) pop_in(get_node(group));

    // Runs after the lock copies have joined the tree, so their "Locked" labels are there to be
    // translated too.
    Translate::translate_nodes(g.language, *this);
    save();
}

void StreetMap::update_locks() {
    // A child shows when its area's state equals `when_open`. For a closed "mall", `is_open` is
    // false, so its pin and title (true wanted) are hidden and its lock (false wanted) is shown.
    auto show = [this](const char* group, bool when_open) {
        Node* parent = get_node(group);
        if (!parent) return;
        for (Node* child : parent->children())
            child->set("visible", Variant(map::is_open(unlocked_button, child->name()) == when_open));
    };
    show("pins", true);
    show("titles", true);
    show("lock_pos", false);
}

void StreetMap::pop_in(Node* group) {
    if (!group) return;
    std::vector<Node*> children = group->children();
    if (children.empty()) return;
    for (Node* child : children) child->set("scale", to_variant(Vector2{0, 0}));
    auto tw = create_tween();
    if (!tw) return;
    // One step: each child waits its turn, 1 s and then 0.06 s after the one before.
    tw->set_parallel(true);
    // Hidden children take a turn as well, so the delay depends on the place in the group and not
    // on how many are visible. The eleventh child (i = 10) starts at 1.0 + 0.6 = 1.6 s and is full
    // size at 1.75 s.
    for (size_t i = 0; i < children.size(); ++i)
        tw->tween_property(children[i], "scale", to_variant(Vector2{1, 1}), 0.15)
            .delay(1.0 + 0.06 * double(i))
            .trans(Trans::Back)
            .ease(Ease::Out);
}

void StreetMap::scale_to(Node* node, double to, double seconds) {
    // A null node is accepted because the hover handlers pass `get_node` results straight in, and
    // a group may have no child of that name.
    if (!node) return;
    if (auto tw = create_tween())
        tw->tween_property(node, "scale", to_variant(Vector2{to, to}), seconds).trans(Trans::Linear).ease(Ease::Out);
}

void StreetMap::_on_MapArea_mouse_entered(TextureButton* button) {
    if (!button) return;
    scale_to(button, 1.07, 0.14);
    // The hover has two stages: the button swells to 1.07 in 0.14 s, then this second tween,
    // delayed by the same 0.14 s, settles it at 1.03 by 0.26 s. The tween is remembered so that
    // leaving the button can stop it.
    if (auto later = create_tween()) {
        later->tween_property(button, "scale", to_variant(Vector2{1.03, 1.03}), 0.12)
            .delay(0.14)
            .trans(Trans::Quart)
            .ease(Ease::Out);
        delayed_tween_ref = later;
    }
    for (const char* group : {"titles/", "pins/", "lock_pos/"}) scale_to(get_node(group + button->name()), 1.15, 0.15);
}

void StreetMap::_on_MapArea_mouse_exited(TextureButton* button) {
    if (!button) return;
    // The settling tween must be stopped before the button shrinks. If the pointer leaves after
    // 0.1 s, that tween has yet to start its move and would pull the button back to 1.03. The
    // reference is weak, so a tween that is already gone simply yields null.
    if (auto later = delayed_tween_ref.lock(); later && later->is_running()) later->kill();
    delayed_tween_ref.reset();
    scale_to(button, 1.0, 0.2);
    for (const char* group : {"titles/", "pins/", "lock_pos/"}) scale_to(get_node(group + button->name()), 1.0, 0.15);
}

void StreetMap::_on_MapArea_pressed(const std::string& key) {
    // Comes before the open check, so pressing a closed area saves as well.
    save();
    if (!map::is_open(unlocked_button, key)) return;
    Globals* g = globals_of(*this);
    if (!g) return;
    // Anything but a boolean true counts as not unlocked, and the tree then leads to its gate.
    const Variant& clone = g->game_data["clone_unlock"];
    const std::string path = map::area_scene(key, clone.is_bool() && clone.as_bool());
    // A place not built into this copy of the game stays shut rather than
    // leaving the player on an empty screen.
    if (path.empty() || !tree() || !tree()->scenes().exists(path)) {
        log_error("street map: " + key + " leads to " + path + ", which this game does not have");
        return;
    }
    g->change_scene(path);
}

void StreetMap::_on_menu_pressed() {
    save();
    if (Globals* g = globals_of(*this)) g->change_scene(world::path_menu);
}

void StreetMap::process(double delta) {
    PlayScene::process(delta);
    // Keeps the "Zoom" node on the pointer, frame by frame.
    if (auto* zoom = get_node_as<CanvasItem>("Zoom")) zoom->set_position(rudoz::input().mouse_position());
}

void StreetMap::save() {
    if (Save* s = Save::of(*this)) s->update_save();
}

}  // namespace rudoz
