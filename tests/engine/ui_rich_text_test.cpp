/*
 * Runs marked-up strings through parse_rich_text and checks the spans that come back: their text,
 * colour, bold and centre flags, and how many characters count as visible. Expected text is
 * compared with the spans joined together, while colours are looked up by the text a span holds.
 * The last test builds random strings from tags, half tags and broken bytes, passes the parsed
 * spans on to layout_text, and checks that parser and layout agree on the visible count, since the
 * runs are numbered by it.
 */
#include <gtest/gtest.h>

#include "engine/render/paint.hpp"
#include "engine/render/utf8.hpp"
#include "engine/ui/rich_text_markup.hpp"

using namespace rudoz;

namespace {

// Appends the spans as UTF-32 and converts once at the end, so the result is the shown text with
// no trace of where spans begin.
std::string joined(const RichText& r) {
    std::u32string s;
    for (const auto& span : r.spans) s += span.text;
    return u32_to_utf8(s);
}

// The colour of the span holding the first occurrence of `needle`.
std::optional<Color> color_of(const RichText& r, std::string_view needle) {
    // Each span is searched by itself, so a needle that straddles two spans is not found. A miss
    // records a failure as well as returning nullopt; without that, a test expecting no colour
    // would pass on text that is absent.
    for (const auto& span : r.spans)
        if (u32_to_utf8(span.text).find(needle) != std::string::npos) return span.color;
    ADD_FAILURE() << "no span holds " << needle;
    return std::nullopt;
}

}  // namespace

// Visible characters are code points other than newlines: "line one\nline two" has 17 characters
// but counts 16, and the four Chinese characters count 4 although they take 12 bytes. Brackets
// that form no known tag, such as "[5]" or a lone "[", stay in the text and are counted.
TEST(RichTextMarkup, TagsAreRemovedAndVisibleCountExcludesThem) {
    struct Case {
        const char* source;
        const char* shown;
        size_t visible;
    };
    const Case cases[] = {
        {"plain", "plain", 5},
        {"[center]ab", "ab", 2},
        {"[color=#fff125]gold[/color] coin", "gold coin", 9},
        {"[color=f0579c]pink[/color]", "pink", 4},
        {"[b]bold[/b] and [color=green]green[/color]", "bold and green", 14},
        {"[animation]She waits.", "She waits.", 10},
        {"line one\nline two", "line one\nline two", 16},
        {"[wave amp=2]odd[/wave]", "odd", 3},
        {"硬币[color=#6EFF11]十三[/color]", "硬币十三", 4},
        {"a [5] b [ ] c [", "a [5] b [ ] c [", 15},
        {"[/color]stray close", "stray close", 11},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        RichText r = parse_rich_text(c.source);
        EXPECT_EQ(joined(r), c.shown) << c.source;
        EXPECT_EQ(r.visible_count, c.visible) << c.source;
        EXPECT_EQ(u32_to_utf8(strip_rich_text(c.source)), c.shown) << c.source;
    }
}

TEST(RichTextMarkup, ColourTagsInAllTheirForms) {
    // Hex with and without "#", in either case, and names in either case are all read. Here
    // "green" means full green (0, 255, 0), not the darker CSS colour of that name.
    RichText r = parse_rich_text("a[color=#64EE21]b[/color]c[color=fd4099]d[/color][color=green]e[/color][color=ORANGE]f");
    EXPECT_FALSE(color_of(r, "a").has_value());
    EXPECT_EQ(color_of(r, "b"), rgba8(0x64, 0xEE, 0x21));
    EXPECT_FALSE(color_of(r, "c").has_value());
    EXPECT_EQ(color_of(r, "d"), rgba8(0xfd, 0x40, 0x99));
    EXPECT_EQ(color_of(r, "e"), rgba8(0, 255, 0));
    EXPECT_EQ(color_of(r, "f"), rgba8(255, 165, 0));
}

