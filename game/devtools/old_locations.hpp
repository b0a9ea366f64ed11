#pragma once
// Three location scenes of an earlier stage of the game, for places the side
// views serve today: the abandoned house ("game/locations/abandoned_house"),
// the everything tree ("game/locations/everything_tree") and the mysterious
// door ("game/locations/mysterious_door"). Nothing in the game leads to them.
// They follow the play-scene pattern with an older kind of eating: the girl
// eats from the carousel inventory, a food fills two older meters of 0 to 100
// (`OldLocation::hunger` and `thirst`, shared by the three) by its catalogue
// hunger and thirst, no digestion is queued and no food effect applies; her
// body is always the still back scene of her form. They answer only the HUD's
// `inventory`, and the developer panel's form refresh does nothing here.
//
// Nodes: HUD, action_box, dialogue_ui, inventoryv2, Character/Body/Character
// (with Anim "transform"), UI (the street button).
#include <cstdint>
#include <string>

#include "game/play/play_scene.hpp"

namespace rudoz {

class OldLocation : public PlayScene {
    RUDOZ_NODE(OldLocation, PlayScene)
public:
    static void bind_type(TypeBuilder<OldLocation>& t);
    using PlayScene::PlayScene;

    static constexpr int64_t METER_MAX = 100;
    // The older meters, one pair for the three scenes.
    static int64_t hunger;
    static int64_t thirst;

    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", BACK_FOLDER}}; }
    std::string arrow_group() const override { return "UI"; }
    void open_panel(bool give) override;
    std::string body_path(const std::string& folder, const std::string& form) const override;
    void take_active_item() override;

    // The street buttons: each scene has one.
    void _on_empty_pressed() { leave("game/locations/empty"); }
    void _on_dark_pressed() { leave("game/locations/dark"); }
    void _on_nightclub_pressed() { leave("game/locations/nightclub"); }

private:
    void leave(const std::string& path);
};

}  // namespace rudoz
