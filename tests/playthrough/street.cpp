// Begging on a street: a stretch of fake seconds while passers-by drop coins
// into the cup and foods into the begging box; the police's guide, warnings
// and notices are answered as they come (she mostly stays, and sometimes
// wraps up at a warning); at the end the cup view opens and Wrap up empties
// the cup into the wallet and leads to the map. A capture ends in the
// game-over screen.
#include "game/hud/hud.hpp"
#include "game/streets/level_scene.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/food_storage.hpp"
#include "model/begging.hpp"
#include "model/world_tables.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

// Answers the prompt showing, if any. Answers whether she chose to leave; a
// reckless stay never leaves at a warning (and ends in a capture, sooner or later).
bool answer_prompt(Driver& d, ActionBox* box, bool reckless) {
    if (!box || !box->showing) return false;
    const bool single = !box->decline_button()->is_visible_in_tree() && !box->decline2_button()->is_visible_in_tree();
    if (single) {
        d.click(box->confirm_button()->is_visible_in_tree() ? box->confirm_button() : box->decline2_button());
        return false;
    }
    if (!box->decline_button()->is_visible_in_tree()) {  // one answer under the second button: "Continue"
        d.click(box->decline2_button());
        return false;
    }
    const bool leave = !reckless && d.choose.chance(4);
    d.click(leave ? box->confirm_button() : box->decline_button());  // "Wrap up now" or "Stay a little more"
    return leave;
}

// What the street gives between two looks: coins into the cup (begged) and
// foods into the begging box; nothing else moves while she begs, but what she
// takes out of the box (`retrieved`) into the inventory.
class Begged {
public:
    explicit Begged(Driver& d) : d_(d), yen_(d.yen()), held_(d.foods()) {}
    void operator()(const std::string& why, int64_t retrieved = 0) {
        const int64_t now = d_.yen();
        if (now < yen_) d_.fail(why + ": the street took " + std::to_string(yen_ - now) + " yen");
        d_.figures.yen_begged += now - yen_;
        d_.expect_yen(now - yen_, why);
        yen_ = now;
        const FoodPlaces f = d_.foods();
        const int64_t dropped = f.boxes - held_.boxes + retrieved;
        if (f.inventory != held_.inventory + retrieved || f.tray != held_.tray || dropped < 0)
            d_.fail(why + ": foods moved on the street outside the begging box");
        d_.expect_foods(dropped, "foods dropped into the begging box");
        held_ = f;
    }

private:
    Driver& d_;
    int64_t yen_;
    FoodPlaces held_;
};

// Begs on the street showing for `seconds`, or until she leaves it (a warning
// answered "Wrap up now", a capture). Every step what the street gave is
// counted as begged, and nothing else may move.
void beg_for(Driver& d, double seconds, bool reckless) {
    NodeRef<LevelScene> street(dynamic_cast<LevelScene*>(d.scene()));
    if (!street) return d.fail("begging where there is no street");
    Begged account(d);
    // The HUD's fast-forward button: the street's time runs 2.5 times faster.
    if (Hud* hud = find_node<Hud>(street.get()); hud && d.tree().time_scale() <= 1.0) {
        d.click(hud->get_node_as<Control>("Time/fastforward"));
        if (d.tree().time_scale() <= 1.0) d.fail("the fast-forward button does not speed the street up");
    }
    bool leaving = false;
    for (double t = 0; t < seconds && !leaving && !d.failed(); t += 1.0) {
        d.pass(1.0);
        if (d.scene() != street.get()) break;
        account("begging");
        leaving =
            answer_prompt(d, street->get_node_as<ActionBox>("action_box"), reckless) || (street && street->leaving);
        if (d.scene() != street.get()) break;
        account("a prompt answered");
    }
    // Leaving by a warning's "Wrap up now" wraps up after the cup's animation.
    for (int i = 0; i < 60 && leaving && d.scene() == street.get(); ++i) {
        d.pass(0.1);
        if (d.scene() == street.get()) account("leaving");
    }
}

