#pragma once
// The per-game coin-amount list: coin amount -> item code, in insertion order,
// each code at most once.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/variant.hpp"
#include "model/item_catalogue.hpp"

namespace rudoz {

class ValueFileWriter;

class CoinAmountList {
public:
    const std::vector<std::pair<int64_t, ItemId>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    std::optional<ItemId> at(int64_t amount) const;
    bool has_amount(int64_t amount) const { return index_.count(amount) != 0; }
    // The amount listed for a code, if any.
    std::optional<int64_t> amount_of(ItemId id) const;
    bool has_code(ItemId id) const { return amount_of(id).has_value(); }
    // list[amount] = code: an existing amount keeps its place and takes the new code.
    void set(int64_t amount, ItemId id);
    bool erase(int64_t amount);
    void clear();

    // {amount: code, ...}; saved as "dynamic_list".
    Variant to_variant() const;
    // The same dictionary written straight into a file's text.
    void write(ValueFileWriter& out) const;
    // Entries whose key is no whole number or whose code is unknown are logged and left out.
    static CoinAmountList from_variant(const Variant& v);

    bool operator==(const CoinAmountList& o) const { return entries_ == o.entries_; }

private:
    std::vector<std::pair<int64_t, ItemId>> entries_;
    std::unordered_map<int64_t, size_t> index_;
    std::vector<int32_t> by_item_ = std::vector<int32_t>(ITEM_COUNT, -1);  // entry of each code, -1 for none
    void reindex();
};

}  // namespace rudoz
