/*
 * Opens the font faces on demand and uses them both to measure text and to render it into cached
 * textures. Measuring and rendering a line both go through face_runs, which splits it by face and
 * replaces Latin ellipses, so widths match what is drawn. Fonts work in window pixels, while
 * layout results are scaled back to logical units. A change of raster scale therefore empties the
 * measurement and texture caches but keeps the fonts open.
 */
#include "engine/sdl/sdl_fonts.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/log.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

namespace {
constexpr size_t MAX_CACHED_TEXTS = 1500;
constexpr size_t MAX_CACHED_PIXELS = 12u << 20;  // 48 MB of RGBA
constexpr size_t MAX_CACHED_WIDTHS = 4096;
}  // namespace

// Only the regular face is tried here, and its failure fails the whole object; the size 24 is just
// for the probe, since font() resets it on later calls. Bold opens at first use and can fall back
// to regular.
std::shared_ptr<SdlFonts> SdlFonts::open(std::string regular, std::string bold) {
    std::shared_ptr<SdlFonts> fonts(new SdlFonts(std::move(regular), std::move(bold)));
    if (!fonts->font(24, false)) return nullptr;
    return fonts;
}

SdlFonts::~SdlFonts() {
    clear_text_cache();
    // Fallbacks store one font under several keys, and closing it once per key would free it
    // twice, so the set keeps each pointer once.
    std::set<TTF_Font*> open;  // a bold size may share the regular face's font
    for (auto& [key, f] : fonts_)
        if (f) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
}

bool SdlFonts::is_western_quote(char32_t cp) {
    return cp == U'\u2018' || cp == U'\u2019' || cp == U'\u201C' || cp == U'\u201D';
}

bool SdlFonts::is_latin_ellipsis(std::u32string_view text, size_t i) {
    constexpr char32_t ELLIPSIS = U'\u2026';
    if (i >= text.size() || text[i] != ELLIPSIS) return false;
    // Widens to the whole row of ellipses around i, so both halves of a doubled one get the same
    // answer.
    size_t first = i, end = i + 1;
    while (first > 0 && text[first - 1] == ELLIPSIS) --first;
    while (end < text.size() && text[end] == ELLIPSIS) ++end;
    if (end - first > 1) return false;
    // The nearest letter on either side tells the script: spaces, quotes and
    // the ASCII marks belong to both.
    auto neutral = [](char32_t c) {
        return c == U' ' || c == U'\n' || is_western_quote(c) || (c < 0x80 && std::ispunct(int(c)));
    };
    size_t before = first;
    while (before > 0 && neutral(text[before - 1])) --before;
    size_t after = end;
    while (after < text.size() && neutral(text[after])) ++after;
    // Reaching either end of the text counts as not Chinese, so "Wait…" gets Latin dots, and so
    // does an ellipsis standing alone.
    const bool chinese_before = before > 0 && is_wide_char(text[before - 1]);
    const bool chinese_after = after < text.size() && is_wide_char(text[after]);
    return !chinese_before && !chinese_after;
}

// "It’s" gives three runs: "It" in the main face, the quote in the quotes face, then "s" in the
// main face again.
std::vector<std::pair<std::string, int>> SdlFonts::face_runs(std::string_view utf8, size_t chars) {
    std::vector<std::pair<std::string, int>> runs;
    const std::u32string text = utf8_to_u32(utf8);
    // The limit counts source characters, so an ellipsis drawn as three dots still counts as one.
    // The check below sees the whole text, so a prefix is split just as the full line is.
    for (size_t i = 0; i < text.size() && i < chars; ++i) {
        const char32_t cp = text[i];
        const int face = is_western_quote(cp) ? WESTERN_QUOTES_FACE : FACE_INDEX;
        if (runs.empty() || runs.back().second != face) runs.push_back({std::string(), face});
        if (is_latin_ellipsis(text, i))
            runs.back().first += "...";
        else
            runs.back().first += u32_to_utf8(std::u32string(1, cp));
    }
    return runs;
}

