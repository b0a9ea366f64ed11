// The apartment: outside the block the landlord waits while the rent is
// unpaid; in his room his talk's "Pay Rent" takes 2000 yen; a paying tenant
// goes through the living room to the bedroom, and the bed's "sleep" ends the
// day; she walks back to the living room, now and then on to the kitchen's
// storage or out by the veranda, and leaves by the HUD's map button.
#include "game/apartment/apartment.hpp"

#include "engine/animation_player.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/play/day_transition.hpp"
#include "game/widgets/action_box.hpp"
#include "model/progression.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

bool rent_paid(Driver& d) { return d.record()["rent_paid"].as_bool(); }

void pay_rent(Driver& d) {
    d.click("locations/landlord/button");
    if (d.settle() != "landlord") return d.fail("the landlord outside leads to " + d.scene_name());
    d.visited("landlord");
    d.click("Character/Body2/button");
    auto* box = d.m().node<DialogueUi>("dialogue_ui");
    for (int guard = 0; box && guard < 40 && box->active() && !box->choosing(); ++guard) {
        d.pass(0.5);
        d.click(box->base_click());
    }
    if (!box || !box->choosing()) return d.fail("the landlord's talk has no choices");
    const int64_t before = d.wallet();
    d.click(box->choice(1));  // "Pay Rent"
    if (rent_paid(d)) {
        d.expect_yen(-Apartment::RENT, "the rent");
        ++d.figures.rents;
    } else {
        d.expect_yen(0, "the rent she could not pay");
        if (before >= Apartment::RENT) d.fail("the landlord refused " + std::to_string(before) + " yen");
    }
    d.read_talks();
    d.settle();  // the talk's end sends her outside
}

void sleep(Driver& d) {
    d.click("locations/livingroom/button");
    if (d.settle() != "livingroom") return d.fail("the paid door leads to " + d.scene_name());
    d.visited("livingroom");
    d.click("UI/left");
    if (d.settle() != "bedroom") return d.fail("the living room's left arrow leads to " + d.scene_name());
    d.visited("bedroom");
    // A day that has only just begun: the banner plays out first, for while it
    // plays a night's sleep changes no day (and nothing retries it).
    DayTransition* banner = DayTransition::of(d.globals());
    auto* anim = banner ? banner->get_node_as<AnimationPlayer>("Control/Anim") : nullptr;
    for (int i = 0; anim && anim->is_playing() && anim->current_animation() == "intro" && i < 40; ++i) d.pass(0.5);
    const int64_t day = d.day();
    d.click("locations/bed/button");
    auto* confirm = d.m().node<ActionBox>("action_box");
    if (!confirm || !confirm->showing) return d.fail("the bed asks nothing");
    d.click(confirm->confirm_button());
    d.pass(4.0);
    d.read_talks();
    if (d.day() == day) d.fail("sleeping did not end the day");
    ++d.figures.nights;
    d.click("locations/livingroom/button");  // the bedroom's way out
    if (d.settle() != "livingroom") d.fail("the bedroom's door leads to " + d.scene_name());
}

// Out by the veranda, whose arrow leads round to the block's door.
void veranda(Driver& d) {
    d.click("locations/veranda/button");
    if (d.settle() != "veranda") return d.fail("the living room's veranda door leads to " + d.scene_name());
    d.visited("veranda");
    d.click("UI/right");
    if (d.settle() != "outdoor") d.fail("the veranda's right arrow leads to " + d.scene_name());
}

}  // namespace

void visit_apartment(Driver& d) {
    if (d.scene_name() != "outdoor") return d.fail("the apartment's area leads to " + d.scene_name());
    d.visited("apartment");
    if (!rent_paid(d) && d.wallet() >= Apartment::RENT) pay_rent(d);
    if (d.scene_name() == "outdoor" && rent_paid(d)) sleep(d);
    if (d.scene_name() == "livingroom" && d.choose.chance(2)) kitchen_storage(d);  // storage.cpp
    if (d.scene_name() == "livingroom" && d.choose.chance(4)) veranda(d);
    d.check("the apartment");
}

}  // namespace rudoz::playthrough
