#include "model/coin_amount_list.hpp"

#include <string>

#include "engine/log.hpp"

namespace rudoz {

std::optional<ItemId> CoinAmountList::at(int64_t amount) const {
    auto it = index_.find(amount);
    if (it == index_.end()) return std::nullopt;
    return entries_[it->second].second;
}

std::optional<int64_t> CoinAmountList::amount_of(ItemId id) const {
    for (const auto& [amount, code] : entries_)
        if (code == id) return amount;
    return std::nullopt;
}

void CoinAmountList::set(int64_t amount, ItemId id) {
    auto it = index_.find(amount);
    if (it != index_.end()) {
        entries_[it->second].second = id;
        return;
    }
    index_.emplace(amount, entries_.size());
    entries_.emplace_back(amount, id);
}

bool CoinAmountList::erase(int64_t amount) {
    auto it = index_.find(amount);
    if (it == index_.end()) return false;
    entries_.erase(entries_.begin() + std::ptrdiff_t(it->second));
    index_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    return true;
}

void CoinAmountList::clear() {
    entries_.clear();
    index_.clear();
}

Variant CoinAmountList::to_variant() const {
    Dictionary d;
    for (const auto& [amount, id] : entries_) d.set(Key(amount), Variant(std::string(item_code(id))));
    return Variant(std::move(d));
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
