#pragma once
// A developer helper for the screenshots of the side views and the encounters
// ("dev/npc_*"): a child of a place's scene that stages it: the hour (day or
// night), the day of the game, a few foods held and, in an encounter, a talk
// run up to its choices or a food given and its thanks run through (so a
// trader's pay comes out).
#include <string>

#include "engine/canvas_item.hpp"

namespace rudoz {

class NpcShowcase : public Node2D {
    RUDOZ_NODE(NpcShowcase, Node2D)
public:
    static void bind_type(TypeBuilder<NpcShowcase>& t);
    using Node2D::Node2D;

    std::string cycle = "day";  // "day" or "night"
    int64_t day = 1;
    bool talk = false;   // an encounter: talk up to the choices
    bool later = false;  // the first talk already held: the question
    bool gift = false;   // an encounter: a food given, its thanks run through

protected:
    void enter_tree() override;
    void process(double delta) override;

private:
    int frame_ = 0;
};

}  // namespace rudoz
