#pragma once
// The parts of a panel that wait off screen and slide into place when it
// opens (the consumption panel's, the food storage's): for each part the place
// the scene lays it out at, where it shows, and the place it waits at.
#include <vector>

#include "engine/easing.hpp"
#include "engine/math.hpp"

namespace rudoz {

class Control;
class Node;

class ParkedParts {
public:
    // Sends `part` `away` from where the scene laid it out, to wait there; a
    // missing part is passed over.
    void park(Control* part, Vector2 away);
    // Slides a parked part to where it shows (`in`) or back to where it waits,
    // with a tween of `owner`; a part that was not parked stays.
    void slide(Node& owner, const Control* part, bool in, double seconds, Trans trans) const;
    // The same for every parked part.
    void slide_all(Node& owner, bool in, double seconds, Trans trans) const;

private:
    struct Place {
        Control* part;
        Vector2 shown;
        Vector2 hidden;
    };
    static void slide_place(Node& owner, const Place& p, bool in, double seconds, Trans trans);
    std::vector<Place> places_;
};

}  // namespace rudoz
