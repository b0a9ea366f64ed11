#pragma once
// The blind man's cup in his encounter scene: the player looks into it (his
// cup button), sees `crippled_money` as coins, and may rob it once a day or
// hide it again. Robbing records the theft (his `npc_unavailable` entry true,
// `crippled_money` 0) before the save is written, so quitting and continuing
// cannot rob him twice in a day.
//
// Scene "game/npcs/cup_panel", hosted as the child "Wallet" of the blind man's
// scene; its nodes: Anim ("show": open, and backwards: closed), Coins (where
// the coins lie), steal and hide (buttons) and End (where robbed coins fly).
// The host's cup button calls `open_cup()`; while `coins_pending()` the host
// ignores released foods. The notice after a theft uses the host's
// "action_box".
#include <cstdint>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class AnimationPlayer;
class BaseButton;

class CupPanel : public Node2D {
    RUDOZ_NODE(CupPanel, Node2D)
public:
    static void bind_type(TypeBuilder<CupPanel>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/npcs/cup_panel";
    static constexpr const char* ROBBED = "You already stolen from him today.";
    static constexpr double FLY = 0.4;
    static constexpr double PAUSE = 0.5;

    // The panel is open (flips at the end of each "show").
    bool showing = false;
    // The cup has been opened and not hidden.
    bool can_showing = false;
    // The coins shown and not taken (denomination -> count).
    Dictionary money;

    // The cup button: opens the cup with `crippled_money` in it, or tells that
    // it was robbed today.
    void open_cup();
    bool coins_pending() const { return !money.empty(); }
    // The coins lying in the cup now, by denomination.
    Dictionary coins_shown() const;

    void _on_hide_cup_pressed();
    void _on_steal_pressed();
    void _on_anim_animation_finished(const std::string& name);

protected:
    void ready() override;

private:
    void generate_money(int64_t denomination);
    void free_coins();
    void close_cup();
    void notice(const std::string& text);

    Node2D* coins_ = nullptr;
    Node2D* end_ = nullptr;
    BaseButton* steal_ = nullptr;
    AnimationPlayer* anim_ = nullptr;
};

}  // namespace rudoz
