#pragma once
// Which food the vending machine drops for a coin amount: the price list, the
// price groups, the per-game coin-amount list drawn from the game's seed and
// the day, and the daily caps of a few foods. Also makes every item record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "model/coin_amount_list.hpp"
#include "model/item_catalogue.hpp"

namespace rudoz {

class Model;

// A capped food's record in `foodcount_perday`.
struct FoodCap {
    ItemId id;
    int64_t count = 0;
    int64_t max_perday = 0;
    bool at_cap() const { return count >= max_perday; }
    bool operator==(const FoodCap&) const = default;
};

// A name the coffee machine understands and the drinks it pours for it.
struct CoffeeName {
    std::string_view name;
    std::vector<std::string_view> drinks;
};

// Price -> codes of that price, groups in the order first met.
using PriceGroups = std::vector<std::pair<int, std::vector<ItemId>>>;

class Vender : public Node {
    RUDOZ_NODE(Vender, Node)
public:
    explicit Vender(Model& model);
    // What the singleton does once every singleton exists.
    void on_create();

    // The constant price list: all 168 codes in list order.
    static std::span<const ItemId> pricelist() { return pricelist_order(); }
    static std::optional<int> get_price(std::string_view code);

    // The coffee machine's names, in the order a typed text is matched
    // against them, and the prices its drops carry: a drink the names pour
    // costs its price-list price; nothing for any other code.
    static const std::vector<CoffeeName>& cm_items();
    static std::optional<int64_t> drinks_pricelist(std::string_view code);

    std::vector<int64_t> fixed_prices = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 50};
    PriceGroups grouplist;
    CoinAmountList dynamiclist;             // saved as "dynamic_list"
    std::vector<FoodCap> foodcount_perday;  // saved as "foodcount_perday"
    int64_t day = 0;

    // The main menu's rebuild: fixed amounts, price groups, a fresh draw.
    void update_list();
    // Draws the coin-amount list for the current day from the game's seed.
    void create_dynamiclist();
    // The seed number of a draw: the game seed's digits followed by the day
    // written with at least five digits.
    static uint64_t dynamiclist_seed(int64_t game_seed, int64_t day);
    // The food dropped for an inserted amount.
    std::string get_item(int64_t cost);
    ItemId get_item_id(int64_t cost);
    // A new item record [price, code, extras]; null (and a logged line) for a
    // code the catalogue lacks.
    Variant get_new_item(std::string_view code);

    struct Filtered {
        CoinAmountList dynamiclist;
        PriceGroups grouplist;
        std::vector<ItemId> pricelist;
    };
    // Copies without the foods at their cap, for one choice at `cost`.
    Filtered filter_list(int64_t cost) const;
    std::vector<ItemId> filter_maxfood_perday() const;
    static int64_t get_hundred_value(int64_t amount) { return amount / 100 * 100; }
    std::vector<FoodCap> reset_foodcount() const;
    CoinAmountList reset_dynamic_list() const { return {}; }

    // The machine placed an item of `code` in its tray.
    void count_spawned(std::string_view code);
    FoodCap* find_cap(ItemId id);

    Variant foodcount_to_variant() const;
    // Unknown codes are logged and left out; a missing or broken record gives
    // the fresh caps.
    std::vector<FoodCap> foodcount_from_variant(const Variant& v) const;

private:
    bool at_cap(ItemId id) const;
    Model& model_;
};

}  // namespace rudoz
