/*
 * Reads and writes the facts kept under string keys in one dictionary that the caller passes in.
 * The writers go through a shared helper that repairs the store and the entry before handing out a
 * reference to change in place. The readers take the store as const and repair nothing.
 */
#include "model/progress_facts.hpp"

#include <algorithm>

#include "model/utilities.hpp"
#include "model/wallet.hpp"

namespace rudoz::facts {

namespace {

// The entry under `key` when it has the wanted shape, else a fresh one.
Variant& entry(Variant& other_data, std::string_view key, Variant::Type type, const Variant& fresh) {
    if (!other_data.is_dict()) other_data = Variant(Dictionary{});
    Variant& v = other_data.edit(Key(key));
    // A value of another type is discarded, not converted: a count saved as text starts again from
    // 0.
    if (v.type() != type) v = fresh;
    return v;
}

}  // namespace

Array& list(Variant& other_data, std::string_view key) {
    return entry(other_data, key, Variant::Type::Array, Variant(Array{})).edit_arr();
}

void add_unique(Variant& other_data, std::string_view key, const Variant& value) {
    // Called for its side effect: it makes sure that an array stands under the key before the
    // append.
    list(other_data, key);
    append_unique(other_data.edit(Key(key)), value);
}

bool contains(const Variant& other_data, std::string_view key, const Variant& value) {
    const Array& l = other_data[Key(key)].arr();
    return std::find(l.begin(), l.end(), value) != l.end();
}

int64_t add_count(Variant& other_data, std::string_view key, int64_t by) {
    Variant& v = entry(other_data, key, Variant::Type::Int, Variant(int64_t(0)));
    v = Variant(v.as_int() + by);
    return v.as_int();
}

int64_t count(const Variant& other_data, std::string_view key) { return other_data[Key(key)].as_int(); }

void add_coins(Variant& other_data, std::string_view key, const Dictionary& coins) {
    wallet::merge_amounts(entry(other_data, key, Variant::Type::Dictionary, Variant(wallet::get_coin_list())).edit_dict(),
                          coins);
}

int64_t coin_total(const Variant& other_data, std::string_view key) {
    return wallet::count_coins(other_data[Key(key)].dict());
}

// Two levels are repaired separately, the dictionary of NPCs and then this NPC's array, so one
// damaged list does not cost the others. Repeated items are kept, since the length of the list
// sets the trade rate.
void add_npc_trade(Variant& other_data, std::string_view npc, const Variant& record) {
    Variant& trades = entry(other_data, NPCTRADES, Variant::Type::Dictionary, Variant(Dictionary{}));
    Variant& given = trades.edit(Key(npc));
    if (!given.is_array()) given = Variant(Array{});
    given.edit_arr().push_back(record);
}

}  // namespace rudoz::facts
