/*
 * Turns food into route counters and route counters into a body form. update_health_levels moves
 * the counters unit by unit, draining a rival route where one can be drained and growing the
 * food's own route otherwise. get_active_form_key then takes the highest counter, finds the stage
 * its thresholds give and records the form; the counters alone don't change current_form, so it
 * has to be called after an update. The form queries walk the same threshold tables without
 * changing anything. NPC hunger and thirst come either from tables held here or from the game
 * record, depending on a link flag.
 */
#include "model/transform.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/log.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"

namespace rudoz {

namespace {

Dictionary npc_store(int64_t value) {
    Dictionary d;
    for (const auto& npc : Transform::npc_keys()) d.set(npc, Variant(value));
    return d;
}

// `op` names the calling query in the warning. Callers turn the empty result into their own
// "nothing" value, 0 or nullopt.
std::optional<Route> route_arg(std::string_view name, const char* op) {
    auto r = route_from_name(name);
    if (!r) log_warning(std::string(op) + ": '" + std::string(name) + "' is not a route key");
    return r;
}

}  // namespace

// Only fills this object's own tables; work that reaches into the progression waits for on_create.
Transform::Transform(Model& model)
    : Node("Transform"),
      form_counter(COUNTER_ORDER),
      model_(model),
      own_npc_hunger_(npc_store(70)),
      own_npc_thirst_(npc_store(80)) {
    Dictionary zero;
    for (Route r : npc_routes()) zero.set(std::string(route_name(r)), Variant(int64_t(0)));
    for (const auto& npc : npc_keys()) {
        npc_counter.set(npc, zero);
        npc_curr_form.set(npc, BASE);
        npc_anorexia.set(npc, Variant(int64_t(0)));
    }
}

// Runs after construction because get_active_form_key writes to the model's progression. Its
// return value isn't needed here, only the stored and recorded form.
void Transform::on_create() {
    form_counter = reset_counters();
    npc_counter = reset_npc_counters();
    get_active_form_key();
}

const std::vector<std::string>& Transform::npc_keys() {
    static const std::vector<std::string> keys = {"crippled", "oldwoman", "pregnant", "starving", "youngboy"};
    return keys;
}

const std::vector<Route>& Transform::npc_routes() {
    static const std::vector<Route> routes = {Route::Default,  Route::Anorexia, Route::Healthy, Route::Unhealthy,
                                              Route::Parasite, Route::Alien,    Route::Anomaly};
    return routes;
}

// Picks the route that loses most: a negative weight marks a drainable column, and its score is
// the weight's size times the level. A weight of -2 on level 3 scores 6 and beats -1 on level 5.
// Routes at 0 or below can't be drained, so the result is empty when no drainable route has
// anything left.
std::optional<Route> Transform::priority_reduction_target(Route source, const RouteCounters& levels) const {
    // Scores in 64 bits: a counter read from an edited save may stand far
    // beyond its cap until the update clamps it, and weight x level must not overflow.
    std::optional<Route> best;
    int64_t best_score = 0;
    for (Route column : DRAIN_ORDER) {
        if (column == source) continue;
        const int weight = forms::drain_weight(source, column);
        if (weight >= 0) continue;
        const int level = levels.get(column);
        if (level <= 0) continue;
        const int64_t score = -int64_t(weight) * level;
        // Strictly greater, so on equal scores the route that comes first in DRAIN_ORDER wins.
        if (score > best_score) {
            best_score = score;
            best = column;
        }
    }
    return best;
}

std::string Transform::_get_priority_reduction_target(std::string_view source, const std::vector<std::string>& blocked,
                                                      const std::string* npc) const {
    auto src = route_from_name(source);
    if (!src) return "";
    // Works on a copy: blocking a route means setting its level to 0 there, which makes the search
    // pass it over, while the real counters stay untouched.
    RouteCounters levels = form_counter;
    if (npc) levels = RouteCounters::from_variant(npc_counter.get(*npc, Variant()));
    for (const auto& b : blocked)
        if (auto r = route_from_name(b); r && levels.has(*r)) levels.set(*r, 0);
    auto target = priority_reduction_target(*src, levels);
    return target ? std::string(route_name(*target)) : std::string();
}

void Transform::update_health_levels(std::string_view id) {
    Route route;
    int units;
    // Item codes are looked up first, so an id that is both an item code and a route key counts as
    // the item.
    if (auto item = find_item(id)) {
        const FoodUnits& u = food_units(*item);
        route = u.route;
        units = u.count;
    } else if (auto r = route_from_name(id)) {
        route = *r;
        units = 1;
    } else {
        log_warning("update_health_levels: '" + std::string(id) + "' is neither an item code nor a route key");
        return;
    }
    // Every unit of a food is of one route, so the blocked list is that route.
    if (form_counter.has(route)) {
        // The target is chosen anew for each unit, since a drain can change which route scores
        // highest. A unit drains or grows, never both. With a weight of -2 against a single rival
        // at 3, four units take it to 1, then -1, and the last two raise the food's own route by
        // 2.
        for (int i = 0; i < units; ++i) {
            if (auto target = priority_reduction_target(route, form_counter)) {
                *form_counter.find(*target) += forms::drain_weight(route, *target);
            } else {
                grow(*form_counter.find(route));
            }
        }
    }
    // Drains can overshoot below zero, as the -1 in that case, and are brought back to 0 here. All
    // counters are clamped, not just those this food moved, so oversized loaded values are
    // corrected too.
    for (auto& [r, v] : form_counter.entries()) v = std::clamp(v, 0, forms::cap(r));
}

void Transform::grow(int& level) {
    // A level at the top of int (an edited save) stays there; the clamp that
    // follows every update brings it down to the cap.
    if (level < std::numeric_limits<int>::max()) ++level;
}

Route Transform::top_route() const {
    const auto& entries = form_counter.entries();
    if (entries.empty()) return Route::Default;
    size_t best = 0;
    // Strictly greater keeps the earlier entry on a tie: levels 4, 7, 7 give the second route, and
    // all zeros give the first.
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].second > entries[best].second) best = i;
    return entries[best].first;
}

