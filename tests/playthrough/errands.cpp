// The errands of a round beside begging, once the map has opened them: the
// tree (through its gatekeeper while it is closed), and Manly at the end of
// the furthest street when a gift may wait.
#include "model/progression.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

// The tree: a clone to collect, the gatekeeper's wish in hand, a food to spare
// for a clone, or now and then a look.
bool wants_tree(Driver& d) {
    if (!d.is_open("everythingtree")) return false;
    const FoodPlaces f = d.foods();
    if ((f.clones > 0 && d.record()["clone_unlock"].as_bool()) || holds_wish(d)) return !d.choose.chance(3);
    return (f.clones > 0 || f.inventory > 2) ? d.choose.chance(3) : d.choose.chance(12);
}

// Manly: while he may hold a gift (not armed yet, or armed and not taken), or now and then.
bool wants_manly(Driver& d) {
    if (!d.is_open("furthest")) return false;
    const bool gift = !d.record()["manly_active"].as_bool() || !d.record()["manly_item"].is_null();
    return gift && d.day() >= 5 ? d.choose.chance(2) : d.choose.chance(12);
}

}  // namespace

bool errands(Driver& d) {
    if (d.fasting) return true;  // the tree and Manly would give her food
    if (wants_tree(d)) {
        if (!go_to(d, "everythingtree")) return false;
        if (d.scene_name() == "entrancegate")
            gatekeeper(d);  // gatekeeper.cpp, on to the tree when paid
        else
            item_cloner(d);  // cloner.cpp
        d.check("the tree");
        if (d.ending()) return false;
    }
    if (wants_manly(d)) {
        if (!go_to(d, "furthest")) return false;
        gift_giver(d);  // gift_giver.cpp
        d.check("the furthest street");
        if (d.ending()) return false;
    }
    return true;
}

}  // namespace rudoz::playthrough
