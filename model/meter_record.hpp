#pragma once
// The hunger and thirst meters with their tops and rates: `Digest.data`, saved
// whole as "digest_data" with its keys in this order.
#include <cstdint>

#include "engine/variant.hpp"

namespace rudoz {

class ValueFileWriter;

// name, in key order
// clang-format off
#define RUDOZ_METER_FIELDS(X)                                                                       \
    X(hunger_val) X(hunger_max) X(thirst_val) X(thirst_max) X(hunger_maxplus) X(thirst_maxplus)   \
    X(hunger_maxbase) X(thirst_maxbase) X(hunger_maxbaseplus) X(thirst_maxbaseplus) X(hunger_rate) \
    X(thirst_rate) X(hunger_ratebase) X(thirst_ratebase) X(digest_rate) X(absorb_rate)             \
    X(digest_ratebase) X(absorb_ratebase) X(hunger_rateplus) X(thirst_rateplus) X(digest_rateplus) \
    X(absorb_rateplus) X(hunger_bonus) X(thirst_bonus) X(maxval_bonus)
// clang-format on

struct MeterRecord {
#define RUDOZ_METER_MEMBER(name) int64_t name = 0;
    RUDOZ_METER_FIELDS(RUDOZ_METER_MEMBER)
#undef RUDOZ_METER_MEMBER

    Variant to_variant() const;
    // The same dictionary written straight into a file's text.
    void write(ValueFileWriter& out) const;
    // Keys missing from a saved record keep the values of `base`; values are
    // read as whole numbers.
    static MeterRecord from_variant(const Variant& v, const MeterRecord& base);

    // The value under a key name, or nullptr for a name that is no meter key.
    int64_t* field(std::string_view key);

    bool operator==(const MeterRecord&) const = default;
};

}  // namespace rudoz
