// The gatekeeper: the map's tree leads, while the tree is closed, to the
// entrance gate's side view, whose figure leads to Stefano. His first talk
// tells of the tree; later talks name his wish, a sum of yen or one food, and
// ask for it: "Yes" pays it when she holds it (and he lets her through to the
// tree), "No" is answered with his farewell. His return button leads back to
// the gate, which she leaves by the HUD's map button.
#include "game/dialogue/dialogue_ui.hpp"
#include "game/widgets/item_cell.hpp"
#include "model/item_catalogue.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

// The yen a sum wish asks; 0 for a food.
int64_t sum_of(const std::string& wish) {
    for (const char* s : {"500", "750", "1000", "1500", "2000", "2500"})
        if (wish == s) return std::stoll(wish);
    return 0;
}

// Whether the inventory holds the wished food as the machine drops it (its
// price-list price, no extras): only such a record is taken.
bool holds_wished_food(Driver& d, const std::string& code) {
    const std::optional<ItemId> id = find_item(code);
    if (!id) return false;
    for (const Variant& r : d.record()["inventory"].arr())
        if (r.is_array() && r.size() == 3 && r.at(1).as_string() == code && r.at(0).as_int() == item_price(*id) &&
            r.at(2).is_dict() && r.at(2).dict().empty())
            return true;
    return false;
}

// Reads the talk up to its choices, or to its end.
void read_to_choices(Driver& d, DialogueUi* box) {
    for (int guard = 0; box && guard < 40 && box->active() && !box->choosing(); ++guard) {
        d.pass(0.5);
        d.click(box->base_click());
    }
}

}  // namespace

ItemCell* Driver::pick_food(const std::vector<ItemCell*>& cells) {
    if (cells.empty()) return nullptr;
    const std::string wish = record()["clone_unlock"].as_bool() ? std::string() : record()["entrance_item"].as_string();
    std::vector<ItemCell*> others;
    for (ItemCell* c : cells)
        if (!(c->info.is_array() && c->info.size() > 1 && c->info.at(1).as_string() == wish)) others.push_back(c);
    const std::vector<ItemCell*>& from = others.empty() ? cells : others;
    return from[choose.below(from.size())];
}

bool holds_wish(Driver& d) {
    return !d.record()["clone_unlock"].as_bool() && holds_wished_food(d, d.record()["entrance_item"].as_string());
}

void gatekeeper(Driver& d) {
    if (d.scene_name() != "entrancegate") return d.fail("the closed tree leads to " + d.scene_name());
    d.visited("entrancegate");
    d.click("hover/entrance");
    if (d.settle() != "entrance") return d.fail("the gate's figure leads to " + d.scene_name());
    d.visited("entrance");
    auto* box = d.m().node<DialogueUi>("dialogue_ui");
    if (!box) return d.fail("Stefano has no dialogue box");
    d.click("talk");
    read_to_choices(d, box);
    if (!box->choosing()) {  // his first talk, which asks nothing
        d.read_talks();
        d.click("talk");
        read_to_choices(d, box);
    }
    if (!box->choosing()) return d.fail("Stefano does not ask for his wish");
    const std::string wish = d.record()["entrance_item"].as_string();
    const int64_t sum = sum_of(wish);
    // She pays a sum she can spare beside what she keeps back, or the food when
    // she holds it; without it at all, now and then "Yes" all the same, which he declines.
    const bool has = sum > 0 ? d.wallet() >= sum : holds_wished_food(d, wish);
    const bool pay = sum > 0 ? d.wallet() - d.kept_back() >= sum : has;
    const bool yes = pay || (!has && d.choose.chance(3));
    const int64_t held = d.foods().inventory;
    d.click(box->choice(yes ? 1 : 2));  // "Yes" or "No"
    d.read_talks();
    const bool open = d.record()["clone_unlock"].as_bool();
    if (pay != open) return d.fail(std::string("Stefano ") + (open ? "let her through" : "refused") + " for " + wish);
    if (open && sum > 0) d.expect_yen(-sum, "Stefano's wish of " + wish + " yen");
    if (open && sum == 0) {
        if (d.foods().inventory != held - 1)
            d.fail("Stefano's wish of " + wish + " took " + std::to_string(held - d.foods().inventory));
        d.expect_foods(-1, "Stefano's wish of " + wish);
    }
    d.check("the gatekeeper");
    if (!open) ++(yes ? d.figures.wishes_declined : d.figures.wishes_refused);
    if (open) {
        ++(sum > 0 ? d.figures.wishes_paid : d.figures.wishes_fed);
        if (d.settle() != "everythingtree") return d.fail("the paid wish leads to " + d.scene_name());
        return item_cloner(d);
    }
    d.click("return");
    if (d.settle() != "entrancegate") d.fail("Stefano's return button leads to " + d.scene_name());
}

}  // namespace rudoz::playthrough
