/*
 * Turns text into laid-out lines, measures them and draws them. Setters store text and style, and
 * a version counter rises when the spans are replaced; layout() gathers the current options and
 * asks the cache, which does the costly work only if something differs from last time. Measuring
 * and drawing both go through layout(), so they agree. The plain label makes one span of its text,
 * while the rich one parses markup and limits how many characters are drawn.
 */
#include "engine/ui/label.hpp"

#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

std::optional<TextAlign> text_align_from_name(std::string_view name) {
    if (name == "left") return TextAlign::Left;
    if (name == "center") return TextAlign::Center;
    if (name == "right") return TextAlign::Right;
    return std::nullopt;
}

const char* text_align_name(TextAlign a) {
    return a == TextAlign::Center ? "center" : a == TextAlign::Right ? "right" : "left";
}

namespace {

// The largest size, down to `smallest`, at which the label's text stands within its height.
template <class TextLabel>
void shrink_to_fit(TextLabel& label, int largest, int smallest) {
    label.set_font_size(largest);
    // With 30 and 20, sizes 30 down to 21 are measured as needed and 20 is taken unmeasured, so a
    // very long text can still be taller than the box. Starting from the largest each time lets a
    // shorter text grow back.
    while (label.font_size() > smallest && label.layout().size.y > label.size().y)
        label.set_font_size(label.font_size() - 1);
}

}  // namespace

const TextLayout& CachedLayout::get(const std::vector<TextSpan>& spans, const TextLayoutOptions& o, uint64_t version) {
    FontMetrics& m = font_metrics();
    // The spans themselves are not compared; the version stands for them, so whoever changes them
    // must raise it. The address of the metrics is compared as well, so a switch to another
    // metrics object lays the text out again.
    if (!valid_ || version != version_ || &m != metrics_ || o.font_size != options_.font_size ||
        o.wrap_width != options_.wrap_width || o.align != options_.align || o.line_spacing != options_.line_spacing) {
        layout_ = layout_text(spans, o, m);
        options_ = o;
        version_ = version;
        metrics_ = &m;
        valid_ = true;
    }
    // This refers to the cache's own member, which the next call with different inputs overwrites.
    return layout_;
}

// --- Label -----------------------------------------------------------------------

void Label::bind_type(TypeBuilder<Label>& t) {
    t.property("text", &Label::text, &Label::set_text)
        .property("font_size", &Label::font_size, &Label::set_font_size)
        .property("font_color", &Label::font_color, &Label::set_font_color)
        .property("align", &Label::align, &Label::set_align)
        .property("valign", &Label::valign, &Label::set_valign)
        .property("autowrap", &Label::autowrap, &Label::set_autowrap)
        .property("bold", &Label::bold, &Label::set_bold);
}

void Label::set_text(const std::string& t) {
    // Setting the same text again, as a caller might do every frame, keeps the layout.
    if (t == text_) return;
    text_ = t;
    rebuild_spans();
}

void Label::set_bold(bool b) {
    bold_ = b;
    rebuild_spans();
}

// Zero and negative sizes become 1. The version need not rise, since the cache compares the font
// size itself.
void Label::set_font_size(int s) { font_size_ = s > 0 ? s : 1; }

void Label::fit_font_size(int largest, int smallest) { shrink_to_fit(*this, largest, smallest); }

std::string Label::align() const { return text_align_name(align_); }
// An unknown name falls back to left.
void Label::set_align(const std::string& a) { align_ = text_align_from_name(a).value_or(TextAlign::Left); }

const TextLayout& Label::layout() const {
    TextLayoutOptions o;
    o.font_size = font_size_;
    // With wrapping on, resizing the control changes this value and so leads to a new layout.
    o.wrap_width = autowrap_ ? float(size().x) : 0;
    o.align = align_;
    return cache_.get(spans_, o, version_);
}

void Label::rebuild_spans() {
    spans_.clear();
    TextSpan span;
    span.text = utf8_to_u32(text_);
    span.bold = bold_;
    spans_.push_back(std::move(span));
    // Without this the cache would go on returning the layout of the old spans.
    ++version_;
}

