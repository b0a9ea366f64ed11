/*
 * Lays out marked-up text with fixed glyph widths, so line breaks, positions and character indices
 * can be worked out by hand. Markup is parsed into spans, the spans become positioned runs, and
 * the last test draws those runs on a recording canvas to see which characters appear.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"
#include "engine/ui/rich_text_markup.hpp"

using namespace rudoz;

namespace {

// With the fixed metrics at size 20: Latin glyphs are 10 wide, CJK 20, lines 25 high.
TextLayout lay(std::string_view markup, float wrap, TextAlign align = TextAlign::Left) {
    FixedFontMetrics metrics;
    // A wrap width of 0 means that lines break only at newlines.
    TextLayoutOptions o;
    o.font_size = 20;
    o.wrap_width = wrap;
    o.align = align;
    return layout_text(parse_rich_text(markup).spans, o, metrics);
}

// Rebuilds the lines by joining neighbouring runs with the same y. The start value of -1 makes the
// first run open a line, and an empty line has no run, so it does not show up here.
std::vector<std::string> lines_of(const TextLayout& l) {
    std::vector<std::string> out;
    double y = -1;
    for (const auto& run : l.runs) {
        if (run.position.y != y) out.emplace_back(), y = run.position.y;
        out.back() += run.text;
    }
    return out;
}

}  // namespace

TEST(TextLayout, WrapsAtSpacesBetweenCjkCharactersAndForcesLongWords) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    };
    // A line may fill the width exactly: "coins 硬" is 50 + 10 + 20 = 80. At 40, "three" needs 50
    // and is cut after four letters. At 80, "帮你一把" would fit, but the full stop may not begin a
    // line, so "把" moves down with it.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 50, {"one", "two", "three"}},
        {"one two three", 40, {"one", "two", "thre", "e"}},
        {"abcdefghij", 50, {"abcde", "fghij"}},
        {"她把硬币数了两遍", 60, {"她把硬", "币数了", "两遍"}},
        {"coins 硬币", 80, {"coins 硬", "币"}},
        // Closing marks stay with the word before them, opening marks with the one after.
        {"帮你一把。先给", 80, {"帮你一", "把。先给"}},
        {"他说“走吧”", 60, {"他说", "“走吧”"}},
        {"我是Sophia。我", 100, {"我是", "Sophia。我"}},
        {"a\n\nb", 0, {"a", "b"}},
        {"a\n\tb", 0, {"a", " b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(lay(c.text, c.wrap)), c.lines) << c.text << " @" << c.wrap;
    // The empty line still counts and takes up height: 3 lines of 25 make 75.
    EXPECT_EQ(lay("a\n\nb", 0).line_count, 3);
    EXPECT_DOUBLE_EQ(lay("a\n\nb", 0).size.y, 75);
}

TEST(TextLayout, VisibleIndicesFollowTheSourceAcrossWrapsAndTags) {
    TextLayout l = lay("[color=#ff0000]one two[/color] three", 75);
    // Tags take no index: "one two three" has 13 characters.
    EXPECT_EQ(l.visible_total, 13u);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_EQ(l.runs[0].first_visible, 0u);
    EXPECT_EQ(l.runs[0].count, 7u);
    // The space dropped at the wrap keeps its index: "three" starts at 8.
    EXPECT_EQ(l.runs[1].first_visible, 8u);
    EXPECT_EQ(l.runs[1].text, "three");
}

TEST(TextLayout, CentredParagraphsAndAlignment) {
    TextLayout l = lay("[center]ab[/center]\nabcd", 100);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_DOUBLE_EQ(l.runs[0].position.x, 40);  // (100 - 20) / 2
    EXPECT_DOUBLE_EQ(l.runs[1].position.x, 0);
    TextLayout r = lay("ab", 100, TextAlign::Right);
    EXPECT_DOUBLE_EQ(r.runs[0].position.x, 80);
}

TEST(TextLayout, DrawingRevealsOnlyTheVisibleCharacters) {
    TextLayout l = lay("[color=#00ff00]Hi[/color] there\nyou", 0);
    // Unlike a space dropped at a wrap, a newline takes no index: "Hi there" fills 0 to 7 and "y"
    // is 8, so 9 visible characters reach the second line.
    const std::pair<size_t, std::string> cases[] = {
        {0, ""}, {1, "H"}, {2, "Hi"}, {5, "Hi th"}, {8, "Hi there"}, {9, "Hi therey"}, {ALL_CHARACTERS, "Hi thereyou"}};
    for (const auto& [visible, shown] : cases) {
        RecordingCanvas canvas;
        draw_text_layout(canvas, l, Vector2{10, 20}, COLOR_WHITE, visible);
        EXPECT_EQ(canvas.all_text(), shown) << visible;
    }
    RecordingCanvas canvas;
    canvas.set_modulate(Color{1, 1, 1, 0.5});
    draw_text_layout(canvas, l, Vector2{10, 20}, COLOR_WHITE);
    ASSERT_FALSE(canvas.commands().empty());
    // The tag's green replaces the white passed in, and the canvas alpha multiplies it: 1 * 0.5.
    EXPECT_EQ(canvas.commands()[0].color, (Color{0, 1, 0, 0.5}));
    EXPECT_EQ(canvas.commands()[0].box.position, (Vector2{10, 20}));
}
