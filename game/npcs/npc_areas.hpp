#pragma once
// The side views beside the begging streets ("game/locations/npc_hovers/<place>")
// and the furthest street ("game/locations/furthest"): one script for every one
// of them, branching on the root's name (the place key). The girl stands with
// her back to the viewer among the figures of whoever is there today; hovering
// a figure's button outlines it and pressing it leads into the encounter, the
// machine or the special NPC's scene. A side view never writes the save.
//
// Scene nodes (besides the play-scene parts HUD, action_box, inventoryv2,
// consumption_system):
//   BG with AnimDeck ("day", "night", "day_trans", "night_trans")
//   hover            the buttons: an NPC or animal key, "coffeemachine",
//                    "manly", "entrance", "box"; a Node2D of texture buttons
//                    counts as one button named by the group
//   arrow            "left", "right" and their glows "leftglow", "rightglow"
//   Character/Player/pos (with Anim "transform") the girl's back figure
//   Character/Npc/Hover  the figures: pictures named by NPC or animal key,
//                    the starving man's animated sprite "starving", "raven"
//   Character/objects (optional, with its own AnimDeck)
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class BaseButton;
class Sprite;

class NpcAreas : public PlayScene {
    RUDOZ_NODE(NpcAreas, PlayScene)
public:
    static void bind_type(TypeBuilder<NpcAreas>& t);
    using PlayScene::PlayScene;

    static constexpr const char* PLAYER = "Character/Player/pos";
    static constexpr const char* HOVER = "Character/Npc/Hover";
    static constexpr const char* NPC_FOLDER = "assets/locations_bg/npc_hovers/";
    static constexpr const char* SPECIAL_FOLDER = "assets/npc/special_npc/";
    static constexpr const char* OUTLINE_SHADER = "assets/shaders/OutlineShader2";
    static constexpr int64_t MANLY_DAY = 5;

    // Places whose key, up to its first "_", shows NPC figures.
    static const std::vector<std::string>& npc_scene();
    // The animals' hover buttons.
    static const std::vector<std::string>& animal_scene();
    // Places that show the special NPCs (the gatekeeper, the gift-giver).
    static const std::vector<std::string>& special_npc_scene();
    // The scene a hover button leads to: the machine, the gift-giver, the
    // gatekeeper, or the encounter of an NPC or animal key. Empty for "box".
    static std::string hover_target(const std::string& button);
    // "entrance" outlines the gatekeeper, whose figure is "stefano".
    static bool has_different_hover_name(const std::string& button) { return button == "entrance"; }
    // The figure a button outlines.
    static std::string figure_of(const std::string& button) {
        return has_different_hover_name(button) ? "stefano" : button;
    }

    // --- The pattern's declarations ---
    std::vector<BodyHolder> body_holders() const override { return {{PLAYER, BACK_FOLDER, true}}; }
    std::vector<std::string> day_night_players() const override {
        return {"BG/AnimDeck", "Character/objects/AnimDeck"};
    }
    std::string arrow_group() const override { return "arrow"; }
    void on_action(const Variant& code, bool confirmed) override;

    std::string npc_form;

    // --- Handlers ---
    void _on_hover_pressed(const std::string& button);
    void _on_hover_entered(const std::string& button) { highlight(button, true); }
    void _on_hover_exited(const std::string& button) { highlight(button, false); }
    void _on_time_update(const std::string& cycle, bool fresh);

    // Builds one figure of the hover holder: an NPC's from its current form
    // (NPC_FOLDER), a special NPC's (SPECIAL_FOLDER).
    void update_form(Sprite* picture, const std::string& folder, const std::string& key);
    bool girl_shown() const;

protected:
    void ready() override;
    void process(double delta) override;

private:
    void connect_hovers();
    void connect_button(BaseButton* button, const std::string& name);
    void build_figures();
    void show_raven();
    void show_manly();
    void highlight(const std::string& button, bool on);
    void set_raven_picture(const std::string& cycle);
    std::string place_root() const;

    std::vector<NodeRef<CanvasItem>> shown_arrows_;
};

}  // namespace rudoz
