#pragma once
// The coin-catching street prototype "game/newlevel_scene": coins fall from
// fixed drop points and the player catches them with a cup dragged by the mouse
// ("game/newcup"); two passers-by cross. It stands apart from the game: a
// caught coin is printed and removed, nothing reaches the wallet or the save.
//
// Street nodes: walkers (passer-by templates), BG/Walkers and BG/Walkers2 (the
// lanes), WalkerLeft, WalkerRight, WalkerLeft2, WalkerRight2 (their ends),
// BG/coins (the drop points), Timer (one coin per tick) and the cups (its
// children of the cup's kind), whose `pressed` and `released` reach the street.
// Cup nodes: Button (pressed and released), Area (what a coin falls into).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"

namespace rudoz {

class Area2D;
class Coin;

class NewCup : public Node2D {
    RUDOZ_NODE(NewCup, Node2D)
public:
    static void bind_type(TypeBuilder<NewCup>& t);
    using Node2D::Node2D;

    Signal<NewCup*> pressed;
    Signal<NewCup*> released;
    // The coins caught, in order (their amounts).
    std::vector<int64_t> caught;

    void _on_button_button_down() { pressed.emit(this); }
    void _on_button_button_up() { released.emit(this); }
    void _on_area_entered(Area2D* area);

protected:
    void ready() override;
};

class CoinStreet : public Node2D {
    RUDOZ_NODE(CoinStreet, Node2D)
public:
    static void bind_type(TypeBuilder<CoinStreet>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/newlevel_scene";
    static constexpr double FALL_SECONDS = 1.5;
    static constexpr double FALL_PIXELS = 700;
    static constexpr double WALK_SECONDS = 3.0;
    static constexpr double BELOW_POINTER = 30;

    // The ten denominations that fall (no 13).
    static const std::vector<int64_t>& coinlist();

    NewCup* active_cup = nullptr;

    void _on_newcup_pressed(NewCup* cup) { active_cup = cup; }
    void _on_newcup_released(NewCup*) { active_cup = nullptr; }
    Coin* create_coin(int64_t denomination, Node* drop_point, double duration = FALL_SECONDS,
                      double fall = FALL_PIXELS);
    void create_walker();
    void _on_timer_timeout();

protected:
    void ready() override;
    void process(double delta) override;

private:
    Rng rng_;
};

}  // namespace rudoz
