// The NPCs and the animals: beside a street an arrow leads to a side view,
// whose figure leads into the encounter; there she talks, chooses "Give food"
// and hands over a food from the consumption panel; a trader's pay comes out
// on the trade panel and is taken with the receive button; the return button
// and the side view's arrow lead back to the street.
#include "game/dialogue/dialogue_ui.hpp"
#include "game/map/map_areas.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/npc_areas.hpp"
#include "game/npcs/npc_scene.hpp"
#include "game/npcs/trade_panel.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/consumption_system.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/world_tables.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

int64_t total_of(const Dictionary& coins) {
    int64_t sum = 0;
    for (const auto& [d, n] : coins) sum += d.as_int() * n.as_int();
    return sum;
}

// Talks, and at the question chooses the choice with this caption, else the last.
void talk_choosing(Driver& d, const std::string& caption) {
    Node* s = d.scene();
    auto* box = s ? s->get_node_as<DialogueUi>("dialogue_ui") : nullptr;
    for (int guard = 0; box && guard < 100 && box->active(); ++guard) {
        if (!box->choosing()) {
            d.pass(0.5);
            d.click(box->base_click());
            continue;
        }
        int pick = 0;
        for (int i = 1; i <= DialogueUi::CHOICE_COUNT; ++i)
            if (DialogueChoice* c = box->choice(i); c && c->visible()) {
                if (!pick || c->text() == caption) pick = i;
                if (c->text() == caption) break;
            }
        d.click(box->choice(pick));
        d.pass(0.3);
    }
}

// The trader's pay, once it lies out, taken into the wallet.
void take_pay(Driver& d, NpcScene* npc) {
    TradePanel* panel = npc->get_node_as<TradePanel>("Panel");
    int64_t pay = 0;
    for (int guard = 0; panel && guard < 40 && panel->change; ++guard) {
        d.read_talks();
        d.pass(0.5);
        if (panel->recieve && !panel->money.empty() && pay == 0) {
            pay = total_of(panel->money);
            d.click("Panel/recieve");  // her hand takes the coins into the wallet
        }
    }
    if (panel && panel->change) return d.fail("the trade with " + npc->name() + " does not end");
    if (pay > 0) {
        d.expect_yen(pay, npc->name() + "'s pay");
        ++d.figures.trades;
    }
}

// The blind man's cup, opened and, once a day, robbed.
void rob_cup(Driver& d, NpcScene* npc) {
    CupPanel* cup = npc->cup();
    if (!cup || !d.shown("cup")) return;
    d.click("cup");
    d.pass(0.5);
    d.read_talks();  // "You already stolen from him today."
    if (!d.shown("Wallet/steal")) return;
    const int64_t shown = total_of(cup->coins_shown());
    d.click("Wallet/steal");
    d.expect_yen(shown, "the blind man's cup robbed");
    ++d.figures.thefts;
    d.pass(1.0);
}

// The begging box on its side view: "Take it" keeps it for every street.
void take_box(Driver& d) {
    auto* prompt = d.scene()->get_node_as<ActionBox>("action_box");
    if (!prompt || !prompt->showing) return d.fail("the begging box asks nothing");
    d.click(prompt->confirm_button());  // "Take it"
    d.pass(0.5);
    if (!d.record()["begging_box_available"].as_bool()) d.fail("taking the begging box did not keep it");
    if (d.shown("hover/box")) d.fail("the begging box taken still shows");
    d.visited("box");
}

}  // namespace

bool opens_map(Driver& d, const std::string& npc) {
    const Variant& unlocks = d.model().progression().other_data[facts::MAP_UNLOCKS];
    for (const map::Opening& o : map::required())
        if (npc == o.npc) {
            if (!unlocks.is_array()) return true;
            for (const Variant& v : unlocks.arr())
                if (v.is_string() && v.str() == npc) return false;
            return true;
        }
    return false;
}

