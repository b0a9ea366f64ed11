#pragma once
// The raw item tables, as written in their source files. Game code reads them
// through item_catalogue.hpp, which indexes them by item id.
#include <array>
#include <string_view>
#include <vector>

#include "model/item_catalogue.hpp"

namespace rudoz::tables {

extern const std::array<ItemRow, ITEM_COUNT> ITEM_DIR;

// Route units: every code of a group eats as `count` units of `route`.
struct UnitGroup {
    Route route;
    int count;  // 0: plain foods
    std::vector<std::string_view> codes;
};
extern const std::vector<UnitGroup> FOOD_DIR;

struct PriceRow {
    std::string_view code;
    int price;
};
extern const std::array<PriceRow, ITEM_COUNT> PRICELIST;

struct DigestEntry {
    std::string_view code;
    DigestRow row;
};
extern const std::array<DigestEntry, ITEM_COUNT> DIGEST_ITEMS;

}  // namespace rudoz::tables
