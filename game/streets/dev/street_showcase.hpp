#pragma once
// A developer helper for the begging streets' screenshots ("dev/street_*"): a
// child of a street scene that stages it: the hour (day or night), passers-by
// already on their way, a remark, a few coins in the cup and, when asked, a
// police warning on the confirm box, or the cup view open with the pointer held
// at a point (where its backdrop's parallax reaches farthest, at a corner).
#include <string>

#include "engine/canvas_item.hpp"

namespace rudoz {

class StreetShowcase : public Node2D {
    RUDOZ_NODE(StreetShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<StreetShowcase>& t);
    using Node2D::Node2D;

    std::string cycle = "day";  // "day" or "night"
    bool warning = false;
    bool cup = false;           // opens the cup view
    bool hold_pointer = false;  // keeps the pointer at `pointer`
    Vector2 pointer;

protected:
    void enter_tree() override;
    void process(double delta) override;

private:
    int frame_ = 0;
};

}  // namespace rudoz