bool worth_a_visit(Driver& d, const std::string& side_view) {
    if (side_view == "abandoned") return !d.record()["begging_box_available"].as_bool();
    return opens_map(d, side_view) && d.foods().inventory > 0;
}

void encounter(Driver& d) {
    auto* npc = dynamic_cast<NpcScene*>(d.scene());
    if (!npc) return d.fail("no encounter in " + d.scene_name());
    const std::string key = npc->name();
    d.visited(key);
    if (key == "crippled" && d.choose.chance(2)) rob_cup(d, npc);
    // A food goes where it opens the map; elsewhere now and then, and never her last.
    const bool give = opens_map(d, key) || (d.foods().inventory > 1 && d.choose.chance(2));
    if (!give) {
        d.pass(1.0);
        d.click("return");
        d.settle();
        return;
    }
    d.click("trade");
    talk_choosing(d, "Give food");
    ConsumptionSystem* panel = find_node<ConsumptionSystem>(npc);
    d.pass(0.6);
    if (panel && panel->showing && !panel->gallery()->cells().empty()) {
        const auto cells = panel->gallery()->cells();
        ItemCell* cell = d.pick_food(cells);
        const int64_t held = d.foods().inventory;
        d.click(cell->button());
        d.click(panel->viewer()->consume_button());  // "Give"
        d.pass(0.5);
        if (d.foods().inventory == held - 1) {
            d.expect_foods(-1, "a food given to " + key);
            ++d.figures.gifts;
        } else {
            d.expect_foods(0, "a food " + key + " did not take");
        }
        if (panel->showing) d.click(panel->close_button());
    } else if (panel && panel->showing) {
        d.click(panel->close_button());
    }
    d.read_talks();
    take_pay(d, npc);
    d.read_talks();
    d.pass(1.0);
    d.click("return");
    d.settle();
}

void side_view(Driver& d, const std::string& back) {
    auto* view = dynamic_cast<NpcAreas*>(d.scene());
    if (!view) return d.fail("no side view in " + d.scene_name());
    const std::string key = view->name();
    d.visited(key);
    // Whoever stands here today, one of them.
    std::vector<std::string> figures;
    if (Node* hover = view->get_node("hover"))
        for (Node* b : hover->children())
            if (auto* c = dynamic_cast<CanvasItem*>(b); c && c->is_visible_in_tree()) {
                const std::string target = NpcAreas::hover_target(b->name());
                if (target.find("npc_scenes/") != std::string::npos || b->name() == "coffeemachine" ||
                    b->name() == "box")
                    figures.push_back(b->name());
            }
    // Whoever would open more of the map for a food, or the begging box, comes first.
    std::vector<std::string> first;
    for (const std::string& who : figures)
        if (who == "box" || (opens_map(d, who) && d.foods().inventory > 0)) first.push_back(who);
    if (!first.empty() && !d.choose.chance(4)) figures = first;
    if (!figures.empty()) {
        const std::string who = figures[d.choose.below(figures.size())];
        d.click(view->get_node_as<Control>("hover/" + who));
        if (who == "box") {
            take_box(d);
        } else {
            d.settle();
            d.visited(who);
            if (who == "raven")
                raven(d);  // coins.cpp
            else if (who == "coffeemachine")
                coffee_machine(d);  // coffee.cpp
            else if (dynamic_cast<NpcScene*>(d.scene()))
                encounter(d);
        }
        if (d.scene_name() != key) return d.fail("the encounter with " + who + " returns to " + d.scene_name());
    }
    // Back to the street by the arrow on its side.
    const Variant& pair = world::area_connections()[Key(key)];
    const char* side = pair.is_array() && pair.at(0).as_string() == back ? "arrow/left" : "arrow/right";
    d.click(side);
    if (d.settle() != back) d.fail("the side view's arrow leads to " + d.scene_name() + ", not " + back);
}

}  // namespace rudoz::playthrough
