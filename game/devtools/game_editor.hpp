#pragma once
// The developer panel `game_editor`: a child of the day overlay `daytransition`
// under Progression, so it lives for the whole run above every scene. Its
// controls write straight into the singletons of a running game: the girl's and
// the NPCs' route counters, disruption, the day clock, the meters, the wallet,
// the inventory and the map unlocks; and it refreshes the scene's forms,
// reloads the scene, pauses the game, writes the save and opens the upgrade
// popup. Its status refreshes every 0.5 s for the whole run, open or not. Its
// texts are the developers' own, English only.
//
// It opens by the action "savedit" (unless `gameeditor_disabled`) and by
// `show_auto` from the pause menu (unless disabled, or always in a store build).
// It keeps working while the tree is paused, so that Unpause and Hide can undo
// its own Pause.
//
// Scene "game/game_editor"; nodes under the body "Panel": FORMS, FOODS, NPC,
// COINS (option lists), form, npc, form2, day, disruption, money (labels),
// FormLevel, FoodLevel (bars), Pause and the other buttons, each connected to
// the handler named after it.
#include <memory>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class Model;
class Progression;
class Tween;

class GameEditor : public Control {
    RUDOZ_NODE(GameEditor, Control)
public:
    static void bind_type(TypeBuilder<GameEditor>& t);
    GameEditor();

    static constexpr const char* SCENE = "game/game_editor";
    static constexpr const char* PLAYER = "player";
    static constexpr double REFRESH_SECONDS = 0.5;
    static constexpr double SLIDE_SECONDS = 0.3;
    // Bars and step sizes are held to this range.
    static constexpr int64_t BAR_LIMIT = 999999;

    // The panel of the tree's day overlay; nullptr (logged) when the overlay
    // has none.
    static GameEditor* of(Progression& progression);

    bool showing = false;
    Vector2 FINAL_POS;
    Vector2 INIT_POS;

    void show_panel(bool show);
    void show_auto();
    void update_panel();
    void update_foods();
    void update_ui();
    int64_t count_wallet() const;

    // The controls.
    void _on_forms_item_selected(int index);
    void _on_npc_item_selected(int index);
    void _on_add_food_pressed();
    void _on_nextform_pressed();
    void _on_reset_form_pressed();
    void _on_add_disrupt_pressed();
    void _on_minus_disrupt_pressed();
    void _on_reset_disrupt_pressed();
    void _on_add_day_pressed();
    void _on_add_day_2_pressed();
    void _on_minus_day_pressed();
    void _on_reset_day_pressed();
    void _on_add_hunger_pressed();
    void _on_minus_hunger_pressed();
    void _on_max_hunger_pressed();
    void _on_zero_hunger_pressed();
    void _on_add_thirst_pressed();
    void _on_minus_thirst_pressed();
    void _on_max_thirst_pressed();
    void _on_zero_thirst_pressed();
    void _on_add_coin_pressed();
    void _on_del_coin_pressed();
    void _on_add_inventory_pressed();
    void _on_unlock_map_pressed();
    void _on_refresh_forms_pressed();
    void _on_hard_refresh_pressed();
    void _on_pause_pressed();
    void _on_save_pressed();
    void _on_upgrade_pressed();
    void _on_hide_pressed();

    // What the lists show now ("" when a list is empty).
    std::string selected_route() const;
    std::string selected_character() const;
    std::string selected_food() const;
    std::string selected_coin() const;

    // The step of Next form for the selected character: the next form's
    // threshold less the current one on the top route, within 0..BAR_LIMIT.
    int64_t next_form_step();

    // The panel's body "Panel", in the tree only while the panel is open.
    CanvasItem* body() const { return body_; }
    template <class T>
    T* part(const std::string& name) const {
        return body_ ? body_->get_node_as<T>(name) : nullptr;
    }

protected:
    void ready() override;
    void input(InputEvent& event) override;

private:
    Model* model() const;
    // One feeding of the selected character (Add food).
    void feed_once();
    // Applies a change to the wallet's count of the selected coin.
    void change_coin(int delta);
    // Redraws the status and the current scene's HUD after a control.
    void changed();
    void set_pause_text();
    struct Bars {
        int64_t counter = 0, total = 0, current = 0, next = 0;
    };
    Bars read_bars();
    void park();
    void unpark();
    std::shared_ptr<Tween> slide_;
    CanvasItem* body_ = nullptr;
    std::unique_ptr<Node> parked_;
};

}  // namespace rudoz
