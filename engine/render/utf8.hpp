#pragma once
// UTF-8 <-> UTF-32 for text layout. Malformed bytes decode as U+FFFD.
#include <string>
#include <string_view>

namespace rudoz {

std::u32string utf8_to_u32(std::string_view s);
std::string u32_to_utf8(std::u32string_view s);
void append_utf8(std::string& out, char32_t cp);

}  // namespace rudoz
