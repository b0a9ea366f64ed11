// The coffee machine's menu: what a typed name pours, and what its drops cost.
#include <utility>

#include "model/vender.hpp"

namespace rudoz {

// clang-format off
const std::vector<CoffeeName>& Vender::cm_items() {
    static const std::vector<CoffeeName> names = {
        {"coffee",    {"starsucskfrappe"}},
        {"water",     {"antarticwater", "essentialwater", "watermountain", "figiwater"}},
        {"cola",      {"kolaclassic", "kolachost", "kolazero", "pepc", "pepc+"}},
        {"soda",      {"8-up", "9-up", "10-up", "mantafizz", "mountainview", "volcanoview"}},
        {"energy",    {"deadbullblue", "deadbullred", "wonsterbattery"}},
        {"sports",    {"gatorraid", "ponarisweat"}},
        {"beer",      {"redhorse"}},
        {"chocolate", {"nootelladrink", "xocaloatl"}},
        {"blood",     {"bloodshake", "bloodcocktail", "bottledblood"}},
    };
    return names;
}

std::optional<int64_t> Vender::drinks_pricelist(std::string_view code) {
    static const std::vector<std::pair<std::string_view, int64_t>> prices = {
        {"starsucskfrappe", 150}, {"nootelladrink", 150}, {"xocaloatl", 250},
        {"bloodshake", 200},      {"bloodcocktail", 200}, {"bottledblood", 200},
    };
    for (const auto& [drink, price] : prices)
        if (drink == code) return price;
    return std::nullopt;
}
// clang-format on

}  // namespace rudoz
