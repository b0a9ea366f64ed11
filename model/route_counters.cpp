/*
 * Keeps a count per route in a small list of pairs, searched from front to back. Lookups share the
 * two find methods, and set appends a route it does not find, so insertion order is kept and a
 * route appears once when added through it.
 */
#include "model/route_counters.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/log.hpp"

namespace rudoz {

RouteCounters::RouteCounters(std::span<const Route> order) {
    entries_.reserve(order.size());
    for (Route r : order) entries_.emplace_back(r, 0);
}

const int* RouteCounters::find(Route r) const {
    for (const auto& e : entries_)
        if (e.first == r) return &e.second;
    return nullptr;
}

int* RouteCounters::find(Route r) {
    for (auto& e : entries_)
        if (e.first == r) return &e.second;
    return nullptr;
}

int RouteCounters::get(Route r) const {
    const int* v = find(r);
    // A route without an entry reads as 0, and reading does not add one.
    return v ? *v : 0;
}

void RouteCounters::set(Route r, int value) {
    if (int* v = find(r))
        *v = value;
    else
        entries_.emplace_back(r, value);
}

Variant RouteCounters::to_variant() const {
    Dictionary d;
    for (const auto& [r, v] : entries_) d.set(std::string(route_name(r)), Variant(int64_t(v)));
    return Variant(std::move(d));
}

RouteCounters RouteCounters::from_variant(const Variant& v) {
    RouteCounters out;
    if (!v.is_dict()) {
        // Null gives empty counters silently; another type is logged first.
        if (!v.is_null()) log_warning("route counters: expected a dictionary, got " + v.type_name());
        return out;
    }
    for (const auto& [key, value] : v.dict()) {
        auto r = key.is_string() ? route_from_name(key.as_string()) : std::nullopt;
        if (!r) {
            log_warning("route counters: '" + key.to_string() + "' is not a route key; ignored");
            continue;
        }
        const int64_t n = value.as_int();
        if (n < INT32_MIN || n > INT32_MAX) log_warning("route counters: '" + key.to_string() + "' is out of range; held");
        // The clamp comes before the narrowing to int, so 3000000000 is held at 2147483647 instead
        // of changing its value in the cast.
        out.set(*r, int(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)));
    }
    return out;
}

}  // namespace rudoz