std::string Transform::get_top_result() const { return std::string(route_name(top_route())); }

namespace {
// The stage reached by a counter (0: none).
size_t stage_reached(Route r, int level) {
    // The last threshold met decides, which relies on ascending thresholds. With thresholds 10, 20
    // and 30, level 25 gives stage 2 and level 9 gives 0.
    size_t stage = 0;
    auto th = forms::thresholds(r);
    for (size_t i = 0; i < th.size(); ++i)
        if (level >= th[i]) stage = i + 1;
    return stage;
}
}  // namespace

// Not a plain getter: it overwrites current_form and adds the form to the progress facts. Use
// get_active_form_threshold where nothing may change.
std::string Transform::get_active_form_key() {
    const Route top = top_route();
    const size_t stage = stage_reached(top, form_counter.get(top));
    current_form = stage == 0 ? std::string(BASE) : forms::form_key(top, stage);
    record_form(current_form);
    return current_form;
}

int Transform::get_active_form_threshold() const {
    const Route top = top_route();
    const size_t stage = stage_reached(top, form_counter.get(top));
    // Stages count from 1 and the threshold list from 0, hence the - 1; stage 0 has no threshold
    // and is answered before the subscript.
    return stage == 0 ? 0 : forms::thresholds(top)[stage - 1];
}

void Transform::record_form(const std::string& entry) {
    // Added only if absent, so asking for the same form repeatedly doesn't lengthen the list.
    facts::add_unique(model_.progression().other_data, facts::FORMINDEX, entry);
}

int Transform::get_total_of_form(std::string_view route) const {
    auto r = route_arg(route, "get_total_of_form");
    return r ? forms::cap(*r) : 0;
}

