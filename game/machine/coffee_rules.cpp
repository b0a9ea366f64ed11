/*
 * Decides what a typed name pours and what record the drop carries, without touching any scene
 * node. The text is matched against the name table, one drink of the matching entry is drawn, and
 * its code is then priced into a record. Failures come back as null or an empty optional, which
 * the caller has to check.
 */
#include "game/machine/coffee_rules.hpp"

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "model/item_catalogue.hpp"
#include "model/vender.hpp"

namespace rudoz::coffee {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

const CoffeeName* find_name(std::string_view text) {
    const std::string wanted = lower(text);
    if (wanted.empty()) return nullptr;
    // Only the typed text is lowered, so a table name is found only through its lower-case
    // spelling. With several matches the earlier entry wins, even if a later one fits exactly.
    for (const CoffeeName& entry : Vender::cm_items())
        if (entry.name.find(wanted) != std::string_view::npos) return &entry;
    return nullptr;
}

std::optional<std::string> get_item(std::string_view text, Rng& rng) {
    const CoffeeName* entry = find_name(text);
    if (!entry || entry->drinks.empty()) return std::nullopt;
    const auto n = int64_t(entry->drinks.size());
    // The upper bound is n - 1 because the draw includes both ends: three drinks give 0 to 2.
    return std::string(entry->drinks[size_t(rng.randi_range(0, n - 1))]);
}

Variant drop_record(std::string_view code) {
    if (!find_item(code)) {
        log_error("coffee machine: the drink \"" + std::string(code) + "\" has no row in the item catalogue");
        return Variant();
    }
    // Stands only when the drinks list has no price but the general list does; that list's own
    // figure is not used.
    int64_t price = PLAIN_PRICE;
    if (auto drink_price = Vender::drinks_pricelist(code))
        price = *drink_price;
    else if (!Vender::get_price(code)) {
        log_error("coffee machine: the drink \"" + std::string(code) + "\" has no price");
        return Variant();
    }
    return Variant(Array{Variant(price), Variant(std::string(code)), Variant(Dictionary{})});
}

}  // namespace rudoz::coffee
