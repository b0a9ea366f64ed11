#include "engine/render/text_layout.hpp"

#include <algorithm>

#include "engine/render/canvas.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

namespace {

struct Glyph {
    char32_t cp;
    size_t span;
    size_t visible;  // index among visible characters
    float advance;
};

struct Line {
    std::vector<Glyph> glyphs;
    bool center = false;
};

// Marks that close a phrase never open a line, and marks that open one never end
// a line (the rule of Chinese and Japanese typesetting); a wide character is
// otherwise a break opportunity on either side, Latin text only at a space.
bool closes(char32_t cp) {
    static constexpr std::u32string_view marks = U"，。、；：？！）」』》〉】〕”’…—～·％,.;:?!)]}%";
    return marks.find(cp) != std::u32string_view::npos;
}
bool opens(char32_t cp) {
    static constexpr std::u32string_view marks = U"（「『《〈【〔“‘([{";
    return marks.find(cp) != std::u32string_view::npos;
}

bool breaks_after(const std::vector<Glyph>& para, size_t i) {
    const char32_t cp = para[i].cp;
    const char32_t next = i + 1 < para.size() ? para[i + 1].cp : U' ';
    if (cp == U' ') return true;
    if (closes(next) || opens(cp)) return false;
    return is_wide_char(cp) || is_wide_char(next);
}

// Greedy wrap of one paragraph; spaces at a break are dropped (they keep their
// visible index, so reveal stays in step with the source).
void wrap_paragraph(std::vector<Glyph>& para, bool center, float wrap, std::vector<Line>& out) {
    size_t start = 0;
    while (true) {
        Line line;
        line.center = center;
        if (start >= para.size()) {
            out.push_back(std::move(line));
            return;
        }
        float w = 0;
        size_t i = start, last_break = std::string::npos;
        for (; i < para.size(); ++i) {
            if (wrap > 0 && w + para[i].advance > wrap && i > start && para[i].cp != U' ') break;
            w += para[i].advance;
            if (breaks_after(para, i)) last_break = i;
        }
        if (i >= para.size()) {
            line.glyphs.assign(para.begin() + long(start), para.end());
            out.push_back(std::move(line));
            return;
        }
        // Break after the last opportunity on the line, or force a break here.
        size_t end = (last_break != std::string::npos && last_break >= start) ? last_break + 1 : i;
        size_t keep = end;
        while (keep > start && para[keep - 1].cp == U' ') --keep;
        line.glyphs.assign(para.begin() + long(start), para.begin() + long(keep));
        out.push_back(std::move(line));
        start = end;
        while (start < para.size() && para[start].cp == U' ') ++start;
        if (start >= para.size()) return;
    }
}

}  // namespace

TextLayout layout_text(const std::vector<TextSpan>& spans, const TextLayoutOptions& options, FontMetrics& metrics) {
    TextLayout layout;
    std::vector<Line> lines;
    std::vector<Glyph> para;
    bool para_center = false;
    size_t visible = 0;
    auto style_of = [&](size_t span) { return FontStyle{options.font_size, spans[span].bold}; };
    for (size_t s = 0; s < spans.size(); ++s) {
        for (char32_t cp : spans[s].text) {
            // Fonts have no picture for a tab: it is blank space, one character wide
            // for the reveal like any other.
            if (cp == U'\t') cp = U' ';
            if (cp == U'\n') {
                wrap_paragraph(para, para_center, options.wrap_width, lines);
                para.clear();
                para_center = false;
                continue;
            }
            para_center |= spans[s].center;
            para.push_back({cp, s, visible++, metrics.advance(cp, style_of(s))});
        }
    }
    wrap_paragraph(para, para_center, options.wrap_width, lines);
    layout.visible_total = visible;

    const float base_height = metrics.line_height(FontStyle{options.font_size, false});
    // Runs: one span's glyphs with consecutive visible indices, measured whole.
    struct LineRuns {
        std::vector<TextRun> runs;
        float width = 0, height = 0;
        bool center = false;
    };
    std::vector<LineRuns> laid;
    float max_w = 0;
    for (const Line& line : lines) {
        LineRuns lr;
        lr.center = line.center;
        lr.height = base_height;
        for (size_t i = 0; i < line.glyphs.size();) {
            TextRun run;
            const Glyph& first = line.glyphs[i];
            run.style = style_of(first.span);
            run.color = spans[first.span].color;
            run.first_visible = first.visible;
            std::u32string text;
            size_t j = i;
            while (j < line.glyphs.size() && line.glyphs[j].span == first.span &&
                   line.glyphs[j].visible == first.visible + (j - i))
                text += line.glyphs[j++].cp;
            run.count = j - i;
            run.text = u32_to_utf8(text);
            run.width = metrics.measure(text, run.style);
            run.position = Vector2{lr.width, 0};
            lr.width += run.width;
            lr.height = std::max(lr.height, metrics.line_height(run.style));
            lr.runs.push_back(std::move(run));
            i = j;
        }
        max_w = std::max(max_w, lr.width);
        laid.push_back(std::move(lr));
    }
    const float box_w = options.wrap_width > 0 ? options.wrap_width : max_w;
    float y = 0;
    for (size_t li = 0; li < laid.size(); ++li) {
        LineRuns& lr = laid[li];
        TextAlign align = lr.center ? TextAlign::Center : options.align;
        float x = align == TextAlign::Center ? (box_w - lr.width) * 0.5f
                  : align == TextAlign::Right ? box_w - lr.width
                                              : 0.0f;
        for (TextRun& run : lr.runs) {
            run.position = Vector2{run.position.x + x, y};
            layout.runs.push_back(std::move(run));
        }
        y += lr.height + (li + 1 < laid.size() ? options.line_spacing : 0);
    }
    layout.size = Vector2{max_w, y};
    layout.line_count = int(lines.size());
    return layout;
}

void draw_text_layout(Canvas& canvas, const TextLayout& layout, Vector2 origin, Color color, size_t visible) {
    for (const TextRun& run : layout.runs) {
        if (run.first_visible >= visible) continue;
        size_t shown = std::min(run.count, visible - run.first_visible);
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        canvas.draw_text_run(run.text, run.style, origin + run.position, run.color.value_or(color),
                             shown == run.count ? ALL_CHARACTERS : shown);
    }
}

}  // namespace rudoz
