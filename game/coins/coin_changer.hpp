#pragma once
// The raven's coin change, `game/locations/npc_scenes/raven` (root "raven"):
// beside the coffee machine a raven takes small coins for one large coin of
// 1,000, 5,000, 10,000 or 50,000 yen, flies off with them and pays the large
// coin from the next day on. The order waits in the game record's
// "pending_change" (raven_change.hpp); while it is not yet due the raven is
// away. The raven also eats two foods a day, given through the consumption
// panel in give mode. The girl is not shown here; the scene writes no save.
//
// Nodes (besides the play-scene parts HUD, consumption_system, action_box,
// dialogue_ui and inventoryv2): BG (Day, Night, AnimDeck), raven (the button,
// with its Outline), change/Panel (wallet, the coin area; Claim; Anim "show"),
// flyingscene (raven_flying_s1, raven_flying_s2, Fade, Anim "fade-in" and
// "fade-out"), RavenClip, hovers (left, leftglow), Character/Body/Character.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/variant.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class DialogueUi;

class CoinChanger : public PlayScene {
    RUDOZ_NODE(CoinChanger, PlayScene)
public:
    static void bind_type(TypeBuilder<CoinChanger>& t);
    using PlayScene::PlayScene;

    static constexpr const char* SCENE = "game/locations/npc_scenes/raven";
    static constexpr const char* SIDE_VIEW = "game/locations/npc_hovers/coffeemachine";
    static constexpr int64_t FOODS_A_DAY = 2;

    // The coins lying in the change panel.
    Dictionary trade_wallet;
    bool dialogue_active = false;
    bool pending = false;          // the change panel is out
    bool choice_selected = false;  // the follow-up lines have played
    bool raven_played = false;     // the raven has flown

    void _on_raven_pressed();
    void _on_raven_mouse_entered() { set_outline(true); }
    void _on_raven_mouse_exited() { set_outline(false); }
    void _on_claim_pressed();
    void _on_left_pressed();
    void _on_left_mouse_entered() { set_left_glow(true); }
    void _on_left_mouse_exited() { set_left_glow(false); }
    void _on_flyingscene_animation_finished(const std::string& name);

    // Lays the due amount out in the change panel.
    void claim_change(int64_t amount);
    void start_fly_away();
    bool raven_shown() const;

    // The play-scene pattern, as this place has it.
    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", BACK_FOLDER}}; }
    std::vector<std::string> day_night_players() const override { return {"BG/AnimDeck"}; }
    std::vector<std::string> gameover_hides() const override { return {}; }
    std::string location_key() const override { return {}; }
    void on_dialogue_finished(const Variant& outcome) override;
    void open_panel(bool give) override;
    void on_release(const Variant& record) override;
    void take_active_item() override { feed(false); }

protected:
    void ready() override;

private:
    void talk(const char* key, bool with_choices = false);
    // The raven eats the active item; `from_panel` lets the panel keep a
    // refused food.
    void feed(bool from_panel);
    void go_back();
    void set_outline(bool on);
    void set_left_glow(bool on);
    void flight_done(int stage);
    DialogueUi* box() const;

    Variant table_;  // the talk table "coin_changer" of the language
};

}  // namespace rudoz
