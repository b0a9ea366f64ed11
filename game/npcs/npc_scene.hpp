#pragma once
// The encounters ("game/locations/npc_scenes/<key>"): one script for the five
// NPCs with forms and hunger ("youngboy", "oldwoman", "pregnant", "starving",
// "crippled"), Eve ("eve") and the animals ("dog", "cat", "rat", "pigeon"). The
// root's name is the key, and the key alone decides what the scene offers: a
// talk (the first one, later the question with its choices), a gift that feeds
// the NPC and moves its form (the first gift opens its areas of the map and
// plays its tip), an animal's two foods a day, and everywhere the girl's own
// eating. The traders' pay and the blind man's cup are the coins side of this
// scene (its members `change`, `showing`, `recieve`, `can_showing`, `money`),
// kept by the trade panel "Panel" (game/npcs/trade_panel.hpp) and the cup
// "Wallet" (game/npcs/cup_panel.hpp) and read back from them.
//
// Scene nodes besides the play-scene parts (HUD, action_box, dialogue_ui,
// consumption_system, inventoryv2):
//   Character/Body/Character           the girl's holder, Anim "transform"
//   Character/Body2/Character/hover    the NPC's holder, Anim "transform"
//   trade                              the button over the NPC or animal (talk)
//   return, glow                       leave, its hover glow
//   Name                               label: the key with a capital
//   BG/AnimDeck, BG/objects/AnimDeck   day and night (the second optional)
//   Panel                              the traders' trade panel
//   Wallet, cup                        the blind man's cup, the button that opens it
// Connect: trade pressed/mouse_entered/mouse_exited -> _on_trade_*,
// return pressed/mouse_entered/mouse_exited -> _on_return_*, dialogue_ui
// finished -> _on_dialogue_ui_finished, both Anim animation_finished ->
// _on_transform_animation_finished, HUD inventory/anorexia/npc_anorexia/
// gameover/time_update -> _on_hud_*, inventoryv2 item_release, cup pressed ->
// _on_cup_pressed.
#include <string>

#include "game/play/play_scene.hpp"

namespace rudoz {

class CupPanel;
class DialogueUi;
class TextTables;
class TradePanel;

class NpcScene : public PlayScene {
    RUDOZ_NODE(NpcScene, PlayScene)
public:
    static void bind_type(TypeBuilder<NpcScene>& t);
    using PlayScene::PlayScene;

    static constexpr const char* GIRL = "Character/Body/Character";
    static constexpr const char* NPC_HOLDER = "Character/Body2/Character/hover";
    static constexpr int64_t ANIMAL_MEALS = 2;

    // NPC key -> the tag name over the dialogue box.
    static const Dictionary& npc_names();
    // Animal key -> the side view it returns to.
    static const Dictionary& animals();
    // The five keys with forms and hunger.
    static bool has_form(const std::string& key);
    static bool is_trader(const std::string& key);
    // The side view the return button leads to.
    static std::string return_target(const std::string& key);
    // The tag name of a key: its row of `npc_names`, else the key with a capital.
    static std::string tag_of(const std::string& key);

    // --- The pattern's declarations ---
    std::vector<BodyHolder> body_holders() const override { return {{GIRL, FRONT_FOLDER, true}}; }
    std::vector<std::string> day_night_players() const override { return {"BG/AnimDeck", "BG/objects/AnimDeck"}; }
    std::vector<std::string> gameover_hides() const override {
        return {"Wallet", "consumption_system", "dialogue_ui"};
    }
    void on_dialogue_finished(const Variant& outcome) override;
    void take_active_item() override;
    void form_update() override;

    // --- Scene state ---
    bool change = false;  // a trade is armed or running: no talking, no leaving
    bool showing = false;
    bool recieve = false;
    bool can_showing = false;
    Dictionary money;  // coins laid out and not yet taken (denomination -> count)
    bool player_consumption = false;
    bool npc_mode = false;
    std::string npc_form = "healthy0";

    bool is_animal() const { return animals().has(Key(name())); }
    bool is_eve() const { return name() == "eve"; }

    // --- Handlers ---
    void _on_trade_pressed();
    void _on_trade_mouse_entered() { outline_npc(3.0); }
    void _on_trade_mouse_exited() { outline_npc(0.0); }
    void _on_return_pressed();
    void _on_return_mouse_entered() { set_glow(true); }
    void _on_return_mouse_exited() { set_glow(false); }
    void _on_hud_inventory();
    void _on_hud_anorexia();
    void _on_hud_npc_anorexia();
    void _on_transform_animation_finished(const std::string& anim);
    void _on_cup_pressed();

    TradePanel* trade_panel() const;
    CupPanel* cup() const;

    // The NPC's body from its current form.
    void draw_npc_body();
    // The form steps: the NPC's (npc_mode) or the girl's, for an item code or
    // the route key "anorexia".
    void check_transformation(const std::string& food);
    void __force_form_update() override;

    // The end of a trader's gift talk brings out the trade panel; a scene
    // without one lets the trade go and stays idle.
    virtual void show_trade_panel();
    // The coins side's state, as the trade panel and the cup hold it.
    void sync_coins();

protected:
    void ready() override;
    void process(double delta) override;

private:
    const TextTables& texts() const;
    DialogueUi* dialogue() const;
    void talk(const Variant& lines, const Variant& outcome, const Dictionary& choices = {});
    void give_to_npc();
    void feed_animal();
    void notice(const std::string& text);
    void refuse();
    bool npc_available() const;
    void outline_npc(double width);
    void set_glow(bool on);
    Variant& first_dialogue_list();
    bool in_first_dialogue(const std::string& key);
};

}  // namespace rudoz
