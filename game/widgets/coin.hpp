#pragma once
// Coins on screen. The draggable coin `coin_base` is the root of each scene
// "game/yens/<denomination>": a picture "PicBox", a hit area "Control" (what
// touches a slot), a button as its third child (the panels rename it to the
// denomination and read the value back from that name) and "Anim" with "idle"
// (played on creation) and "flip_h". Display coins ("game/yens2/<d>") are a
// picture only; the tray coin "game/yens/coin" serves every denomination.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/math.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class SceneTree;

class Coin : public Node2D {
    RUDOZ_NODE(Coin, Node2D)
public:
    static void bind_type(TypeBuilder<Coin>& t);
    using Node2D::Node2D;

    static constexpr const char* SHADER = "game/coin_shader";

    int64_t amount = 0;
    // The material of "PicBox" once `duplicate_shader` gave it one.
    std::string material;

    void activate();  // plays "flip_h"
    void idle();      // plays "idle"
    void duplicate_shader();

    // The third child, the coin's button; null when the scene has none.
    BaseButton* button() const;
    // The denomination the button's name holds; 0 when it holds none.
    int64_t value() const;
    // The hit area "Control" in canvas coordinates (empty without one).
    Rect2 hit_rect() const;

protected:
    void ready() override;
};

// The canvas rectangle a control covers (its size under its global transform).
Rect2 canvas_rect(const Control& c);

// The scene paths of the three kinds of coin.
std::string coin_scene(int64_t denomination);          // "game/yens/<d>"
std::string display_coin_scene(int64_t denomination);  // "game/yens2/<d>"
inline constexpr const char* TRAY_COIN_SCENE = "game/yens/coin";
// The picture of a denomination, which every kind of coin shows.
std::string coin_picture(int64_t denomination);

// A new draggable coin of the denomination, its button renamed to it; null
// with the error line "<d> is not a valid amount" when there is no such coin.
std::unique_ptr<Coin> make_coin(SceneTree& tree, int64_t denomination);
// A new display coin, or null with the same error line.
std::unique_ptr<Node> make_display_coin(SceneTree& tree, int64_t denomination);

}  // namespace rudoz
