#pragma once
// JSON in and out of Variants. Key order is kept both ways; JSON integers become
// Int and every other number Float, so 3 and 3.0 stay distinct.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/variant.hpp"

namespace rudoz {

using Json = nlohmann::ordered_json;

// Deeper JSON is refused: the game's own files nest about a dozen levels, and a
// bound keeps hostile text from exhausting the stack of whoever walks the value.
inline constexpr int JSON_MAX_DEPTH = 64;

// Dictionary keys are written as their text; resources as their path.
Json variant_to_json(const Variant& v);

struct JsonParseResult {
    std::optional<Variant> value;
    int error_line = 0;
    std::string error_message;
};
// Reads JSON text straight into a Variant. Any fault (syntax, a number out of
// range, nesting deeper than JSON_MAX_DEPTH) gives no value, the line of the
// fault and a readable message; it never throws.
JsonParseResult parse_json_text(std::string_view text);
// Parses and logs "JSON parse error at line %d: %s" on failure.
std::optional<Variant> parse_json_variant(std::string_view text);

}  // namespace rudoz
