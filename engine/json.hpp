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

Variant variant_from_json(const Json& j);
// Dictionary keys are written as their text; resources as their path.
Json variant_to_json(const Variant& v);

struct JsonParseResult {
    std::optional<Json> value;
    int error_line = 0;
    std::string error_message;
};
// Parses text, reporting the line of a syntax error and a readable message.
JsonParseResult parse_json_text(std::string_view text);
// Parses and logs "JSON parse error at line %d: %s" on failure.
std::optional<Variant> parse_json_variant(std::string_view text);

}  // namespace rudoz