Vector2 Label::minimum_size() const {
    const TextLayout& l = layout();
    // A wrapped label asks for no width, because its lines follow the width it is given; its
    // height is that of the lines at the present width.
    return Vector2{autowrap_ ? 0.0 : double(l.size.x), double(l.size.y)};
}

void Label::draw(Canvas& canvas) {
    const TextLayout& l = layout();
    double y = 0;
    if (valign_ == "center") y = (size().y - l.size.y) * 0.5;
    else if (valign_ == "bottom") y = size().y - l.size.y;
    double x = 0;
    // Only unwrapped text is shifted here: 60 wide in a box of 100, it starts at 20 when centered
    // and at 40 when right-aligned. Text wider than the box gets a negative start and runs out on
    // the left.
    if (!autowrap_) {
        if (align_ == TextAlign::Center) x = (size().x - l.size.x) * 0.5;
        else if (align_ == TextAlign::Right) x = size().x - l.size.x;
    }
    draw_text_layout(canvas, l, Vector2{x, y}, font_color_);
}

// --- RichTextLabel ------------------------------------------------------------------

void RichTextLabel::bind_type(TypeBuilder<RichTextLabel>& t) {
    t.property("text", &RichTextLabel::text, &RichTextLabel::set_text)
        .property("bbcode_text", &RichTextLabel::text, &RichTextLabel::set_text)
        .property("font_size", &RichTextLabel::font_size, &RichTextLabel::set_font_size)
        .property("font_color", &RichTextLabel::font_color, &RichTextLabel::set_font_color)
        .property("align", &RichTextLabel::align, &RichTextLabel::set_align)
        .property("visible_characters", &RichTextLabel::visible_characters, &RichTextLabel::set_visible_characters)
        .property("visible_ratio", &RichTextLabel::visible_ratio, &RichTextLabel::set_visible_ratio)
        .property("percent_visible", &RichTextLabel::visible_ratio, &RichTextLabel::set_visible_ratio);
}

void RichTextLabel::set_text(const std::string& markup) {
    if (markup == source_) return;
    source_ = markup;
    // Parsed once for each new markup, so the layout, the character count and the plain text all
    // come from the same spans.
    parsed_ = parse_rich_text(markup);
    ++version_;
}

void RichTextLabel::set_font_size(int s) { font_size_ = s > 0 ? s : 1; }

void RichTextLabel::fit_font_size(int largest, int smallest) { shrink_to_fit(*this, largest, smallest); }

std::string RichTextLabel::align() const { return text_align_name(align_); }
void RichTextLabel::set_align(const std::string& a) { align_ = text_align_from_name(a).value_or(TextAlign::Left); }

double RichTextLabel::visible_ratio() const {
    const int64_t total = total_character_count();
    // Catches a total of 0 before the division; -1 and counts past the end read as 1.
    if (visible_ < 0 || total == 0 || visible_ >= total) return 1.0;
    return double(visible_) / double(total);
}

void RichTextLabel::set_visible_ratio(double r) {
    // Full is stored as -1, so a longer text set later still shows whole. Smaller ratios become a
    // count of the present text, rounded down: 0.5 of 25 gives 12. The text should therefore be
    // set before the ratio.
    if (r >= 1.0) visible_ = -1;
    else visible_ = int64_t(std::floor((r < 0 ? 0 : r) * double(total_character_count())));
}

std::string RichTextLabel::parsed_text() const {
    std::u32string s;
    for (const TextSpan& span : parsed_.spans) s += span.text;
    return u32_to_utf8(s);
}

const TextLayout& RichTextLabel::layout() const {
    TextLayoutOptions o;
    o.font_size = font_size_;
    o.wrap_width = float(size().x);
    o.align = align_;
    return cache_.get(parsed_.spans, o, version_);
}

Vector2 RichTextLabel::minimum_size() const { return Vector2{0, double(layout().size.y)}; }

void RichTextLabel::draw(Canvas& canvas) {
    // The layout is that of the whole text, so lines do not rewrap as characters are revealed. A
    // negative count is replaced before the cast, which would turn it into a huge number.
    draw_text_layout(canvas, layout(), Vector2{0, 0}, font_color_,
                     visible_ < 0 ? ALL_CHARACTERS : size_t(visible_));
}

}  // namespace rudoz