TEST(RichTextMarkup, UnclosedColourColoursTheRest) {
    RichText r = parse_rich_text("You have [color=#fd4099]15 days\nleft. [b]Eat.[/b]");
    // Neither the newline nor the [b] tag ends the colour, so it still holds for the bold text at
    // the end.
    EXPECT_EQ(color_of(r, "15 days"), rgba8(0xfd, 0x40, 0x99));
    EXPECT_EQ(color_of(r, "Eat."), rgba8(0xfd, 0x40, 0x99));
}

TEST(RichTextMarkup, NestedColoursRestoreTheOuterOne) {
    RichText r = parse_rich_text("[color=red]r[color=blue]b[/color]r2[/color]n");
    EXPECT_EQ(color_of(r, "r2"), rgba8(255, 0, 0));
    EXPECT_FALSE(color_of(r, "n").has_value());
    // An unreadable colour keeps the current one but still pairs with its close.
    RichText bad = parse_rich_text("[color=red]x[color=nonsense]y[/color]z[/color]w");
    EXPECT_EQ(color_of(bad, "y"), rgba8(255, 0, 0));
    // If the unreadable tag were simply dropped, the first close would end the red and "z" would
    // have no colour.
    EXPECT_EQ(color_of(bad, "z"), rgba8(255, 0, 0));
    EXPECT_FALSE(color_of(bad, "w").has_value());
}

TEST(RichTextMarkup, BoldAndCentreFlags) {
    RichText r = parse_rich_text("[center]Title[/center]\n[b]log[/b] rest");
    // An ASSERT, because the next line indexes the first span and must not run on an empty list.
    ASSERT_GE(r.spans.size(), 3u);
    EXPECT_TRUE(r.spans[0].center);
    for (const auto& s : r.spans) {
        std::string t = u32_to_utf8(s.text);
        if (t == "log") {
            EXPECT_TRUE(s.bold);
        }
        if (t == " rest") {
            EXPECT_FALSE(s.bold);
        }
    }
}

TEST(RichTextMarkup, AnyBytesParseAndLayOutWithConsistentCounts) {
    // Scene files and text tables are outside input: broken UTF-8, stray and
    // half tags must neither crash nor desynchronise the visible count.
    uint64_t state = 0x9e3779b97f4a7c15u;
    // An xorshift generator with a fixed start, so each run tests the same strings. The state must
    // not be zero, since shifts and xors would then give zero for ever.
    auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return state;
    };
    // "\xff" can never occur in UTF-8, and "\xe7\xa1" is a three-byte character cut after two
    // bytes.
    const char* pieces[] = {"[", "]", "[color=", "#fff125", "[/color]", "[b]", "[/b]", "[center]", "\n",
                            " ",  "a", "硬", "\xff", "\xe7\xa1", "[animation]", "=", "/"};
    FixedFontMetrics metrics;
    for (int round = 0; round < 300; ++round) {
        std::string s;
        // Zero to 39 pieces, so the empty string is possible too.
        const int n = int(next() % 40);
        for (int i = 0; i < n; ++i) s += pieces[next() % (sizeof pieces / sizeof *pieces)];
        RichText r = parse_rich_text(s);
        size_t shown = 0;
        for (const auto& span : r.spans)
            for (char32_t c : span.text) shown += c != U'\n';
        ASSERT_EQ(r.visible_count, shown) << s;
        TextLayoutOptions o;
        o.font_size = 20;
        // Whole widths from 0 to 199, many of them below the font size of 20.
        o.wrap_width = float(next() % 200);
        TextLayout l = layout_text(r.spans, o, metrics);
        ASSERT_EQ(l.visible_total, r.visible_count) << s;
        size_t in_runs = 0;
        for (const auto& run : l.runs) {
            // A run's characters are numbered from first_visible in the same count as the total,
            // so its end may reach the total but not pass it.
            ASSERT_LE(run.first_visible + run.count, l.visible_total) << s;
            in_runs += run.count;
        }
        ASSERT_LE(in_runs, l.visible_total) << s;  // only spaces at wraps are left out
    }
}
