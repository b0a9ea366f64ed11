#pragma once
// Text controls. Label shows plain text; RichTextLabel shows the markup of
// rich_text_markup.hpp and reveals it character by character (visible
// characters, or a visible ratio), keeping its source text as it was set.
#include <string>

#include "engine/render/text_layout.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/rich_text_markup.hpp"

namespace rudoz {

// Lays out text once and again only when what it depends on changes.
class CachedLayout {
public:
    const TextLayout& get(const std::vector<TextSpan>& spans, const TextLayoutOptions& o, uint64_t version);
    void invalidate() { valid_ = false; }

private:
    TextLayout layout_;
    TextLayoutOptions options_;
    uint64_t version_ = 0;
    const FontMetrics* metrics_ = nullptr;
    bool valid_ = false;
};

class Label : public Control {
    RUDOZ_NODE(Label, Control)
public:
    static void bind_type(TypeBuilder<Label>& t);
    Label() { set_mouse_filter(MouseFilter::Ignore); }

    const std::string& text() const { return text_; }
    void set_text(const std::string& t);
    int font_size() const { return font_size_; }
    void set_font_size(int s);
    // As RichTextLabel::fit_font_size.
    void fit_font_size(int largest, int smallest);
    Color font_color() const { return font_color_; }
    void set_font_color(const Color& c) { font_color_ = c; }
    // "left", "center", "right"; vertical: "top", "center", "bottom".
    std::string align() const;
    void set_align(const std::string& a);
    std::string valign() const { return valign_; }
    void set_valign(const std::string& a) { valign_ = a; }
    // Wraps at the control's width.
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool w) { autowrap_ = w; ++version_; }
    bool bold() const { return bold_; }
    void set_bold(bool b);
    int line_count() { return layout().line_count; }

    Vector2 minimum_size() const override;
    void draw(Canvas& canvas) override;
    const TextLayout& layout() const;

private:
    void rebuild_spans();
    std::string text_;
    int font_size_ = 24;
    Color font_color_;
    TextAlign align_ = TextAlign::Left;
    std::string valign_ = "top";
    bool autowrap_ = false;
    bool bold_ = false;
    uint64_t version_ = 1;
    std::vector<TextSpan> spans_;
    mutable CachedLayout cache_;
};

class RichTextLabel : public Control {
    RUDOZ_NODE(RichTextLabel, Control)
public:
    static void bind_type(TypeBuilder<RichTextLabel>& t);
    RichTextLabel() = default;

    // The markup as it was set (it stays the key the translation looks up).
    const std::string& text() const { return source_; }
    void set_text(const std::string& markup);
    int font_size() const { return font_size_; }
    void set_font_size(int s);
    // Sets the size to `largest`, then smaller by one until the text's lines fit
    // the box's height or the size is `smallest`: long texts get smaller letters
    // rather than run out of their frame.
    void fit_font_size(int largest, int smallest);
    Color font_color() const { return font_color_; }
    void set_font_color(const Color& c) { font_color_ = c; }
    std::string align() const;
    void set_align(const std::string& a);

    // -1 shows everything; a count past the end shows everything too.
    int64_t visible_characters() const { return visible_; }
    void set_visible_characters(int64_t n) { visible_ = n < -1 ? -1 : n; }
    // visible characters / total characters; 1 when all show.
    double visible_ratio() const;
    void set_visible_ratio(double r);
    // Characters that can show: the text without its tags and line breaks.
    int64_t total_character_count() const { return int64_t(parsed_.visible_count); }
    // The shown text without tags.
    std::string parsed_text() const;

    Vector2 minimum_size() const override;
    void draw(Canvas& canvas) override;
    const TextLayout& layout() const;

private:
    std::string source_;
    RichText parsed_;
    int font_size_ = 24;
    Color font_color_;
    TextAlign align_ = TextAlign::Left;
    int64_t visible_ = -1;
    uint64_t version_ = 1;
    mutable CachedLayout cache_;
};

std::optional<TextAlign> text_align_from_name(std::string_view name);
const char* text_align_name(TextAlign a);

}  // namespace rudoz
