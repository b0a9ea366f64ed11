#pragma once
// The HUD `HUD` that every play scene carries: money, the stomach button (its
// picture follows the hunger meter in ten states), the stat bars and the
// disruption widget, the clock group with the fast-forward toggle, and the map
// buttons. It is also the game's five-second hunger clock: it counts the ticks
// the girl spends at zero hunger and fires her starvation steps, drains the
// five NPCs' hunger, plays the starvation death scene and hands over to the
// game-over screen; and it decides day or night for its host's scenery.
//
// It tells its host through five signals (`inventory`, `anorexia`,
// `time_update`, `gameover`, `npc_anorexia`), answered by the play-scene
// pattern (game/play/play_scene.hpp). Its counts live in the singletons
// (`anorexia_count` of Digest, the NPC stores of Transform), so a new scene's
// HUD picks up where the last one stopped, while its 5 s phase starts anew.
//
// Scene "game/hud"; nodes: HungerTimer, ClockTimer, nav/money/Label,
// inventory2 (stomach button), inventory (the cue, an animation player),
// HUD_anim ("hide", "show"), player_stats, disruption, Time, Time/clock,
// Time/fastforward, Map/map, Map/map2, nav/money/Open, showwallet, deathscene (TintPane,
// starvation_dehydration_ds, AmbEerie, TryAgain).
#include <cstdint>
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class Hud : public Control {
    RUDOZ_NODE(Hud, Control)
public:
    static void bind_type(TypeBuilder<Hud>& t);
    Hud();

    static constexpr const char* SCENE = "game/hud";
    static constexpr double HUNGER_WAIT = 5.0;
    static constexpr double FAST_FORWARD = 2.5;
    // Hunger ticks at zero that make one starvation step.
    static constexpr int64_t STARVING_TICKS = 5;
    // The "anorexia" route counter from which an empty inventory means death.
    static constexpr int DEATH_COUNTER = 21;
    static constexpr const char* STOMACH_PICTURE = "ui/stomach/stomach_";

    bool hud_visible = true;
    std::string day_cycle;
    bool fresh_load = true;
    int64_t coins_count = 0;

    Signal<> inventory;
    Signal<> anorexia;
    Signal<std::string, bool> time_update;
    Signal<> gameover;
    Signal<> npc_anorexia;

    void update_hud();
    static std::string format_number_with_commas(int64_t n);
    void count_wallet();
    void update_time();
    void check_anorexia_scene(bool force = false);
    void top_layer_ui(bool show);
    // The stomach picture index 0..9 for a meter and its maximum.
    static int stomach_index(int64_t hunger, int64_t max);
    // "day" from tick 0, "night" from 70 % of the day (tick 168 of 240).
    static std::string cycle_for(int64_t day_val);
    // The starvation ending's texts, as the game-over screen reads them.
    static Variant starvation_end_info();

    // The scene's handlers.
    void _on_HungerTimer_timeout();
    void _on_ClockTimer_timeout() { update_time(); }
    void _on_inventory2_pressed();
    void _on_map_pressed();
    // The money display opens the wallet view ("showwallet").
    void _on_money_pressed();
    void _on_map2_pressed();
    void _on_TryAgain_pressed();
    void _on_fastforward_toggled(bool on);
    void _on_starvation_dehydration_ds_animation_completed(int track, const std::string& name);
    // The consumption panel's `inventory` (whether it is now open); the
    // play-scene pattern connects it here.
    void _on_inventory_inventory(bool open);

    bool death_scene_running() const { return death_running_; }

protected:
    void ready() override;
    void process(double delta) override;
    void input(InputEvent& event) override;

private:
    void show_map_buttons(const std::string& host);
    bool death_running_ = false;
    bool left_ = false;
};

}  // namespace rudoz
