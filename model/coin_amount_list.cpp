/*
 * Keeps an ordered list of amount and item pairs, plus two tables of positions in it: one by
 * amount, one by item id. Appending extends the tables in place, while replacing a code or erasing
 * an entry rebuilds both through reindex. Loading feeds its entries through set, so a loaded list
 * obeys the same rules as one built in play.
 */
#include "model/coin_amount_list.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/value_file.hpp"

namespace rudoz {

std::optional<ItemId> CoinAmountList::at(int64_t amount) const {
    auto it = index_.find(amount);
    if (it == index_.end()) return std::nullopt;
    return entries_[it->second].second;
}

std::optional<int64_t> CoinAmountList::amount_of(ItemId id) const {
    // An id beyond the table and an id whose slot holds -1 both count as not listed.
    if (id >= by_item_.size() || by_item_[id] < 0) return std::nullopt;
    return entries_[size_t(by_item_[id])].first;
}

void CoinAmountList::set(int64_t amount, ItemId id) {
    auto it = index_.find(amount);
    if (it != index_.end()) {
        entries_[it->second].second = id;
        // With 100 and 200 both listing A, A answers 100; once 100 takes another code, the rebuild
        // makes A answer 200.
        reindex();  // the old code of that amount may have lost its place
        return;
    }
    index_.emplace(amount, entries_.size());
    entries_.emplace_back(amount, id);
    // Only a code without a position takes the new one, so a repeated code keeps answering its
    // earlier amount.
    if (id < by_item_.size() && by_item_[id] < 0) by_item_[id] = int32_t(entries_.size() - 1);
}

bool CoinAmountList::erase(int64_t amount) {
    auto it = index_.find(amount);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + std::ptrdiff_t(it->second));
    // Every entry behind the erased one has moved down a place, so stored positions are stale
    // until this rebuild.
    reindex();
    return true;
}

void CoinAmountList::reindex() {
    index_.clear();
    std::fill(by_item_.begin(), by_item_.end(), -1);
    for (size_t i = 0; i < entries_.size(); ++i) {
        index_.emplace(entries_[i].first, i);
        // A code listed twice (only a hand-edited save does that) answers its first amount.
        if (entries_[i].second < by_item_.size() && by_item_[entries_[i].second] < 0)
            by_item_[entries_[i].second] = int32_t(i);
    }
}

void CoinAmountList::clear() {
    entries_.clear();
    index_.clear();
    std::fill(by_item_.begin(), by_item_.end(), -1);
}

Variant CoinAmountList::to_variant() const {
    Dictionary d;
    for (const auto& [amount, id] : entries_) d.set(Key(amount), Variant(std::string(item_code(id))));
    return Variant(std::move(d));
}

void CoinAmountList::write(ValueFileWriter& out) const {
    out.begin_dict();
    for (const auto& [amount, id] : entries_) {
        out.key(amount);
        out.string(item_code(id));
    }
    out.end();
}

CoinAmountList CoinAmountList::from_variant(const Variant& v) {
    CoinAmountList out;
    if (!v.is_dict()) {
        if (!v.is_null()) log_warning("coin-amount list: expected a dictionary, got " + v.type_name());
        return out;
    }
    for (const auto& [key, code] : v.dict()) {
        auto id = find_item(code.str());
        if (!key.is_int() || !id) {
            log_warning("coin-amount list: dropping entry " + key.to_string() + ": " + code.to_string());
            continue;
        }
        out.set(key.as_int(), *id);
    }
    return out;
}

}  // namespace rudoz
