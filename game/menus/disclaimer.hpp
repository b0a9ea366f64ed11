#pragma once
// The small disclaimer screen `game/disclaimer`: a notice that fades in, and
// one Continue button that goes to the main menu once the fade has ended (a
// press during it does nothing). No scene of the game leads here.
#include "engine/canvas_item.hpp"

namespace rudoz {

class Disclaimer : public Node2D {
    RUDOZ_NODE(Disclaimer, Node2D)
public:
    static void bind_type(TypeBuilder<Disclaimer>& t);
    using Node2D::Node2D;
    static constexpr const char* SCENE = "game/disclaimer";
    void _on_Continue_pressed();

protected:
    void ready() override;
};

}  // namespace rudoz
