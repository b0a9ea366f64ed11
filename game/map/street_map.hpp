#pragma once
// The street map `game/map_scene` (root "map"): the hub between the places.
// Its eleven areas open as the girl first helps certain NPCs; an open area
// leads to its place, a closed one wears a lock. Opening it ends the first
// game. A play scene without a body: the HUD, the consumption panel and the
// confirm box sit under "UI", and eating here moves the routes and the form
// with no animation (the next scene that shows her shows the change).
//
// Nodes: map_area/<key> (texture buttons), pins/<key>, titles/<key>,
// lock_pos (the lock markers, made on creation), lock (the template, with
// PicBox/Label), active/<place key> (current-place markers), Zoom, menu,
// UI/HUD, UI/consumption_system, UI/action_box.
#include <memory>
#include <string>
#include <vector>

#include "game/play/play_scene.hpp"

namespace rudoz {

class Tween;
class TextureButton;

class StreetMap : public PlayScene {
    RUDOZ_NODE(StreetMap, PlayScene)
public:
    static void bind_type(TypeBuilder<StreetMap>& t);
    using PlayScene::PlayScene;

    // The open area keys, computed anew at every visit.
    std::vector<std::string> unlocked_button;
    // The areas whose buttons grow under the pointer: all of them.
    std::vector<std::string> scalable_button;
    std::weak_ptr<Tween> delayed_tween_ref;

    void _on_MapArea_pressed(const std::string& key);
    void _on_MapArea_mouse_entered(TextureButton* button);
    void _on_MapArea_mouse_exited(TextureButton* button);
    void _on_menu_pressed();

    // Pins and titles of open areas show; locks show on the closed ones.
    void update_locks();
    // Every child shrinks to nothing, then they pop in one after another.
    void pop_in(Node* group);

    std::string location_key() const override { return {}; }  // the map keeps the place visited last
    std::vector<std::string> gameover_hides() const override { return {"UI/consumption_system"}; }

protected:
    void ready() override;
    void process(double delta) override;

private:
    void save();
    void scale_to(Node* node, double to, double seconds);
};

}  // namespace rudoz
