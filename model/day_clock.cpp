// Progression: the 240-tick day and the events of a new day.
#include <string>

#include "engine/scene_tree.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

namespace {

// The grown code of a bottled fetus held for `days`, or empty below 2 days.
const char* grown_fetus(int64_t days) {
    // Tested from the longest time down, so the first match is the furthest stage: 5 days fails 6,
    // passes 4 and gives "bottledfetus3".
    if (days >= 6) return "bottledfetus4";
    if (days >= 4) return "bottledfetus3";
    if (days >= 2) return "bottledfetus2";
    return nullptr;
}

}  // namespace

const std::vector<std::string>& Progression::entrance_items() {
    static const std::vector<std::string> items = {"500",      "750",      "1000",    "1500",    "2500",
                                                   "omelette", "churros",  "onigiri", "pavlova", "spaghetti",
                                                   "sushi",    "sinigang", "ramen",   "biryani"};
    return items;
}

void Progression::_on_day_timer_timeout() {
    const Globals& g = model_.globals();
    if (!g.active || g.new_game) return;
    ++DAY_VAL;
    update_day();
}

// The override skips only the tick count; a finished or inactive game and the next_day hook can
// still stop the change.
void Progression::update_day(bool override_) {
    Globals& g = model_.globals();
    if (g.gameover || !g.active) return;
    if (DAY_VAL < DAY_MAX && !override_) return;
    // Asked before anything changes, so a refusal leaves the day whole. DAY_VAL keeps its value,
    // and a full day is offered again on the next counted tick.
    if (model_.hooks.next_day && !model_.hooks.next_day(DAY, DAY + 1)) return;
    ++DAY;
    DAY_VAL = 0;

    Variant& record = g.game_data;
    if (DAY % 3 == 0) {
        model_.vender().create_dynamiclist();
        get_daily_random_food_hint_note_from_route();
        // Runs after the new list and hint but before the rent, allowances and food ageing below,
        // which are not yet applied at this point.
        if (model_.hooks.checkpoint_save) model_.hooks.checkpoint_save();
    }
    if (DAY % 5 == 0) {
        const auto& items = entrance_items();
        // The remainder keeps the index inside the list whatever its length.
        record.set("entrance_item", Variant(items[g.rng.randi() % items.size()]));
        record.set("clone_unlock", false);
    }
    // Counts down only while the rent is paid. From 10, ten new days bring it to 0, and the
    // eleventh clears the paid flag and puts 10 back for the next term.
    if (record["rent_paid"].as_bool()) {
        Variant& due = record.edit("rent_due");
        if (due.as_int() > 0) {
            due = Variant(due.as_int() - 1);
        } else {
            record.set("rent_paid", false);
            due = Variant(int64_t(10));
        }
    }
    // Ends only on a fifth day, and only while no item is set; a set item keeps it active.
    if (record["manly_active"].as_bool() && record["manly_item"].is_null() && DAY % 5 == 0)
        record.set("manly_active", false);
    g.crippled_money = g.rng.randi_range(100, 500);
    Variant& unavailable = record.edit("npc_unavailable");
    unavailable.set("youngboy", false);
    unavailable.set("crippled", false);
    // The animals stay listed and only their counts return to 0; a record without this dictionary
    // is passed over.
    if (Variant* animals = record.find("animal_unavailable"); animals && animals->is_dict())
        for (auto& [animal, fed] : animals->edit_dict()) fed = Variant(int64_t(0));
    record.set("food_drop_perday", Variant(int64_t(3)));
    for (auto& cap : model_.vender().foodcount_perday) {
        cap.count = 0;
        // The daily cap itself grows by one on every tenth day, so day 30 brings the third raise.
        if (DAY % 10 == 0) ++cap.max_perday;
    }
    // Foods age before the save and tracker hooks run, so those see the new day's inventory.
    update_foods();
    if (model_.hooks.update_save) model_.hooks.update_save();
    if (model_.hooks.progress_tracker) model_.hooks.progress_tracker();
}

void Progression::update_foods() {
    Variant* found = model_.globals().game_data.find("inventory");
    if (!found || !found->is_array()) return;
    Variant& inventory = *found;
    // Changes are gathered first and applied after the loop, since growing or shrinking the array
    // while walking it would invalidate the references in use.
    Array added, removed;
    for (Variant& record : inventory.edit_arr()) {
        if (!record.is_array()) continue;
        Array& rec = record.edit_arr();
        const std::string code = rec.size() > 1 ? rec[1].as_string() : std::string();
        auto id = find_item(code);
        if (!id) continue;
        // A record is an array with the price first, then the code, then the extras; only extras
        // that already hold a day count are aged.
        if (code.starts_with("bottledfetus") && rec.size() > 2 && rec[2].is_dict() && rec[2].has("day")) {
            Variant& extras = rec[2];
            extras.set("day", Variant(extras["day"].as_int() + 1));
            if (const char* grown = grown_fetus(extras["day"].as_int())) {
                added.push_back(Variant(Array{Variant(int64_t(item_price(*id))), Variant(grown), extras}));
                // Copied after the day count was raised, so the equality search below matches the
                // record as it now stands.
                removed.push_back(record);
            }
        }
        // This is the code held before any growth; a grown code is noted on the next day's pass.
        facts::add_unique(other_data, facts::FOODINDEX, code);
    }
    for (auto& r : added) inventory.edit_arr().push_back(std::move(r));
    // Each removal takes out one match, so two identical records need two entries here.
    // Replacements sit at the end, so an equal older record is met first.
    for (const auto& r : removed) {
        auto& list = inventory.edit_arr();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == r) {
                list.erase(it);
                break;
            }
    }
}

void Progression::_notif_popup(const std::string& name) {
    auto& popup = model_.hooks.notif_popup;
    if (!popup) return;
    if (const Variant* areas = world::area_requirements().dict().find(name)) {
        double wait = 0;
        for (const Variant& area : areas->arr()) {
            const std::string text = area.as_string();
            // The first area shows at once and the next ones after 2.0, 4.0 and so on, so they do
            // not cover each other. Without a tree there is nothing to wait on and all show
            // immediately.
            if (wait == 0 || !tree())
                popup(text, "area");
            else
                tree()->after(
                    wait,
                    [this, text] {
                        // The hook is tested again because it may have been cleared during the
                        // wait.
                        if (model_.hooks.notif_popup) model_.hooks.notif_popup(text, "area");
                    },
                    this);
            wait += 2.0;
        }
        return;
    }
    // Reached only by names without an area list; a name that is no route either shows nothing.
    if (route_from_name(name)) popup(name, "form");
}

void Progression::_on_static_timer_timeout() {
    // Unlike the day timer, this one does not test new_game, so cloning jobs and playtime advance
    // in a new game too.
    if (!model_.globals().active) return;
    if (cloner_queue.is_dict())
        for (auto& [id, job] : cloner_queue.edit_dict()) job.set("val", Variant(job["val"].as_int() + 1));
    facts::add_count(other_data, facts::PLAYTIME);
}

}  // namespace rudoz
