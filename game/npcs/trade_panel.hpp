#pragma once
// The trade panel of the three traders' encounter scenes (the young boy, the
// old woman and the husband): after a gift's thanks the panel comes out, the
// NPC's hand comes down with the pay, and the girl's hand takes it into the
// wallet when the player presses the receive button. The pay is the food's
// price times a rate that falls with every trade made with that NPC
// (model/npc_trades.hpp).
//
// Scene "game/npcs/trade_panel", hosted as the child "Panel" of the encounter
// scene; its nodes: AnimDeck ("show": out, and backwards: away), hands/hand
// (the NPC's hand), asterhand/hand (the girl's hand), recieve (the receive
// button) and wallet (where the coins lie).
//
// The host drives it with two calls and two questions:
//   arm(npc, record)    when the NPC accepts a gift: a trade is armed
//                       (`change`), so the host ignores talking and leaving
//   bring_out()         when the gift talk ends and `change && !showing`
//   busy()              a trade is armed or running: no talk, no leaving
//   coins_pending()     pay lies out and is not taken: released foods are ignored
// `withdrawn` is emitted once the panel has gone away again.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class AnimationPlayer;
class BaseButton;
class Coin;
class Sprite;

class TradePanel : public Node2D {
    RUDOZ_NODE(TradePanel, Node2D)
public:
    static void bind_type(TypeBuilder<TradePanel>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/npcs/trade_panel";
    static constexpr const char* HANDS = "npc/hands/";
    static constexpr const char* GIRL_HANDS = "npc/hands/sophia/";
    static constexpr double SLIDE = 1.0;  // seconds of a hand's slide
    static constexpr double PAUSE = 0.5;  // seconds a hand rests before going back
    static constexpr double FALL = 0.4;   // seconds of a coin's fall
    static constexpr double HAND_HEIGHT = 300;  // a hand picture's height when it cannot be read

    // A trade is armed or running.
    bool change = false;
    // The panel is out.
    bool showing = false;
    // The pay is laid out and the girl may take it.
    bool recieve = false;
    // The coins laid out and not yet taken (denomination -> count).
    Dictionary money;
    // The NPC and the gift the trade pays for.
    std::string npc;
    Variant active_item;

    Signal<> withdrawn;

    void arm(const std::string& npc_key, const Variant& record);
    void bring_out();
    bool busy() const { return change; }
    bool coins_pending() const { return !money.empty(); }

    // Computes the pay for the active gift and lays its coins out.
    void generate_trade();
    // Coins of 500 yen or less for an amount; also kept as `money`.
    Dictionary value_denom(int64_t amount);
    // One coin of the denomination into the coin area, falling into place.
    void generate_money(int64_t denomination);
    // `money` into the wallet; the coins fly up to the area and vanish.
    void collect_coins();

    // The hand pictures for the current forms.
    std::string npc_hand_picture() const;
    std::string girl_hand_picture() const;

    void _on_animation_player_animation_finished(const std::string& name);
    void _on_recieve_pressed();

protected:
    void ready() override;

private:
    void npc_hand_down();
    void npc_hand_up();
    void girl_hand_up();
    void girl_hand_down();
    // Slides a holder to a height; `then` runs when it arrives.
    void slide(Node2D* holder, double y, std::function<void()> then);
    // Hangs the picture in a holder above (from_top) or below its origin.
    double hang(Node2D* holder, const std::string& picture, bool from_top);
    void refresh_hud();

    Node2D* hands_ = nullptr;
    Node2D* asterhand_ = nullptr;
    Node2D* wallet_ = nullptr;
    BaseButton* recieve_button_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
    double hands_y_ = 0, asterhand_y_ = 0;
    double hand_drop_ = HAND_HEIGHT, girl_rise_ = HAND_HEIGHT;
};

}  // namespace rudoz
