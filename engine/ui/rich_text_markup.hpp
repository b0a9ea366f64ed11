#pragma once
// The small markup of rich-text labels:
//   [color=#RRGGBB] [color=RRGGBB] [color=name] ... [/color]   (an unclosed colour colours the rest)
//   [b] ... [/b]   bold
//   [center] ... [/center]   centres the paragraphs it touches
// Any other tag of the same shape ("[animation]", "[wave amp=2]", "[/foo]") is
// dropped and does nothing. A bracket that does not form a tag is plain text.
#include <string_view>
#include <vector>

#include "engine/render/text_layout.hpp"

namespace rudoz {

struct RichText {
    std::vector<TextSpan> spans;
    size_t visible_count = 0;  // characters shown, tags and newlines excluded
};

RichText parse_rich_text(std::string_view source);

// The source without its tags (the shown text).
std::u32string strip_rich_text(std::string_view source);

}  // namespace rudoz
