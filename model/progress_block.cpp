// Progression: the difficulty curve, the notes and the saved progress block.
#include <algorithm>

#include "engine/log.hpp"
#include "engine/value_file.hpp"
#include "model/coin_amount_list.hpp"
#include "model/difficulty.hpp"
#include "model/digest.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/notes.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

int64_t Progression::custom_bucket_curve(int64_t x, double y, int64_t z) {
    return difficulty::custom_bucket_curve(x, y, z);
}

// Turns the day and the current form into the four meter surcharges of the digest. The cached day
// starts at -1, which differs from the starting DAY of 1, so the first call computes the cost. A
// loaded save needs no explicit reset of the cache, because a changed day or form is noticed on
// the next call.
void Progression::update_progress() {
    // Runs every second but changes only with the day or the route, so the
    // route is read without building strings and the cost is kept.
    const std::string& form = model_.transform().current_form;
    if (curve_cache_.day != DAY || curve_cache_.form != form) {
        Route route;
        size_t stage;
        std::string_view route_key;
        // A form that does not parse leaves the key empty, and route and stage are then not read.
        if (forms::parse_form_key(form, route, stage)) route_key = route_name(route);
        const double speed = difficulty::speed_for_route(route_key);
        curve_cache_ = {DAY, form, difficulty::day_cost(DAY, speed)};
    }
    const difficulty::DayCost& cost = curve_cache_.cost;
    MeterRecord& data = model_.digest().data;
    // These are written even when the cost came from the cache, so a value overwritten elsewhere
    // is put back on the next tick. Hunger and thirst share one rate but have separate base
    // amounts.
    data.hunger_rateplus = cost.rate_plus;
    data.thirst_rateplus = cost.rate_plus;
    data.hunger_maxbaseplus = cost.hunger_maxbaseplus;
    data.thirst_maxbaseplus = cost.thirst_maxbaseplus;
}

std::string Progression::translate(std::string_view text) const {
    // Without a translation hook the text comes back as it was given.
    return model_.hooks.translate_text ? model_.hooks.translate_text(text) : std::string(text);
}

void Progression::new_note(const std::string& key, std::optional<std::string> text) {
    if (!notes.is_dict()) notes = reset_notes();
    notes::new_note(notes.edit_dict(), note_refs, key, text);
}

// Gathers what the hint may draw on (the day, the route names in counter order, the vender's
// amounts with their item codes) and hands it to notes::daily_hint_note together with two
// callbacks, so that code needs no access to the model.
void Progression::get_daily_random_food_hint_note_from_route(std::optional<std::string> route) {
    if (!notes.is_dict()) notes = reset_notes();
    notes::HintSources src;
    src.day = DAY;
    for (Route r : COUNTER_ORDER) src.routes.emplace_back(route_name(r));
    for (const auto& [amount, id] : model_.vender().dynamiclist.entries())
        src.amounts.emplace_back(amount, std::string(item_code(id)));
    src.has_route = [](std::string_view code, std::string_view route_key) {
        auto id = find_item(code);
        auto r = route_from_name(route_key);
        // An unknown item code or route name answers false, and so does a plain item, whose route
        // field is not consulted.
        if (!id || !r) return false;
        const FoodUnits& units = food_units(*id);
        return !units.plain() && units.route == *r;
    };
    src.translate = [this](std::string_view s) { return translate(s); };
    // The hint draws from a state of its own, so the draws seeded for the day
    // (the coin-amount list and what follows it) stay as they are.
    Rng fresh(Rng::entropy());
    // The note is attempted first and the hook tested second, so a missing save hook does not stop
    // the note. A save is asked for only when the call answers true.
    if (notes::daily_hint_note(notes.edit_dict(), src, fresh, std::move(route)) && model_.hooks.update_save)
        model_.hooks.update_save();
}

void Progression::add_line(std::string_view text) {
    debug_text += text;
    debug_text += '\n';
}

// The keys here must match those of write_data, sync_data and reset_data: a field added to one but
// not the others is lost on saving or falls back to a new game's value on loading.
Variant Progression::get_data() const {
    Dictionary d;
    d.set("value", Variant(value));
    d.set("tier", Variant(tier));
    d.set("notes", notes);
    d.set("day", Variant(DAY));
    d.set("dayval", Variant(DAY_VAL));
    d.set("darray", darray);
    d.set("other_data", other_data);
    d.set("cloner_queue", cloner_queue);
    return Variant(std::move(d));
}

void Progression::write_data(ValueFileWriter& out) const {
    out.begin_dict();
    out.key("value");
    out.number(value);
    out.key("tier");
    out.string(tier);
    out.key("notes");
    // The text cache is mutable so that this const method can hand it over; the notes and
    // other_data have one each and must not share it.
    out.value(notes, notes_text_);
    out.key("day");
    out.integer(DAY);
    out.key("dayval");
    out.integer(DAY_VAL);
    out.key("darray");
    out.value(darray);
    out.key("other_data");
    out.value(other_data, other_data_text_);
    out.key("cloner_queue");
    out.value(cloner_queue);
    out.end();
}

// Loads the block key by key, so one missing key costs only that field. The fallback block is
// built up front and stays alive to the end, because pick returns references into it.
void Progression::sync_data(const Variant& block) {
    const Variant fresh = reset_data();
    auto pick = [&](const char* key) -> const Variant& {
        if (block.has(key)) return block[key];
        log_warning(std::string("progress block lacks '") + key + "'; using a new game's value");
        return fresh[key];
    };
    value = pick("value").as_float();
    tier = pick("tier").as_string(TIER1);
    notes = pick("notes");
    DAY = pick("day").as_int(1);
    DAY_VAL = pick("dayval").as_int();
    // The clock counts both up by one: an edited save must leave them room.
    if (DAY > MAX_SAVED_DAY || DAY_VAL < 0 || DAY_VAL > DAY_MAX) {
        log_warning("progress block: day " + std::to_string(DAY) + " at second " + std::to_string(DAY_VAL) +
                    " is out of range; held within it");
        // A saved day of 2000000 at second 300 becomes day 1000000 at second 240.
        DAY = std::min(DAY, MAX_SAVED_DAY);
        DAY_VAL = std::clamp<int64_t>(DAY_VAL, 0, DAY_MAX);
    }
    darray = pick("darray");
    other_data = pick("other_data");
    cloner_queue = pick("cloner_queue");
    // A key can be present and still hold the wrong type, which pick does not notice. These four
    // members are edited or read as dictionaries elsewhere, so another type is replaced by the
    // reset value.
    if (!notes.is_dict()) notes = reset_notes();
    if (!other_data.is_dict()) other_data = reset_other_data();
    if (!cloner_queue.is_dict()) cloner_queue = Variant(Dictionary{});
    if (!darray.is_dict()) darray = reset_darrays();
}

// Builds a new game's block without touching the members. Its other_data is a copy of
// default_notes, so the lore lines appear in it only once those are installed.
Variant Progression::reset_data() const {
    Dictionary d;
    d.set("day", Variant(int64_t(model_.globals().STARTER_DAY)));
    d.set("dayval", Variant(int64_t(0)));
    d.set("value", Variant(int64_t(0)));
    d.set("tier", TIER1);
    d.set("notes", reset_notes());
    d.set("darray", reset_darrays());
    d.set("other_data", reset_other_data());
    d.set("cloner_queue", Dictionary{});
    return Variant(std::move(d));
}

}  // namespace rudoz
