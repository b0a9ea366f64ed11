/*
 * Joins four separately ordered tables into one index by catalogue position, so that after
 * `find_item` has turned a code into an id, units, price and digestion are plain array reads. The
 * index is built by the first call that needs it and does not change afterwards. Ids are used as
 * array positions without a range check, so callers must pass ids that came from `find_item` or
 * from one of the order lists.
 */
#include "model/item_catalogue.hpp"

#include <unordered_map>

#include "engine/log.hpp"
#include "model/item_tables.hpp"

namespace rudoz {

namespace {

// The four tables joined by item id, built once on first use.
struct ItemIndex {
    std::unordered_map<std::string_view, ItemId> by_code;
    std::array<FoodUnits, ITEM_COUNT> units{};
    std::array<int, ITEM_COUNT> price{};
    std::array<DigestRow, ITEM_COUNT> digest{};
    std::array<ItemId, ITEM_COUNT> price_order{};
    std::array<ItemId, ITEM_COUNT> digest_order{};

    ItemIndex() {
        by_code.reserve(ITEM_COUNT * 2);
        // The code map has to be complete before the joins below, since `lookup` reads it.
        for (size_t i = 0; i < ITEM_COUNT; ++i) by_code.emplace(tables::ITEM_DIR[i].code, ItemId(i));
        // A code that no unit group lists stays a plain food.
        units.fill(FoodUnits{Route::Default, 0});
        for (const auto& group : tables::FOOD_DIR)
            for (auto code : group.codes)
                if (auto id = lookup(code, "route units")) units[*id] = {group.route, group.count};
        // Values go to the id a code names, while the order lists keep the row's place: if price
        // row 0 names the code at catalogue position 7, `price[7]` takes its price and
        // `price_order[0]` is 7.
        for (size_t i = 0; i < ITEM_COUNT; ++i) {
            const auto& row = tables::PRICELIST[i];
            if (auto id = lookup(row.code, "price list")) {
                price[*id] = row.price;
                price_order[i] = *id;
            }
            const auto& dig = tables::DIGEST_ITEMS[i];
            if (auto id = lookup(dig.code, "digestion table")) {
                digest[*id] = dig.row;
                digest_order[i] = *id;
            }
        }
    }

    std::optional<ItemId> lookup(std::string_view code, const char* table) const {
        auto it = by_code.find(code);
        if (it != by_code.end()) return it->second;
        log_error(std::string("item table '") + table + "' names an unknown item code: " + std::string(code));
        return std::nullopt;
    }
};

// Building inside the function puts the work off until the first call, so the tables of another
// source file are not read while this one is still being initialised.
const ItemIndex& index() {
    static const ItemIndex idx;
    return idx;
}

}  // namespace

std::span<const ItemRow> item_rows() { return tables::ITEM_DIR; }
const ItemRow& item_row(ItemId id) { return tables::ITEM_DIR[id]; }
std::string_view item_code(ItemId id) { return tables::ITEM_DIR[id].code; }

std::optional<ItemId> find_item(std::string_view code) {
    const auto& m = index().by_code;
    auto it = m.find(code);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

std::string_view item_folder(ItemId id) {
    const auto& u = food_units(id);
    return u.plain() ? std::string_view("normal") : route_name(u.route);
}

std::string item_scene_path(ItemId id) {
    std::string path = "game/items/";
    path += item_folder(id);
    path += '/';
    path += tables::ITEM_DIR[id].file;
    return path;
}

const FoodUnits& food_units(ItemId id) { return index().units[id]; }
int item_price(ItemId id) { return index().price[id]; }
const DigestRow& digest_row(ItemId id) { return index().digest[id]; }
std::span<const ItemId> pricelist_order() { return index().price_order; }
std::span<const ItemId> digest_order() { return index().digest_order; }

}  // namespace rudoz
