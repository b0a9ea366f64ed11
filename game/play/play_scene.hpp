#pragma once
// PlayScene: the one pattern every place the girl can stand in is built on
// (the vending machine, the streets, the side views, the NPC scenes, the
// apartment, the machines, the map). A place's script derives from it, says
// what it holds by overriding the declarations below, and adds only its own
// actions; the HUD, the eating step, the girl's body, day and night and the
// arrows then work the same everywhere.
//
// What a scene file provides (fixed child names of the scene root; the map
// holds the first three under "UI"):
//   "HUD"                 instance of "game/hud"; connect its signals
//                         inventory    -> _on_hud_inventory (or _on_inventory_button_pressed)
//                         anorexia     -> _on_hud_anorexia (or _on_hud_anorexiaupdate)
//                         gameover     -> _on_hud_gameover
//                         time_update  -> _on_hud_time_update
//   "consumption_system"  instance of "game/widgets/consumption_system"; its
//                         release, update and discard reach the handlers below
//                         and its `inventory` the HUD's _on_inventory_inventory,
//                         all connected on creation (connect none in the file)
//   "action_box"          instance of "game/widgets/action_box"; its `done` is
//                         connected to _action_done on creation (no connection needed)
//   "dialogue_ui"         the dialogue box; connect finished -> _on_dialogue_ui_finished
//   "inventoryv2"         the carousel; its `action` is connected to _action_done on
//                         creation; connect item_release -> _on_inventoryv_2_item_release
//   body holders          a node per body (e.g. "Character/Body/Character") with an
//                         AnimationPlayer "Anim" holding "transform" (and, optionally,
//                         "transform_end", played on the new body); connect
//                         Anim.animation_finished -> _on_anim_animation_finished
//   arrows                buttons "left"/"right" (and glows "leftglow"/"rightglow") under
//                         the arrow group; connected on creation
//
// `_action_done(code, confirmed)` is the one entry for every answer of the
// confirm box and the carousel: code "item" with true is the eating step
// (refresh the HUD, `food_consumed` outside developer mode, the route step and,
// when the form changed, "transform"); any other code goes to `on_action`.
//
// A minimal place:
//   class Kiosk : public PlayScene {
//       RUDOZ_NODE(Kiosk, PlayScene)
//       std::vector<BodyHolder> body_holders() const override {
//           return {{"Character/Body/Character", FRONT_FOLDER}};
//       }
//       std::vector<std::string> day_night_players() const override { return {"BG/bganim"}; }
//       std::string arrow_group() const override { return "UI"; }
//       bool saves_after_move() const override { return true; }
//       void on_action(const Variant& code, bool ok) override { ... }
//   };
// (register it with node_types().add<Kiosk>() and name it as the "script" of
// the scene file; the handlers below are inherited by name.)
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Hud;
class AnimationPlayer;
class ConsumptionSystem;
class ItemCell;

class PlayScene : public Node2D {
    RUDOZ_NODE(PlayScene, Node2D)
public:
    static void bind_type(TypeBuilder<PlayScene>& t);
    using Node2D::Node2D;

    static constexpr const char* FRONT_FOLDER = "game/character/front/";
    static constexpr const char* BACK_FOLDER = "game/character/back/";
    static constexpr const char* LEVEL_FOLDER = "game/character/level/";
    // The animated-scene view that goes with a still-scene folder.
    static std::string view_for(const std::string& folder);

    struct BodyHolder {
        std::string path;    // the holder node, relative to the scene root
        std::string folder;  // FRONT_FOLDER, BACK_FOLDER or LEVEL_FOLDER
        // Set every animated sprite of a new body to "default".
        bool play_default = false;
    };

