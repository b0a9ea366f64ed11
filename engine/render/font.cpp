/*
 * Holds the metrics that text measuring goes through, with fixed widths in use until others are
 * installed.
 */
#include "engine/render/font.hpp"

namespace rudoz {

namespace {
std::shared_ptr<FontMetrics>& installed() {
    static std::shared_ptr<FontMetrics> metrics = std::make_shared<FixedFontMetrics>();
    return metrics;
}
}  // namespace

bool is_wide_char(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

float FixedFontMetrics::advance(char32_t cp, const FontStyle& style) {
    // A line break takes no width: "a", a newline and "b" at size 24 measure 12 + 0 + 12 = 24.
    if (cp == U'\n') return 0;
    return is_wide_char(cp) ? float(style.size) : float(style.size) * 0.5f;
}

float FontMetrics::measure(std::u32string_view text, const FontStyle& style) {
    float w = 0;
    for (char32_t c : text) w += advance(c, style);
    return w;
}

FontMetrics& font_metrics() { return *installed(); }

void set_font_metrics(std::shared_ptr<FontMetrics> metrics) {
    // Do not keep a reference from font_metrics() across this call, as the old metrics may be
    // destroyed here.
    installed() = metrics ? std::move(metrics) : std::make_shared<FixedFontMetrics>();
}

}  // namespace rudoz
