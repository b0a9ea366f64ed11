/*
 * Arms one gift in the game record and later moves it into the inventory. arm fills `manly_item`
 * and raises `manly_active`; take_gift clears only the item, so the raised flag keeps arm from
 * drawing again.
 */
#include "model/gift_giver.hpp"

#include "engine/log.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/vender.hpp"

namespace rudoz::gift_giver {

std::vector<std::string> candidates() {
    std::vector<std::string> out;
    // The bound is inclusive: an item of 1000 yen qualifies, one of 999 does not.
    for (ItemId id : Vender::pricelist())
        if (item_price(id) >= MIN_PRICE) out.emplace_back(item_code(id));
    return out;
}

bool has_gift(const Variant& game_data) {
    return game_data["manly_active"].as_bool() && game_data["manly_item"].is_string();
}

void arm(Model& m) {
    Variant& record = m.globals().game_data;
    if (const Variant& saved = record["manly_item"]; !saved.is_null() && !(saved.is_string() && find_item(saved.str()))) {
        log_warning("gift-giver: the saved gift " + saved.to_string() + " is no known item; a new one is picked");
        record.set("manly_item", Variant());
        // Lowering the flag lets the check below fall through to a new draw.
        record.set("manly_active", false);
    }
    if (record["manly_active"].as_bool()) return;
    const std::vector<std::string> all = candidates();
    const std::string* pick = m.globals().rng.pick(all);
    // Without a candidate the record stays unarmed, so a later call tries again.
    if (!pick) return;
    record.set("manly_item", Variant(*pick));
    record.set("manly_active", true);
}

bool take_gift(Model& m) {
    Variant& record = m.globals().game_data;
    if (!has_gift(record)) return false;
    const Variant gift = m.vender().get_new_item(record["manly_item"].str());
    // Cleared before the null check, so a code that yields no record is dropped too and not tried
    // again.
    record.set("manly_item", Variant());
    if (gift.is_null()) return false;
    Variant& inventory = record.edit("inventory");
    if (!inventory.is_array()) inventory = Variant(Array{});
    inventory.edit_arr().push_back(gift);
    return true;
}

}  // namespace rudoz::gift_giver
