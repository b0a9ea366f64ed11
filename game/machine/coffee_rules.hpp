#pragma once
// The coffee machine's own rules, apart from its nodes: what coins buy in
// credits, which drink a typed name pours (the first name of the machine's name
// table that contains the text, in the table's order) and the record a drop
// carries.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

class Rng;
struct CoffeeName;

namespace coffee {

// Yen a credit costs; the part of a payment beyond a multiple of it buys nothing.
inline constexpr int64_t CREDIT_PRICE = 100;
// The price a drop carries when the drinks list lacks its item.
inline constexpr int64_t PLAIN_PRICE = 100;

// Credits an inserted amount buys: none below one credit's price.
inline int64_t credits_for(int64_t amount) { return amount >= CREDIT_PRICE ? amount / CREDIT_PRICE : 0; }

// ASCII letters to lower and upper case; other bytes (UTF-8 included) stay.
std::string lower(std::string_view text);
std::string upper(std::string_view text);

// The first name of the table, in its order, that contains the lower-cased
// text; null when none does (or the text is empty).
const CoffeeName* find_name(std::string_view text);
// A drink of that name's list, drawn uniformly; nothing when no name matches.
std::optional<std::string> get_item(std::string_view text, Rng& rng);
// The record a drop of `code` carries: [its drinks price, code, {}], or [100,
// code, {}] for an item the price list has and the drinks list lacks; null, with
// one log line, for a code with no catalogue row.
Variant drop_record(std::string_view code);

}  // namespace coffee
}  // namespace rudoz
