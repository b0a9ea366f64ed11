/*
 * Keeps one wish in the game record and settles its price. ensure_wish draws or repairs the wish,
 * pay_wish takes the yen or the food, and open_tree then records that the way is open. The three
 * share only `entrance_item` and `clone_unlock`, and pay_wish changes neither, so open_tree has to
 * follow an Accepted answer.
 */
#include "model/gatekeeper.hpp"

#include <algorithm>
#include <array>

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"

namespace rudoz::gatekeeper {

std::optional<int64_t> wish_sum(const std::string& wish) {
    static const std::array<const char*, 6> sums = {"500", "750", "1000", "1500", "2000", "2500"};
    // Only an exact match counts, so "750" gives 750 while "600" or "0750" gives nothing. The
    // conversion therefore sees nothing but these six texts.
    for (const char* s : sums)
        if (wish == s) return std::stoll(s);
    return std::nullopt;
}

namespace {

bool known_wish(const Variant& wish) {
    return wish.is_string() && (wish_sum(wish.str()) || find_item(wish.str()));
}

}  // namespace

Variant ensure_wish(Model& m) {
    Globals& g = m.globals();
    Variant& record = g.game_data;
    if (const Variant& saved = record["entrance_item"]; !saved.is_null() && !known_wish(saved)) {
        log_warning("gatekeeper: the saved wish " + saved.to_string() + " is no sum and no known food; a new one is drawn");
        record.set("entrance_item", Variant());
        // The flag is cleared with the wish; if it stayed true, the draw below would be skipped.
        record.set("clone_unlock", false);
    }
    if (record["entrance_item"].is_null() && !record["clone_unlock"].as_bool()) {
        const auto& items = Progression::entrance_items();
        record.set("entrance_item", Variant(items[size_t(g.rng.below(items.size()))]));
    }
    return record["entrance_item"];
}

Payment pay_wish(Model& m) {
    Globals& g = m.globals();
    const Variant& wish = g.game_data["entrance_item"];
    if (!known_wish(wish)) {
        log_warning("gatekeeper: no wish to pay");
        return Payment::Declined;
    }
    if (const auto sum = wish_sum(wish.str())) {
        // With a wish of "1500", a wallet of 1499 yen is declined before any coin moves.
        if (g.count_wallet() < *sum) return Payment::Declined;
        return g.reduct_wallet(*sum) ? Payment::Accepted : Payment::Declined;
    }
    // The fresh record comes first because the search below compares whole records with it, not
    // just codes.
    const Variant fresh = m.vender().get_new_item(wish.str());
    Variant* inventory = g.game_data.find("inventory");
    if (fresh.is_null() || !inventory || !inventory->is_array()) return Payment::Declined;
    auto& list = inventory->edit_arr();
    auto it = std::find(list.begin(), list.end(), fresh);
    if (it == list.end()) return Payment::Declined;
    list.erase(it);
    return Payment::Accepted;
}

void open_tree(Variant& game_data) {
    game_data.set("clone_unlock", true);
    game_data.set("entrance_item", Variant());
}

}  // namespace rudoz::gatekeeper
