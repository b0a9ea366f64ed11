/*
 * Builds the text lists of the developer tools from the model's route, character and price tables,
 * and fills or reads the drop-downs that show them.
 */
#include "game/devtools/route_lists.hpp"

#include "engine/ui/option_button.hpp"
#include "model/item_catalogue.hpp"
#include "model/routes.hpp"
#include "model/transform.hpp"

namespace rudoz::devtools {

std::vector<std::string> route_list() {
    std::vector<std::string> out{NO_ROUTE};
    for (Route r : COUNTER_ORDER) out.emplace_back(route_name(r));
    return out;
}

std::vector<std::string> character_list() {
    std::vector<std::string> out{PLAYER};
    for (const auto& npc : Transform::npc_keys()) out.push_back(npc);
    return out;
}

std::vector<std::string> foods_of_route(const std::string& route) {
    std::vector<std::string> out;
    const bool plain = route == NO_ROUTE;
    const auto r = route_from_name(route);
    // Unknown text stops here, so `*r` below is read only for a real route; "none" takes the plain
    // branch and never touches it.
    if (!plain && !r) return out;
    for (ItemId id : pricelist_order()) {
        const FoodUnits& units = food_units(id);
        if (plain ? units.plain() : (!units.plain() && units.route == *r)) out.emplace_back(item_code(id));
    }
    return out;
}

void show_list(OptionButton* list, const std::vector<std::string>& items) {
    if (!list) return;
    list->clear();
    list->set_items(items);
    // Index 0 exists only in a filled list, so an empty one just loses its old text.
    if (items.empty())
        list->set_text("");
    else
        list->select(0);
}

std::string picked_item(const OptionButton* list) {
    // A null list or an index outside the items gives an empty string.
    if (!list || list->selected() < 0 || list->selected() >= list->item_count()) return {};
    return list->items()[size_t(list->selected())];
}

}  // namespace rudoz::devtools