std::optional<std::string> Transform::get_first_form(std::string_view route) const {
    auto r = route_arg(route, "get_first_form");
    if (!r) return std::nullopt;
    return forms::form_key(*r, 1);
}

namespace {
// Stage (1-based) of the neighbour of `form` within `r`, or 0 past an end.
size_t neighbour_stage(Route r, std::string_view form, bool next) {
    const size_t n = forms::thresholds(r).size();
    // `pos` counts from 0 and the answer from 1, so the previous stage equals `pos` and the next
    // is `pos` + 2. With three stages, stage 2 has pos 1 and gives 3 or 1. A form from elsewhere
    // has pos 3: nothing follows it, and the one before is stage 3.
    size_t pos = n;  // a form outside the route stands after the last one
    Route fr;
    size_t stage;
    if (forms::parse_form_key(form, fr, stage) && fr == r) pos = stage - 1;
    if (next) return pos + 1 < n ? pos + 2 : 0;
    return pos > 0 ? pos : 0;
}
}  // namespace

std::optional<std::string> Transform::get_next_form(std::string_view route, std::string_view form, bool next) const {
    auto r = route_arg(route, "get_next_form");
    if (!r) return std::nullopt;
    const size_t stage = neighbour_stage(*r, form, next);
    if (stage == 0) return std::nullopt;
    return forms::form_key(*r, stage);
}

int Transform::get_next_form_value(std::string_view route, std::string_view form, bool next) const {
    auto r = route_arg(route, "get_next_form");
    if (!r) return 0;
    const size_t stage = neighbour_stage(*r, form, next);
    // 0 stands for an unknown route as well as for running past an end.
    return stage == 0 ? 0 : forms::thresholds(*r)[stage - 1];
}

std::optional<std::string> Transform::get_route(std::string_view form) const {
    Route r;
    size_t stage;
    if (!forms::parse_form_key(form, r, stage)) return std::nullopt;
    return std::string(route_name(r));
}

Dictionary Transform::get_phases() const {
    Dictionary d;
    for (Route r : COUNTER_ORDER) {
        Array list;
        for (size_t s = 1; s <= forms::thresholds(r).size(); ++s) list.emplace_back(forms::form_key(r, s));
        d.set(std::string(route_name(r)), std::move(list));
    }
    return d;
}

RouteCounters Transform::reset_counters() const { return RouteCounters(COUNTER_ORDER); }

// Answers a zeroed table and leaves npc_counter alone; the caller has to assign it, as on_create
// does. NPCs and routes are those now in npc_counter, not a fresh list from npc_keys().
Dictionary Transform::reset_npc_counters() const {
    Dictionary out = npc_counter;
    for (auto& [npc, counters] : out)
        for (auto& [route, value] : counters.edit_dict()) value = Variant(int64_t(0));
    return out;
}

Dictionary Transform::reset_npc_forms() const {
    Dictionary out = npc_curr_form;
    for (auto& [npc, form] : out) form = Variant(BASE);
    return out;
}

// While linked, the table is looked up in game_data on every call, so a replaced record is picked
// up by the next one. Don't keep the reference across a change of game_data, since it points
// inside it. A missing or malformed table falls back to the own store, and changes made there
// don't reach the record.
Dictionary& Transform::npc_hunger() {
    if (npc_stores_linked_) {
        Variant* v = model_.globals().game_data.find("npc_hunger");
        if (v && v->is_dict()) return v->edit_dict();
        log_warning("game record has no npc_hunger table; using the NPCs' own");
    }
    return own_npc_hunger_;
}

// Follows the same link flag and fallback as npc_hunger, but each table is checked separately, so
// one can come from the record while the other is the own store.
Dictionary& Transform::npc_thirst() {
    if (npc_stores_linked_) {
        Variant* v = model_.globals().game_data.find("npc_thirst");
        if (v && v->is_dict()) return v->edit_dict();
        log_warning("game record has no npc_thirst table; using the NPCs' own");
    }
    return own_npc_thirst_;
}

}  // namespace rudoz
