#pragma once
// Font measurements for text layout. The window installs the real fonts' metrics;
// headless runs and tests use FixedFontMetrics, so layouts are deterministic.
#include <cstddef>
#include <limits>
#include <memory>
#include <string_view>

namespace rudoz {

// A visible-character count meaning "all of them".
constexpr size_t ALL_CHARACTERS = std::numeric_limits<size_t>::max();

struct FontStyle {
    int size = 24;  // pixel height on the logical canvas
    bool bold = false;
    bool operator==(const FontStyle&) const = default;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t cp, const FontStyle& style) = 0;
    virtual float line_height(const FontStyle& style) = 0;
    // The width of a run of text as it is drawn (the real fonts' advances carry
    // fractions that whole-pixel glyph advances lose); the sum of advances here.
    virtual float measure(std::u32string_view text, const FontStyle& style);
};

// Latin and Cyrillic glyphs half the size wide, wide (CJK) glyphs the full size,
// lines 1.25 times the size; bold adds nothing.
class FixedFontMetrics : public FontMetrics {
public:
    float advance(char32_t cp, const FontStyle& style) override;
    float line_height(const FontStyle& style) override { return float(style.size) * 1.25f; }
};

// Characters a line may break before or after without a space (CJK ideographs,
// kana, full-width punctuation).
bool is_wide_char(char32_t cp);

FontMetrics& font_metrics();
void set_font_metrics(std::shared_ptr<FontMetrics> metrics);  // null restores the fixed metrics

}  // namespace rudoz
