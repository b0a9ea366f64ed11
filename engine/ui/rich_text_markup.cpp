/*
 * Turns marked-up text into spans that each have one colour, weight and centring. The parser walks
 * the decoded characters once and asks read_tag whether a bracket starts a tag. A recognised tag
 * ends the span being collected, and the next one takes the state as the tag left it. Stripping
 * runs the same parser, so its result matches the shown text.
 */
#include "engine/ui/rich_text_markup.hpp"

#include <cctype>

#include "engine/render/paint.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

namespace {

struct Tag {
    bool closing = false;
    std::u32string name;
    std::u32string argument;  // after '='
    size_t length = 0;        // characters of the tag, brackets included
};

bool name_char(char32_t c, bool first) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || (!first && c >= U'0' && c <= U'9');
}

// A tag at `at` (which holds '['), or a zero length when the bracket is text.
Tag read_tag(const std::u32string& s, size_t at) {
    Tag tag;
    size_t i = at + 1;
    if (i < s.size() && s[i] == U'/') {
        tag.closing = true;
        ++i;
    }
    size_t name_start = i;
    while (i < s.size() && name_char(s[i], i == name_start)) ++i;
    // "[]" and "[1]" have no valid name and stay plain text.
    if (i == name_start) return {};
    tag.name = s.substr(name_start, i - name_start);
    if (i < s.size() && (s[i] == U'=' || s[i] == U' ') && !tag.closing) {
        size_t arg_start = i + (s[i] == U'=' ? 1 : 0);
        while (i < s.size() && s[i] != U']' && s[i] != U'[' && s[i] != U'\n') ++i;
        // After a space the argument keeps that space, so "[wave amp=2]" gives " amp=2". The scan
        // stops at another bracket or a newline, so an unfinished tag cannot swallow the text
        // after it.
        tag.argument = s.substr(arg_start, i - arg_start);
    }
    if (i >= s.size() || s[i] != U']') return {};
    // "[color=red]" has length 11, which is how far the parser moves on.
    tag.length = i + 1 - at;
    return tag;
}

// Colour names of the markup beyond the few every colour reader knows.
std::optional<Color> markup_color(const std::u32string& arg) {
    std::string text;
    // Characters beyond ASCII become '?', which keeps std::tolower within the range it is defined
    // for.
    for (char32_t c : arg) text += char(c < 0x80 ? std::tolower(int(c)) : '?');
    struct Named {
        const char* name;
        Color color;
    };
    static const Named NAMES[] = {
        {"gray", rgba8(128, 128, 128)}, {"grey", rgba8(128, 128, 128)}, {"orange", rgba8(255, 165, 0)},
        {"purple", rgba8(160, 32, 240)}, {"pink", rgba8(255, 192, 203)}, {"cyan", rgba8(0, 255, 255)},
        {"magenta", rgba8(255, 0, 255)}, {"lime", rgba8(50, 205, 50)},
    };
    for (const Named& n : NAMES)
        if (text == n.name) return n.color;
    return Color::parse(text);
}

}  // namespace

RichText parse_rich_text(std::string_view source) {
    const std::u32string s = utf8_to_u32(source);
    RichText out;
    std::vector<std::optional<Color>> colors;
    int bold = 0;
    bool center = false;
    TextSpan current;
    // Stores the collected text with the attributes it began with, then loads the current ones for
    // what follows. That is why it runs on both sides of a tag: "A[b]B" gives a plain A and a bold
    // B. Empty text adds no span.
    auto flush = [&] {
        if (!current.text.empty()) out.spans.push_back(current);
        current.text.clear();
        current.color = colors.empty() ? std::nullopt : colors.back();
        current.bold = bold > 0;
        current.center = center;
    };
    for (size_t i = 0; i < s.size();) {
        if (s[i] == U'[') {
            Tag tag = read_tag(s, i);
            if (tag.length > 0) {
                flush();
                std::string name = u32_to_utf8(tag.name);
                if (name == "color") {
                    if (tag.closing) {
                        // A stray [/color] is ignored, as popping an empty vector is undefined.
                        if (!colors.empty()) colors.pop_back();
                    } else {
                        // An unreadable colour still opens a span, so its [/color] pairs up.
                        auto c = markup_color(tag.argument);
                        colors.push_back(c ? c : (colors.empty() ? std::nullopt : colors.back()));
                    }
                } else if (name == "b") {
                    // Bold counts its depth, so in "[b]x[b]y[/b]z[/b]" the z is still bold;
                    // centring is a plain flag that the first closing tag ends.
                    bold = tag.closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
                } else if (name == "center") {
                    center = !tag.closing;
                }
                i += tag.length;
                flush();
                continue;
            }
        }
        current.text += s[i];
        if (s[i] != U'\n') ++out.visible_count;
        ++i;
    }
    // Text after the last tag has not been stored yet.
    flush();
    return out;
}

std::u32string strip_rich_text(std::string_view source) {
    std::u32string out;
    for (const TextSpan& span : parse_rich_text(source).spans) out += span.text;
    return out;
}

}  // namespace rudoz
