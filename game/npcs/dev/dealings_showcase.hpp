#pragma once
// Development scenes of the NPCs' dealings, for looking at them alone and for
// screenshots (`rudoz --scene dev/gatekeeper --data-dir /tmp/d --frames 200
// --screenshot gate.png`).
//
// DealingsShowcase sets up a running game and opens the gatekeeper or the
// gift-giver; its root name picks the state: "gatekeeper" (a food wish),
// "gatekeeper_talk" (his wish asked, with the choices), "gift_giver" (day 5,
// a gift waiting), "gift_giver_talk" (his first talk naming it), "trade_pay"
// (the young boy's pay laid out on the trade panel), "cup_open" (the blind
// man's cup open) and "encounter_trade" (the old woman's pay in her encounter).
//
// TradeStage is a small encounter of its own for the trade panel and the
// blind man's cup: the NPC named by its root ("trade_youngboy",
// "trade_oldwoman", "trade_pregnant", "cup_crippled"), the girl, the panel
// "Panel" and the cup "Wallet". Its button "Give" gives a food (the thanks
// play, then the trade comes out) and "Cup" opens the cup.
#include <string>

#include "engine/canvas_item.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class CupPanel;
class TradePanel;

class DealingsShowcase : public Node2D {
    RUDOZ_NODE(DealingsShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<DealingsShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

class TradeStage : public PlayScene {
    RUDOZ_NODE(TradeStage, PlayScene)
public:
    static void bind_type(TypeBuilder<TradeStage>& t);
    using PlayScene::PlayScene;

    static constexpr const char* NPC_HOLDER = "Character/Body2/Character/hover";
    static constexpr const char* GIFT = "barbecue";

    // The NPC of the stage, from the root's name.
    std::string npc() const;
    TradePanel* trade_panel() const;
    CupPanel* cup() const;

    void _on_Give_pressed();
    void _on_Cup_pressed();

    std::vector<BodyHolder> body_holders() const override {
        return {{"Character/Body/Character", FRONT_FOLDER, true}};
    }
    std::string location_key() const override { return {}; }
    void on_dialogue_finished(const Variant& outcome) override;

protected:
    void ready() override;
};

}  // namespace rudoz