    // --- What a place declares (all optional) ---
    virtual std::vector<BodyHolder> body_holders() const { return {}; }
    // Animation players that play "day"/"night" (and "day_trans"/"night_trans").
    virtual std::vector<std::string> day_night_players() const { return {}; }
    // The node holding the "left"/"right" arrows; empty for none.
    virtual std::string arrow_group() const { return {}; }
    // The place's [left, right] neighbours (null for no arrow): by default its
    // row of `area_connections`; anything but a pair leaves the arrows as the
    // scene shows them, leading nowhere.
    virtual Variant arrow_neighbours() const;
    // The scene a neighbour key leads to: by default its `scene_paths` entry.
    virtual std::string neighbour_path(const std::string& key) const;
    // Whether walking by an arrow writes the save (after the scene change).
    virtual bool saves_after_move() const { return false; }
    // Nodes hidden when the HUD's death scene starts.
    virtual std::vector<std::string> gameover_hides() const { return {"consumption_system", "dialogue_ui"}; }
    // Whether creation recomputes the form before building the bodies.
    virtual bool recompute_form_on_create() const { return false; }
    // The place key written to `curr_loc` of Globals; empty leaves it as it was.
    // By default the root name when it is a street or a place on one.
    virtual std::string location_key() const;
    // The scene's own answers.
    virtual void on_action(const Variant& code, bool confirmed) { (void)code, (void)confirmed; }
    virtual void on_dialogue_finished(const Variant& outcome) { (void)outcome; }
    // What follows the eating step (the machine's tutorial step, ...).
    virtual void after_eating(const std::string& code) { (void)code; }
    // Opens the consumption panel: eating (give false) or giving.
    virtual void open_panel(bool give);
    // The panel released a food: by default the eating step. Scenes that take
    // gifts (give mode) answer here.
    virtual void on_release(const Variant& record);
    // The body scene a holder of `folder` shows for `form`: by default the
    // animated scene when the catalogue names one, else the still scene.
    virtual std::string body_path(const std::string& folder, const std::string& form) const;

    // --- Members of the pattern ---
    Variant active_item_data;
    std::string curr_form;
    std::string curr_scene;

    // --- The shared handlers ---
    void _action_done(const Variant& code, bool confirmed);
    void _on_consumption_system_release(const Variant& record);
    void _on_consumption_system_update();
    void _on_consumption_system_discard(ItemCell* item);
    void _on_inventoryv_2_item_release(const Variant& record) { active_item_data = record; }
    void _on_hud_inventory() { open_panel(false); }
    void _on_inventory_button_pressed() { open_panel(false); }
    void _on_hud_anorexia() { check_transformation("anorexia"); }
    void _on_hud_anorexiaupdate() { check_transformation("anorexia"); }
    void _on_hud_gameover();
    void _on_hud_time_update(const std::string& cycle, bool fresh);
    void _on_anim_animation_finished(const std::string& name);
    void _on_transform_animation_finished(const std::string& name) { _on_anim_animation_finished(name); }
    void _on_dialogue_ui_finished(const Variant& outcome);
    void _on_movearea_pressed(const std::string& side);
    void _on_mousearrow_entered(const std::string& side) { set_glow(side, true); }
    void _on_mousearrow_exited(const std::string& side) { set_glow(side, false); }

    // Rebuilds one body from the current form.
    void update_form(Node* holder, const std::string& folder, bool play_default = false);
    // Recomputes the form and rebuilds every body.
    virtual void form_update();
    // Plays "transform" on every holder; its end rebuilds them.
    virtual void __force_form_update();
    // One food (an item code) or starvation step ("anorexia") on the girl's
    // routes; "transform" plays when her form changed.
    void check_transformation(const std::string& food);
    // The eating step for the active item.
    void eat_active_item();
    // What a confirmed "item" does with the active item: by default the eating
    // step; the encounters give it to the NPC or the animal instead.
    virtual void take_active_item() { eat_active_item(); }

    Hud* hud() const;
    ConsumptionSystem* panel() const;
    // The "Anim" players of the body holders.
    std::vector<AnimationPlayer*> transform_players() const;

protected:
    void ready() override;
    // Rebuilds the bodies after "transform"; by default every holder.
    virtual void rebuild_bodies();
    // The body scene at `path`; when there is none, a log line and the labelled
    // placeholder picture "missing_body" in its place.
    std::unique_ptr<Node> body_or_placeholder(const std::string& path) const;
    // Shows the content tables' prompt `prompt_key` in the scene's "action_box",
    // answered under `code`: a notice to confirm when `single`, else a question
    // of "Yes" or "No".
    void prompt_notice(const char* code, const char* prompt_key, bool single = true);

private:
    void connect_answers();
    void connect_arrows();
    void set_glow(const std::string& side, bool on);
};

// Empties a body holder: its drawn children leave the screen at once and are
// freed at the frame's safe point, so a new body takes their place this frame.
// With `keep_undrawn`, a child that draws nothing (the holder's "Anim") stays.
void clear_holder(Node& holder, bool keep_undrawn = false);

}  // namespace rudoz
