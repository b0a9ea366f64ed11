#pragma once
// Lays styled text out into lines of runs: word wrap (at spaces, and between
// wide CJK characters), alignment per paragraph, and a visible index per
// character for typed reveal. Newlines break paragraphs and are not visible
// characters; every other character, spaces included, has an index.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/paint.hpp"
#include "engine/render/font.hpp"
#include "engine/math.hpp"

namespace rudoz {

class Canvas;

enum class TextAlign { Left, Center, Right };

struct TextSpan {
    std::u32string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    bool center = false;  // the paragraph holding it is centred
};

struct TextRun {
    std::string text;  // UTF-8
    FontStyle style;
    std::optional<Color> color;
    Vector2 position;  // top-left of the run's line box
    float width = 0;
    size_t first_visible = 0;  // visible index of the first character
    size_t count = 0;          // characters in the run
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vector2 size;                  // extent of all lines
    size_t visible_total = 0;   // characters that can be revealed
    int line_count = 0;
};

struct TextLayoutOptions {
    int font_size = 24;
    float wrap_width = 0;  // 0: no wrapping
    TextAlign align = TextAlign::Left;
    float line_spacing = 0;
};

TextLayout layout_text(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, FontMetrics& metrics);

// Draws a layout at `origin` with the first `visible` characters shown.
void draw_text_layout(Canvas& canvas, const TextLayout& layout, Vector2 origin, Color color,
                      size_t visible = ALL_CHARACTERS);

}  // namespace rudoz
