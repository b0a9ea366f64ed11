// The coffee machine's menu: what a typed name pours, and what its drops cost.
// A typed text pours from the first name that contains it, so the order below
// decides ties ("soda" is a lemon soda, "coffee" an iced one). The last names
// are for players who type whatever comes to mind.
#include <algorithm>
#include <utility>

#include "model/vender.hpp"

namespace rudoz {

// clang-format off
const std::vector<CoffeeName>& Vender::cm_items() {
    static const std::vector<CoffeeName> names = {
        {"water",         {"antarticwater", "essentialwater", "watermountain", "figiwater"}},
        {"mineral water", {"figiwater", "essentialwater"}},
        {"cola",          {"kolaclassic", "kolazero", "pepc", "pepc+"}},
        {"diet cola",     {"kolazero", "pepc"}},
        {"lemon soda",    {"8-up", "9-up", "10-up"}},
        {"orange soda",   {"mantafizz"}},
        {"lime soda",     {"mountainview", "volcanoview"}},
        {"energy drink",  {"deadbullblue", "deadbullred", "wonsterbattery"}},
        {"sports drink",  {"gatorraid", "ponarisweat"}},
        {"beer",          {"redhorse"}},
        {"iced coffee",   {"starsucskfrappe"}},
        {"hot chocolate", {"nootelladrink", "xocaloatl"}},
        // Not on any sticker.
        {"tomato juice",  {"bloodshake"}},
        {"blood",         {"bottledblood", "bloodcocktail", "bloodshake"}},
        {"ghost",         {"kolachost"}},
        {"sewer",         {"bottledsewer"}},
        {"oil",           {"bottledoil"}},
    };
    return names;
}
// clang-format on

// A drink the names pour costs what it costs in the vending machine's price list.
std::optional<int64_t> Vender::drinks_pricelist(std::string_view code) {
    const auto& names = cm_items();
    const bool poured = std::any_of(names.begin(), names.end(), [&](const CoffeeName& n) {
        return std::find(n.drinks.begin(), n.drinks.end(), code) != n.drinks.end();
    });
    if (!poured) return std::nullopt;
    if (auto price = get_price(code); price && *price > 0) return int64_t(*price);
    return std::nullopt;
}

}  // namespace rudoz
