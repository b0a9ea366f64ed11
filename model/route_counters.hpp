#pragma once
// An ordered set of route counters (route key -> integer), as the girl's and
// each NPC's transformation progress are kept and saved. The key order is part
// of the data: the leading route among equal counters is the earlier one.
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/variant.hpp"
#include "model/routes.hpp"

namespace rudoz {

class RouteCounters {
public:
    RouteCounters() = default;
    // Every given route at 0, in the given order.
    explicit RouteCounters(std::span<const Route> order);

    bool has(Route r) const { return find(r) != nullptr; }
    // The counter, or 0 for a route without one.
    int get(Route r) const;
    // Sets the counter, adding the route at the end when it has none.
    void set(Route r, int value);
    // A counter that exists; nullptr for a route without one.
    int* find(Route r);
    const int* find(Route r) const;

    const std::vector<std::pair<Route, int>>& entries() const { return entries_; }
    std::vector<std::pair<Route, int>>& entries() { return entries_; }
    size_t size() const { return entries_.size(); }

    // {"default": 0, "healthy": 0, ...} in this order.
    Variant to_variant() const;
    // Reads a saved counter dictionary; keys that are no route key are logged
    // and left out, values read as whole numbers.
    static RouteCounters from_variant(const Variant& v);

    bool operator==(const RouteCounters&) const = default;

private:
    std::vector<std::pair<Route, int>> entries_;
};

}  // namespace rudoz
