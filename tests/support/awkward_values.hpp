#pragma once
// Values that stress a text format: every type, the edges of ints and floats
// (signed zero, subnormals, infinities, NaN payloads), strings with quotes,
// control bytes, bytes that are not UTF-8 and long lines, empty and nested
// containers, integer and string keys that look alike.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/variant.hpp"

namespace rudoz::test_support {

inline Variant awkward_values() {
    const double nan_payload = [] {
        uint64_t b = 0xfff4000000000abcull;
        double d;
        std::memcpy(&d, &b, 8);
        return d;
    }();
    std::string bytes;
    for (int c = 1; c < 256; ++c) bytes += char(c);
    Array numbers{0, -1, 7, 1000000, int64_t(9223372036854775807LL), std::numeric_limits<int64_t>::min(),
                  0.0, -0.0, 1.0, 0.05, 0.1 + 0.2, -1e300, 5e-324, 2.2250738585072009e-308,
                  std::numeric_limits<double>::max(), HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(),
                  nan_payload, 3.0, 1e21, 123456789.125, -0.5, 1e-7};
    Array strings{"", "plain", "quotes \" and \\ backslashes", "lines\nand\r\ttabs", "饥饿的女孩 — Рудоз 🍖", bytes,
                  std::string("a\0b", 3), "\xff\xfe not utf-8 \xc0\xaf \xed\xa0\x80", std::string(150, 'x')};
    Array long_flat;
    for (int i = 0; i < 40; ++i) long_flat.push_back(i * 37);
    return Dictionary{{"numbers", numbers},
                      {"strings", strings},
                      {"resources", Variant::array({ResourceRef{"items/barbecue"}, ResourceRef{"bodies/healthy3"}})},
                      {"flags", Variant::array({true, false, Variant()})},
                      {"empties", Variant::array({Array{}, Dictionary{}, Variant::array({Array{}})})},
                      {"keys", Dictionary{{1, "int one"}, {"1", "string one"}, {-7, Array{}}, {"", Dictionary{}}}},
                      {"order", Dictionary{{"z", 1}, {"a", 2}, {"m", 3}, {10, 4}, {2, 5}}},
                      {"long_flat", long_flat},
                      {"item", Variant::array({100, "barbecue", Dictionary{{"day", 3}}})}};
}

}  // namespace rudoz::test_support
