// The gift-giver: the furthest street's side view shows Manly from day 5; his
// figure leads to him, and a talk hands over his gift (a costly item, picked
// when he is armed, renewed on every fifth day once taken) at the end of its
// last slide. His return button leads back to the furthest street, which she
// leaves by the HUD's map button.
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

void gift_giver(Driver& d) {
    if (d.scene_name() != "furthest") return d.fail("the furthest street's area leads to " + d.scene_name());
    d.visited("furthest");
    if (!d.shown("hover/manly")) return;  // before day 5
    d.click("hover/manly");
    if (d.settle() != "manly") return d.fail("Manly's figure leads to " + d.scene_name());
    d.visited("manly");
    // Entering armed him, if he was not: a gift waits unless it was taken since the last re-arming.
    const int64_t waiting = d.record()["manly_item"].is_null() ? 0 : 1;
    const int64_t held = d.foods().inventory;
    d.click("talk");
    d.read_talks();
    const int64_t given = d.foods().inventory - held;
    if (given != waiting)
        d.fail("Manly's talk gave " + std::to_string(given) + " foods, " + std::to_string(waiting) + " waiting");
    if (given == 1) ++d.figures.manly_gifts;
    d.expect_foods(given, "Manly's gift");
    d.check("the gift-giver");
    d.click("return");
    if (d.settle() != "furthest") d.fail("Manly's return button leads to " + d.scene_name());
}

}  // namespace rudoz::playthrough
