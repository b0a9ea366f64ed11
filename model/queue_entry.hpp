#pragma once
// One food being digested: how far it has got and what it gives per tick.
// Saved inside "queue_data" with these keys.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

struct QueueEntry {
    int64_t maxvalue = 0;
    int64_t thirstrate = 0;
    int64_t hungerrate = 0;
    int64_t tick = 1;
    int64_t current = 0;
    std::string itemcode;
    double rate = 1.0;
    Variant texture;
    std::optional<int64_t> absorbrate;
    std::optional<int64_t> digestrate;

    bool is_drink() const { return thirstrate > hungerrate; }

    Variant to_variant() const;
    // A saved entry; missing keys keep their defaults.
    static QueueEntry from_variant(const Variant& v);
    bool operator==(const QueueEntry&) const = default;
};

}  // namespace rudoz
