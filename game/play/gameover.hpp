#pragma once
// The game-over screen `gameover`: a capture by the police of the streets or
// the starvation death. It shows the ending (the tier's capture texts of
// GAMEOVER, or the custom `end_info` the scene before set) with a siren; its
// one button, Continue, applies the ending's penalty to the running game and
// sends the girl back to the vending machine. `gameover` of Globals is true
// for exactly the screen's life, so the day clock stands still meanwhile.
//
// Scene "game/gameover"; nodes: Control/Title, Control/Sub, Control/Desc,
// Control/Anim ("intro"), Control/Continue, AnimDeck ("intro", "outro"),
// SirenSfx, and Backdrop (a picture per ending: "ui/gameover/<tier>" or
// "ui/gameover/starve").
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Model;

class GameOver : public Node2D {
    RUDOZ_NODE(GameOver, Node2D)
public:
    static void bind_type(TypeBuilder<GameOver>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/gameover";
    static constexpr int64_t STARVE_DAYS_LOST = 5;
    static constexpr int64_t CAPTURE_DAYS_LOST = 2;
    static constexpr double CAPTURE_DISRUPTION = -200.0;

    // null for a capture, "starve" for the starvation death.
    Variant newtype;
    // The ending shown: "tier1".."tier6" or the custom type.
    std::string ending;

    // The penalty of an ending on the running game (Continue without the
    // animation and the scene change).
    static void apply_penalty(Model& model, const Variant& newtype);

    void _on_Continue_pressed();
    void _on_AnimDeck_animation_finished(const std::string& name);
    bool continued() const { return continued_; }

protected:
    void ready() override;

private:
    void show_texts(const Variant& texts);
    bool continued_ = false;
};

}  // namespace rudoz
