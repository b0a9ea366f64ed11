#pragma once
// A development scene for looking at the menus' panels without clicking to
// them: it opens the panel named by `open` ("settings", "popup", "pause",
// "languages") once its children are ready.
#include <string>

#include "engine/canvas_item.hpp"

namespace rudoz {

class MenuShowcase : public Node2D {
    RUDOZ_NODE(MenuShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<MenuShowcase>& t);
    std::string open;

protected:
    void ready() override;
};

}  // namespace rudoz