// Wrap up: the cup view, then the button that empties the cup into the wallet.
void wrap_up(Driver& d) {
    auto* street = dynamic_cast<LevelScene*>(d.scene());
    if (!street || street->leaving) return;
    d.read_talks();
    Begged account(d);
    d.click("UI/ShowCup");
    d.pass(0.6);
    account("begging while the cup view opens");
    // A prompt that came meanwhile is answered first (a warning's "Wrap up now" wraps up by itself).
    if (answer_prompt(d, street->get_node_as<ActionBox>("action_box"), false) || street->leaving) return;
    account("a prompt answered");
    const int64_t cup = begging::cup_total(begging::cup_of(d.record(), street->name()));
    const int64_t before = d.wallet();
    d.click("Wallet/WrapUp");
    if (d.wallet() != before + cup)
        d.fail("wrapping up a cup of " + std::to_string(cup) + " yen added " + std::to_string(d.wallet() - before));
    account("begging while the cup goes into the wallet");
}

// The begging box, once she has one: its button opens the storage panel on the
// street's box, and a food or two that passers-by dropped is taken out.
void empty_box(Driver& d) {
    auto* street = dynamic_cast<LevelScene*>(d.scene());
    if (!street || street->leaving || !d.shown("UI/ShowBox")) return;
    auto* panel = street->get_node_as<FoodStorage>("foodstorage");
    if (!panel) return d.fail("no storage panel for the begging box");
    d.read_talks();
    Begged account(d);
    d.click("UI/ShowBox");
    d.pass(FoodStorage::SLIDE_SECONDS + 0.1);
    account("begging while the box opens");
    if (!panel->showing) return d.fail("the box button does not open the begging box");
    d.visited("begging box");
    for (int i = 0; i < 2 && d.foods().inventory < 6; ++i) {
        if (!storage_move(d, panel, true)) break;
        ++d.figures.retrieved;
        account("a food taken out of the begging box", 1);
    }
    close_storage(d, panel);
    account("begging while the box closes");
}

}  // namespace

std::string choose_street(Driver& d) {
    const std::vector<std::string> streets = open_streets(d);
    std::vector<std::string> further;
    for (const std::string& street : streets) {
        const Variant& pair = world::area_connections()[Key(street)];
        for (size_t i = 0; pair.is_array() && i < pair.size(); ++i)
            if (!pair.at(i).is_null() && worth_a_visit(d, pair.at(i).as_string())) {
                further.push_back(street);
                break;
            }
    }
    const std::vector<std::string>& from = !further.empty() && !d.choose.chance(3) ? further : streets;
    return from[d.choose.below(from.size())];
}

void beg(Driver& d, double seconds) {
    auto* street = dynamic_cast<LevelScene*>(d.scene());
    if (!street) return d.fail("begging where there is no street");
    const std::string key = street->name();
    // A reckless stay lasts long enough for the police to come to the end of their warnings.
    const bool reckless = d.choose.chance(8);
    if (reckless) seconds *= 3;
    const double first = seconds * d.choose.randf();
    beg_for(d, first, reckless);
    // Halfway, now and then, a look at the side view beside the street; mostly
    // at one that takes her further.
    const Variant& pair = world::area_connections()[Key(key)];
    std::vector<std::string> sides, further;
    for (int i = 0; i < 2; ++i)
        if (pair.is_array() && !pair.at(size_t(i)).is_null()) {
            sides.push_back(i == 0 ? "UI/left" : "UI/right");
            if (worth_a_visit(d, pair.at(size_t(i)).as_string())) further.push_back(sides.back());
        }
    const bool look = !further.empty() ? !d.choose.chance(4) : d.choose.chance(2);
    if (!further.empty() && look) sides = further;
    if (d.scene_name() == key && !sides.empty() && look && !dynamic_cast<LevelScene*>(d.scene())->leaving) {
        d.click(sides[d.choose.below(sides.size())]);
        d.settle();
        side_view(d, key);
        if (d.scene_name() == key) beg_for(d, seconds - first, reckless);
    }
    if (d.scene_name() == key && d.foods().boxes > 0 && !d.fasting) empty_box(d);
    if (d.scene_name() == key) wrap_up(d);
    // The street begs on until the scene changes; what falls into the cup then waits there.
    Begged account(d);
    for (int i = 0; i < 60 && d.scene_name() == key; ++i) {
        d.pass(0.1);
        account("begging while she leaves");
    }
    const std::string reached = d.settle();
    if (reached == "gameover") return;
    if (reached != "map") return d.fail("the street's wrap-up leads to " + reached);
    d.visited("map");
}

}  // namespace rudoz::playthrough
