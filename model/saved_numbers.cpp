/*
 * Clamps the numbers of a loaded record in place, walking its nested arrays and dictionaries with
 * an explicit stack that pairs each value's address with the path shown in the log.
 */
#include "model/saved_numbers.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.hpp"

namespace rudoz {

size_t hold_saved_numbers(Variant& record, std::string_view file) {
    constexpr double LIMIT = double(SAVED_NUMBER_LIMIT);
    size_t held = 0;
    // (value, where it sits); saved records are at most a few dozen levels deep.
    std::vector<std::pair<Variant*, std::string>> pending{{&record, ""}};
    while (!pending.empty()) {
        // The stacked addresses stay valid because the walk overwrites numbers only and never adds
        // or removes an element.
        auto [v, where] = std::move(pending.back());
        pending.pop_back();
        if (v->is_array()) {
            Array& a = v->edit_arr();
            for (size_t i = 0; i < a.size(); ++i) pending.emplace_back(&a[i], where + "[" + std::to_string(i) + "]");
        } else if (v->is_dict()) {
            for (auto& [k, e] : v->edit_dict())
                pending.emplace_back(&e, where.empty() ? k.to_string() : where + "." + k.to_string());
        } else if (v->is_int() || (v->is_float() && std::isfinite(v->as_float()))) {
            // NaN and infinities never get here and stay as they are. Doubles are exact around the
            // limit, so an integer 1000000001 is caught and becomes 1000000000.
            const double x = v->as_float();
            if (x >= -LIMIT && x <= LIMIT) continue;
            // Taken before the overwrite, since the log line shows both values.
            const std::string was = v->to_string();
            if (v->is_int()) *v = Variant(x < 0 ? -SAVED_NUMBER_LIMIT : SAVED_NUMBER_LIMIT);
            else *v = Variant(x < 0 ? -LIMIT : LIMIT);
            log_warning(std::string(file) + ": " + (where.empty() ? "the value" : where) + " = " + was +
                        " is out of range; held at " + v->to_string());
            ++held;
        }
    }
    return held;
}

}  // namespace rudoz
