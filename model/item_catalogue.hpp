#pragma once
// The game's 168 foods and drinks as typed tables. Four tables share the same
// codes: the catalogue (scene, title, what an NPC gets from it), the route units,
// the price list and the digestion table; each keeps its own row order, and an
// `ItemId` (the position in the catalogue) reaches a code's row in all four.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/routes.hpp"

namespace rudoz {

using ItemId = uint16_t;
inline constexpr size_t ITEM_COUNT = 168;

struct ItemRow {
    std::string_view code;
    std::string_view file;   // scene file name inside its route folder
    std::string_view title;  // English title
    int hunger;              // what an NPC's hunger gains when fed it
    int thirst;              // what an NPC's thirst gains when fed it
};

// A food's route units: `count` units of `route`; count 0 is a plain food.
struct FoodUnits {
    Route route;
    int count;
    bool plain() const { return count == 0; }
    bool operator==(const FoodUnits&) const = default;
};

// How a food digests: ticks it lasts, thirst and hunger per tick.
struct DigestRow {
    int maxvalue;
    int thirstrate;
    int hungerrate;
    bool is_drink() const { return thirstrate > hungerrate; }
};

// Catalogue rows in catalogue order.
std::span<const ItemRow> item_rows();
const ItemRow& item_row(ItemId id);
std::string_view item_code(ItemId id);
std::optional<ItemId> find_item(std::string_view code);

// "game/items/<route folder>/<file>"; plain foods lie in the folder "normal".
std::string item_scene_path(ItemId id);
std::string_view item_folder(ItemId id);

const FoodUnits& food_units(ItemId id);
// Price-list price in yen (-1 for the grown bottled-fetus stages).
int item_price(ItemId id);
const DigestRow& digest_row(ItemId id);

// Item ids in price-list order (the order the coin-amount draw walks).
std::span<const ItemId> pricelist_order();
// Item ids in digestion-table order.
std::span<const ItemId> digest_order();

}  // namespace rudoz
