/*
 * Keeps the NPCs' body counters and derives from them the form each NPC shows. Feeding and
 * starving both go through `npc_update_health_lvls`, which moves at most one counter, clamps them
 * all and stores them in `npc_counter`. The form follows from the highest counter and its route's
 * thresholds; `get_npc_active_form_key` works it out anew and notes it in `npc_curr_form`. Names
 * outside `npc_keys` change nothing.
 */
#include "model/npc_forms.hpp"

#include <algorithm>
#include <array>

#include "engine/log.hpp"
#include "model/form_tables.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"

namespace rudoz {

namespace npc_forms {

namespace {

// `at[i]` is the lowest counter value of stage i + 1. The values must ascend, because `cap` takes
// the last one as the highest and `npc_stage_reached` keeps the last one passed.
struct RouteStages {
    Route route;
    std::array<int, STAGES> at;
};

// NPC counter order.
constexpr std::array<RouteStages, 7> STAGE_TABLE = {{
    {Route::Default, {5, 10, 15}},
    {Route::Anorexia, {2, 5, 10}},
    {Route::Healthy, {5, 10, 18}},
    {Route::Unhealthy, {5, 12, 20}},
    {Route::Parasite, {5, 10, 20}},
    {Route::Alien, {5, 11, 19}},
    {Route::Anomaly, {5, 10, 19}},
}};

const RouteStages* find(Route r) {
    for (const auto& s : STAGE_TABLE)
        if (s.route == r) return &s;
    return nullptr;
}

}  // namespace

std::span<const int> thresholds(Route r) {
    const RouteStages* s = find(r);
    return s ? std::span<const int>(s->at) : std::span<const int>();
}

bool is_npc_route(Route r) { return find(r) != nullptr; }

int cap(Route r) {
    auto th = thresholds(r);
    return th.empty() ? 0 : th.back();
}

// Parses into locals first, so the caller's `route` and `stage` stay untouched when the answer is
// false.
bool parse(std::string_view form, Route& route, size_t& stage) {
    Route r;
    size_t n;
    if (!forms::parse_form_key(form, r, n) || !is_npc_route(r) || n > STAGES) return false;
    route = r;
    stage = n;
    return true;
}

// Built once from the stage table; "healthy", for example, maps 5, 10 and 18 to the keys of its
// stages 1, 2 and 3.
const Dictionary& table() {
    static const Dictionary t = [] {
        Dictionary out;
        for (const auto& s : STAGE_TABLE) {
            Dictionary stages;
            for (size_t i = 0; i < STAGES; ++i) stages.set(Key(s.at[i]), forms::form_key(s.route, i + 1));
            out.set(std::string(route_name(s.route)), std::move(stages));
        }
        return out;
    }();
    return t;
}

}  // namespace npc_forms

namespace {

// The stage an NPC counter has reached (0: none).
size_t npc_stage_reached(Route r, int level) {
    // A healthy counter of 12 passes 5 and 10 but not 18, which gives stage 2.
    size_t stage = 0;
    auto th = npc_forms::thresholds(r);
    for (size_t i = 0; i < th.size(); ++i)
        if (level >= th[i]) stage = i + 1;
    return stage;
}

std::optional<Route> npc_route_arg(std::string_view name, const char* op) {
    auto r = route_from_name(name);
    if (!r || !npc_forms::is_npc_route(*r)) {
        log_warning(std::string(op) + ": '" + std::string(name) + "' is not an NPC route");
        return std::nullopt;
    }
    return r;
}

}  // namespace

const Dictionary& Transform::npc_forms() { return npc_forms::table(); }

bool Transform::is_npc(std::string_view npc) const {
    return std::find(npc_keys().begin(), npc_keys().end(), npc) != npc_keys().end();
}

// Answers a copy: a change to it counts only once it is written back to `npc_counter`.
RouteCounters Transform::npc_levels(std::string_view npc) const {
    return RouteCounters::from_variant(npc_counter.get(Key(npc), Variant()));
}

// `id` may be an item code or a route name; the item code is tried first. A plain food or an
// unknown id moves no counter, yet the clamp and the write at the end still run.
void Transform::npc_update_health_lvls(std::string_view id, std::string_view npc) {
    if (!is_npc(npc)) {
        log_warning("npc_update_health_lvls: '" + std::string(npc) + "' is no NPC with a body");
        return;
    }
    RouteCounters levels = npc_levels(npc);
    std::optional<Route> step;
    std::string blocked;
    if (auto item = find_item(id)) {
        const FoodUnits& units = food_units(*item);
        if (!units.plain()) {
            // All units of a food share one route: the NPC steps along it when it
            // counts that route, otherwise along "default".
            step = levels.has(units.route) ? units.route : Route::Default;
            // Stays the food's own route even when the step falls back to "default". The number of
            // units is not read, so a food of several units still makes one step.
            blocked = std::string(route_name(units.route));
        }
    } else if (auto r = route_from_name(id); r && levels.has(*r)) {
        step = *r;
        blocked = std::string(id);
    } else {
        log_warning("npc_update_health_lvls: '" + std::string(id) + "' is neither an item code nor an NPC route");
    }
    if (step) {
        const std::string npc_key(npc);
        const std::string target = _get_priority_reduction_target(route_name(*step), {blocked}, &npc_key);
        // When the answer names a route, that counter changes by the drain weight and the stepped
        // route does not grow in the same call. Only an answer that is no route name lets the
        // step's own counter grow.
        if (auto t = route_from_name(target)) {
            if (int* level = levels.find(*t)) *level += forms::drain_weight(*step, *t);
        } else if (int* level = levels.find(*step)) {
            grow(*level);
        }
    }
    // Holds each counter between 0 and its route's last threshold, so anorexia stops at 10 and a
    // route without NPC stages stays at 0.
    for (auto& [r, v] : levels.entries()) v = std::clamp(v, 0, npc_forms::cap(r));
    npc_counter.set(Key(npc), levels.to_variant());
}

std::optional<std::string> Transform::get_npc_top_result(std::string_view npc) const {
    if (!is_npc(npc)) {
        log_warning("get_npc_top_result: '" + std::string(npc) + "' is no NPC with a body");
        return std::nullopt;
    }
    return std::string(route_name(npc_top_route(npc)));
}

// The comparison is strict, so on a tie the route that comes first among the entries wins, and
// with all counters at 0 the answer is `Route::Default`.
Route Transform::npc_top_route(std::string_view npc) const {
    const RouteCounters levels = npc_levels(npc);
    Route best = Route::Default;
    int best_level = 0;
    for (const auto& [r, v] : levels.entries())
        if (v > best_level) {
            best = r;
            best_level = v;
        }
    return best;
}

// Not a mere query: it also stores the form and records it under the NPC's name, an underscore and
// the form key.
std::optional<std::string> Transform::get_npc_active_form_key(std::string_view npc) {
    if (!is_npc(npc)) {
        log_warning("get_npc_active_form_key: '" + std::string(npc) + "' is no NPC with a body");
        return std::nullopt;
    }
    const Route top = npc_top_route(npc);
    const size_t stage = npc_stage_reached(top, npc_levels(npc).get(top));
    const std::string form = stage == 0 ? std::string(BASE) : forms::form_key(top, stage);
    npc_curr_form.set(Key(npc), form);
    record_form(std::string(npc) + "_" + form);
    return form;
}

// Gives the threshold already passed, not the next one: a top parasite counter of 14 answers 10.
int Transform::get_npc_active_form_threshold(std::string_view npc) const {
    if (!is_npc(npc)) return 0;
    const Route top = npc_top_route(npc);
    const size_t stage = npc_stage_reached(top, npc_levels(npc).get(top));
    return stage == 0 ? 0 : npc_forms::thresholds(top)[stage - 1];
}

int Transform::get_npc_total_of_form(std::string_view route) const {
    auto r = npc_route_arg(route, "get_npc_total_of_form");
    return r ? npc_forms::cap(*r) : 0;
}

std::optional<std::string> Transform::get_npc_form_key(std::string_view form) const {
    Route r;
    size_t stage;
    if (!npc_forms::parse(form, r, stage)) return std::nullopt;
    return std::string(route_name(r));
}

namespace {
// Stage (1-based) of the neighbour of `form` among an NPC route's stages, or 0
// past an end; a form outside the route stands after the last stage.
size_t npc_neighbour_stage(Route r, std::string_view form, bool next) {
    // Positions count from 0 and stages from 1. From stage 1 (position 0) next gives 2 and
    // previous gives 0, none; from stage 3 (position 2) next gives 0 and previous gives 2.
    size_t pos = npc_forms::STAGES;
    Route fr;
    size_t stage;
    if (npc_forms::parse(form, fr, stage) && fr == r) pos = stage - 1;
    if (next) return pos + 1 < npc_forms::STAGES ? pos + 2 : 0;
    // The current position counted from 0 is also the previous stage's number counted from 1.
    return pos;
}
}  // namespace

std::optional<std::string> Transform::get_npc_next_form(std::string_view route, std::string_view form,
                                                        bool next) const {
    auto r = npc_route_arg(route, "get_npc_next_form");
    if (!r) return std::nullopt;
    const size_t stage = npc_neighbour_stage(*r, form, next);
    if (stage == 0) return std::nullopt;
    return forms::form_key(*r, stage);
}

// Takes the same walk as `get_npc_next_form`, so the value belongs to the form named there: after
// "healthy1" comes stage 2 with 10.
int Transform::get_npc_next_form_value(std::string_view route, std::string_view form, bool next) const {
    auto r = npc_route_arg(route, "get_npc_next_form");
    if (!r) return 0;
    const size_t stage = npc_neighbour_stage(*r, form, next);
    return stage == 0 ? 0 : npc_forms::thresholds(*r)[stage - 1];
}

std::optional<std::string> Transform::feed_npc(std::string_view npc, std::string_view code) {
    if (!is_npc(npc)) {
        log_warning("feed_npc: '" + std::string(npc) + "' is no NPC with a body");
        return std::nullopt;
    }
    auto item = find_item(code);
    if (!item) {
        log_warning("feed_npc: '" + std::string(code) + "' is no item code");
        return std::nullopt;
    }
    const ItemRow& row = item_row(*item);
    Variant& hunger = npc_hunger()[Key(npc)];
    Variant& thirst = npc_thirst()[Key(npc)];
    // A gain past the top is lost: an NPC 3 short of `npc_satiation` gains 3 from a food worth 10.
    hunger = Variant(std::clamp<int64_t>(hunger.as_int() + row.hunger, 0, npc_satiation));
    thirst = Variant(std::clamp<int64_t>(thirst.as_int() + row.thirst, 0, npc_thirstmax));
    npc_update_health_lvls(code, npc);
    // Asked after the counters have moved, so the answer already reflects this food.
    return get_npc_active_form_key(npc);
}

std::vector<std::string> Transform::npc_hunger_tick() {
    std::vector<std::string> starved;
    Dictionary& hunger = npc_hunger();
    Dictionary& thirst = npc_thirst();
    for (const auto& npc : npc_keys()) {
        Variant* h = hunger.find(Key(npc));
        int64_t value = h ? h->as_int() : 0;
        // A missing entry was read as 0 and skips this block, so `h` is never null where it is
        // written. With hunger 5 and thirst 0 the tick leaves 3.
        if (value > 0) {
            value -= 1;
            if (thirst.get(Key(npc), Variant(int64_t(0))).as_int() == 0) value -= 1;
            // A parched NPC at 1 would fall to -1; the store never shows less than empty.
            value = std::max<int64_t>(value, 0);
            *h = Variant(value);
        }
        // Tests the lowered value, so an NPC whose hunger has just reached 0 is counted in the
        // same tick.
        if (value > 0) continue;
        Variant& count = npc_anorexia[Key(npc)];
        count = Variant(count.as_int() + 1);
        // The count starts over at each starvation step, so the next one needs the full number of
        // empty ticks again. Only the counter moves here; `npc_curr_form` keeps its old value
        // until the active form is asked for.
        if (count.as_int() >= NPC_STARVATION_TICKS) {
            count = Variant(int64_t(0));
            npc_update_health_lvls(ANOREXIA, npc);
            starved.push_back(npc);
        }
    }
    return starved;
}

}  // namespace rudoz
