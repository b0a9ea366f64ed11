#pragma once
// The developer scene "dev/game_editor": the play frame with the developer
// panel open over it, a route and a character picked, for screenshots.
#include "engine/canvas_item.hpp"

namespace rudoz {

class EditorShowcase : public Node2D {
    RUDOZ_NODE(EditorShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<EditorShowcase>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

}  // namespace rudoz
