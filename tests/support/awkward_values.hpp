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

// Containers at the edges of the one-line rule: one-line texts just under, at
// and just over the width, by plain bytes and by escapes (where the bytes
// alone would fit), by keys; plain values before and after a container with
// entries; lines of empty containers; one-line containers inside spread ones
// inside spread ones; nesting as deep as the format allows under two levels.
inline Variant layout_values() {
    Array widths;
    for (size_t n = 96; n <= 105; ++n) {
        widths.push_back(Variant::array({std::string(n - 4, 'x')}));
        widths.push_back(Variant::array({int64_t(7), std::string(n - 9, 'y')}));
        widths.push_back(Dictionary{{"k", std::string(n - 11, 'z')}});
        widths.push_back(Dictionary{{int64_t(12), std::string(n - 16, 'w')}, {"e", Array{}}});
    }
    Array escapes{Variant::array({std::string(90, 'q') + "\n\n\n\n\n\""}),
                  Variant::array({std::string(30, '\x01')}),
                  Variant::array({std::string("\xe9\xa5\xbf") + std::string(93, 'a')}),
                  Variant::array({std::string("\xe9\xa5\xbf") + std::string(94, 'a')}),
                  Dictionary{{std::string(50, '"'), 1}},
                  Variant::array({ResourceRef{"items/" + std::string(80, 'r')}})};
    Array empties;
    for (int i = 0; i < 40; ++i) empties.push_back(i % 2 ? Variant(Array{}) : Variant(Dictionary{}));
    Variant deepest = 7;
    for (int i = 0; i < 61; ++i) deepest = Variant::array({deepest});
    return Dictionary{
        {"widths", widths},
        {"escapes", escapes},
        {"empties", empties},
        {"container_after_plain", Dictionary{{"a", 1}, {"b", "two"}, {"c", Dictionary{{"d", 4}}}, {"e", 5.5}}},
        {"empty_then_full", Dictionary{{"a", 1}, {"e", Array{}}, {"f", Dictionary{}}, {"g", Variant::array({Array{}})}}},
        {"long_first", Dictionary{{"text", std::string(150, 't')}, {"seen", false}, {"n", Variant()}}},
        {"nested", Variant::array({1, Variant::array({2, Variant::array({3, Array{}})}), Dictionary{{"x", Array{}}}})},
        {"deepest", deepest},
    };
}

}  // namespace rudoz::test_support