int SdlFonts::run_width(std::string_view utf8, int pixel_size, bool bold, size_t chars) {
    int total = 0;
    for (const auto& [text, face] : face_runs(utf8, chars)) {
        int w = 0, h = 0;
        if (TTF_Font* f = font(pixel_size, bold, face)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
        total += w;
    }
    return total;
}

// One font per file and face, set to the size asked for: every size of a CJK
// face opened on its own would keep its own copy of the face's large tables.
TTF_Font* SdlFonts::font(int pixel_size, bool bold, int face) {
    pixel_size = std::clamp(pixel_size, 4, 400);
    TTF_Font* f = open_face(pixel_size, bold, face);
    if (f) {
        // The size is kept per font, not per key, because keys may share a font. If resizing
        // fails, the old size stays recorded and the next call tries again.
        int& current = sizes_[f];
        if (current != pixel_size && TTF_SetFontSize(f, pixel_size) == 0) current = pixel_size;
    }
    return f;
}

TTF_Font* SdlFonts::open_face(int pixel_size, bool bold, int face) {
    auto key = std::make_pair(bold, face);
    // Failed opens are stored as null too, so a missing file is neither retried nor logged on each
    // call.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = bold ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixel_size, face);
    if (!f && face != FACE_INDEX) {
        // A collection without that face: the main face draws the marks.
        f = open_face(pixel_size, bold, FACE_INDEX);
        fonts_[key] = f;
        return f;
    }
    if (!f) f = TTF_OpenFont(file.c_str(), pixel_size);
    if (!f && bold) {
        // No bold face: bold text is drawn in the regular one.
        log_warning("cannot open font " + file + ": " + TTF_GetError() + "; bold text uses the regular face");
        // Later bold faces then open straight from the regular file. The call below passes bold as
        // false, so it cannot come back to this branch.
        bold_ = regular_;
        f = open_face(pixel_size, false, face);
        fonts_[key] = f;
        return f;
    }
    if (!f) {
        log_error("cannot open font " + file + ": " + TTF_GetError());
    } else {
        // Without kerning a glyph's advance does not depend on its neighbour, so single advances
        // can be added up.
        TTF_SetFontKerning(f, 0);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        sizes_[f] = pixel_size;
    }
    fonts_[key] = f;
    return f;
}

float SdlFonts::advance(char32_t cp, const FontStyle& style) {
    if (cp == U'\n') return 0;
    // Code point in the high half, then size, then bold in the lowest bit: size 24 bold makes the
    // low half 49.
    uint64_t key = uint64_t(cp) << 32 | uint64_t(uint32_t(style.size)) << 1 | (style.bold ? 1 : 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // Half the size stands in when the font or the glyph's metrics cannot be had: 12 for size 24.
    float adv = float(style.size) * 0.5f;
    if (TTF_Font* f = font(pixel_size(style.size), style.bold, is_western_quote(cp) ? WESTERN_QUOTES_FACE : FACE_INDEX)) {
        int minx, maxx, miny, maxy, a;
        if (TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &a) == 0)
            adv = float(a) * float(style.size) / float(pixel_size(style.size));
    }
    advances_[key] = adv;
    return adv;
}

float SdlFonts::line_height(const FontStyle& style) {
    uint64_t key = uint64_t(uint32_t(style.size)) << 1 | (style.bold ? 1 : 0);
    if (auto it = heights_.find(key); it != heights_.end()) return it->second;
    float h = float(style.size) * 1.25f;
    if (TTF_Font* f = font(pixel_size(style.size), style.bold))
        h = float(TTF_FontHeight(f)) * float(style.size) / float(pixel_size(style.size));
    heights_[key] = h;
    return h;
}

// Widths are cached in pixels and scaled back on return. At scale 1.5, size 24 is measured at 36
// px, so 90 px comes back as 60 units.
float SdlFonts::measure(std::u32string_view text, const FontStyle& style) {
    const int px = pixel_size(style.size);
    TTF_Font* f = font(px, style.bold);
    if (!f) return FontMetrics::measure(text, style);
    // Controls lay their captions out as they draw: the widths are kept.
    std::string key = u32_to_utf8(text);
    const std::string utf8 = key;
    // The separator keeps digits ending the text apart from the size that follows.
    key += '\x1f';
    key += std::to_string(px);
    key += style.bold ? 'b' : 'r';
    if (auto it = widths_.find(key); it != widths_.end()) return float(it->second) * float(style.size) / float(px);
    const int w = run_width(utf8, px, style.bold);
    if (widths_.size() >= MAX_CACHED_WIDTHS) widths_.clear();
    widths_.emplace(std::move(key), w);
    return float(w) * float(style.size) / float(px);
}

// The pointer returned belongs to the cache: use it before a later call can evict the entry or the
// cache is cleared.
const SdlFonts::TextTexture* SdlFonts::text(SDL_Renderer* renderer, std::string_view utf8, int pixel_size,
                                             bool bold) {
    if (utf8.empty()) return nullptr;
    std::string key(utf8);
    key += '\x1f';
    key += std::to_string(pixel_size);
    key += bold ? 'b' : 'r';
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the entry to the front without invalidating the iterator held in index_.
        lru_.splice(lru_.begin(), lru_, it->second);
        return lru_.front().tex.texture ? &lru_.front().tex : nullptr;
    }
    TextTexture tex;
    if (SDL_Surface* surf = render_line(utf8, pixel_size, bold)) {
        tex.texture = SDL_CreateTextureFromSurface(renderer, surf);
        tex.width = surf->w;
        tex.height = surf->h;
        SDL_FreeSurface(surf);
        if (tex.texture) SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is cached as well, with no texture and no pixels counted, so it is not
    // attempted again while it stays cached.
    lru_.push_front({key, tex});
    index_[key] = lru_.begin();
    cached_pixels_ += size_t(tex.width) * size_t(tex.height);
    // Evicts from the least recently used end. The new entry sits at the front and survives even
    // if it alone exceeds the pixel budget.
    while (lru_.size() > MAX_CACHED_TEXTS || (cached_pixels_ > MAX_CACHED_PIXELS && lru_.size() > 1)) {
        Cached& old = lru_.back();
        cached_pixels_ -= size_t(old.tex.width) * size_t(old.tex.height);
        if (old.tex.texture) SDL_DestroyTexture(old.tex.texture);
        index_.erase(old.key);
        lru_.pop_back();
    }
    return lru_.front().tex.texture ? &lru_.front().tex : nullptr;
}

SDL_Surface* SdlFonts::render_line(std::string_view utf8, int pixel_size, bool bold) {
    const SDL_Color white{255, 255, 255, 255};
    auto runs = face_runs(utf8);
    if (runs.size() == 1) {
        TTF_Font* f = font(pixel_size, bold, runs[0].second);
        return f ? TTF_RenderUTF8_Blended(f, runs[0].first.c_str(), white) : nullptr;
    }
    // Runs of different faces side by side on one line, baselines aligned (the
    // faces of one collection share their metrics).
    std::vector<SDL_Surface*> parts;
    int width = 0, height = 0;
    for (const auto& [text, face] : runs) {
        TTF_Font* f = font(pixel_size, bold, face);
        SDL_Surface* part = f ? TTF_RenderUTF8_Blended(f, text.c_str(), white) : nullptr;
        if (part) {
            width += part->w;
            height = std::max(height, part->h);
        }
        parts.push_back(part);
    }
    SDL_Surface* line = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    int x = 0;
    for (SDL_Surface* part : parts) {
        if (!part) continue;
        if (line) {
            // Copies colour and alpha as they are; blending onto the transparent line would darken
            // the glyphs' soft edges.
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
            SDL_Rect dst{x, 0, part->w, part->h};
            SDL_BlitSurface(part, nullptr, line, &dst);
        }
        // Runs even when the line surface could not be made, so that every part is still freed.
        x += part->w;
        SDL_FreeSurface(part);
    }
    return line;
}

int SdlFonts::pixel_size(int logical_size) const {
    // Rounds to whole pixels, at least 4: size 15 at scale 1.5 is 22.5 and becomes 23.
    return std::max(4, int(std::lround(float(logical_size) * raster_scale_)));
}

void SdlFonts::set_raster_scale(float scale) {
    if (scale == raster_scale_) return;
    raster_scale_ = scale;
    // Advances and heights are keyed by logical size alone, so entries from the old scale would be
    // returned as if current.
    advances_.clear();
    heights_.clear();
    widths_.clear();
    clear_text_cache();
}

int SdlFonts::prefix_width(std::string_view utf8, size_t chars, int pixel_size, bool bold) {
    return run_width(utf8, pixel_size, bold, chars);
}

void SdlFonts::clear_text_cache() {
    for (Cached& c : lru_)
        if (c.tex.texture) SDL_DestroyTexture(c.tex.texture);
    lru_.clear();
    index_.clear();
    cached_pixels_ = 0;
}

}  // namespace rudoz
