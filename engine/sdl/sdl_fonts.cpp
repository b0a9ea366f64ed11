#include "engine/sdl/sdl_fonts.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

namespace {
constexpr size_t MAX_CACHED_TEXTS = 1500;
constexpr size_t MAX_CACHED_PIXELS = 12u << 20;  // 48 MB of RGBA
}  // namespace

std::shared_ptr<SdlFonts> SdlFonts::open(std::string regular, std::string bold) {
    std::shared_ptr<SdlFonts> fonts(new SdlFonts(std::move(regular), std::move(bold)));
    if (!fonts->font(24, false)) return nullptr;
    return fonts;
}

SdlFonts::~SdlFonts() {
    clear_text_cache();
    std::set<TTF_Font*> open;  // a bold size may share the regular face's font
    for (auto& [key, f] : fonts_)
        if (f) open.insert(f);
    for (TTF_Font* f : open) TTF_CloseFont(f);
}

TTF_Font* SdlFonts::font(int pixel_size, bool bold) {
    pixel_size = std::clamp(pixel_size, 4, 400);
    auto key = std::make_pair(pixel_size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = bold ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixel_size, FACE_INDEX);
    if (!f) f = TTF_OpenFont(file.c_str(), pixel_size);
    if (!f && bold) {
        // No bold face: bold text is drawn in the regular one.
        log_warning("cannot open font " + file + ": " + TTF_GetError() + "; bold text uses the regular face");
        bold_ = regular_;
        f = font(pixel_size, false);
        fonts_[key] = f;
        return f;
    }
    if (!f) {
        log_error("cannot open font " + file + ": " + TTF_GetError());
    } else {
        TTF_SetFontKerning(f, 0);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_[key] = f;
    return f;
}

float SdlFonts::advance(char32_t cp, const FontStyle& style) {
    if (cp == U'\n') return 0;
    uint64_t key = uint64_t(cp) << 32 | uint64_t(uint32_t(style.size)) << 1 | (style.bold ? 1 : 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float adv = float(style.size) * 0.5f;
    if (TTF_Font* f = font(pixel_size(style.size), style.bold)) {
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

float SdlFonts::measure(std::u32string_view text, const FontStyle& style) {
    const int px = pixel_size(style.size);
    TTF_Font* f = font(px, style.bold);
    if (!f) return FontMetrics::measure(text, style);
    std::string s = u32_to_utf8(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return FontMetrics::measure(text, style);
    return float(w) * float(style.size) / float(px);
}

const SdlFonts::TextTexture* SdlFonts::text(SDL_Renderer* renderer, std::string_view utf8, int pixel_size,
                                             bool bold) {
    if (utf8.empty()) return nullptr;
    std::string key(utf8);
    key += '\x1f';
    key += std::to_string(pixel_size);
    key += bold ? 'b' : 'r';
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return lru_.front().tex.texture ? &lru_.front().tex : nullptr;
    }
    TextTexture tex;
    if (TTF_Font* f = font(pixel_size, bold)) {
        std::string s(utf8);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            tex.texture = SDL_CreateTextureFromSurface(renderer, surf);
            tex.width = surf->w;
            tex.height = surf->h;
            SDL_FreeSurface(surf);
            if (tex.texture) SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
        }
    }
    lru_.push_front({key, tex});
    index_[key] = lru_.begin();
    cached_pixels_ += size_t(tex.width) * size_t(tex.height);
    while (lru_.size() > MAX_CACHED_TEXTS || (cached_pixels_ > MAX_CACHED_PIXELS && lru_.size() > 1)) {
        Cached& old = lru_.back();
        cached_pixels_ -= size_t(old.tex.width) * size_t(old.tex.height);
        if (old.tex.texture) SDL_DestroyTexture(old.tex.texture);
        index_.erase(old.key);
        lru_.pop_back();
    }
    return lru_.front().tex.texture ? &lru_.front().tex : nullptr;
}

int SdlFonts::pixel_size(int logical_size) const {
    return std::max(4, int(std::lround(float(logical_size) * raster_scale_)));
}

void SdlFonts::set_raster_scale(float scale) {
    if (scale == raster_scale_) return;
    raster_scale_ = scale;
    advances_.clear();
    heights_.clear();
    clear_text_cache();
}

int SdlFonts::prefix_width(std::string_view utf8, size_t chars, int pixel_size, bool bold) {
    std::u32string text = utf8_to_u32(utf8);
    if (chars < text.size()) text.resize(chars);
    std::string s = u32_to_utf8(text);
    int w = 0, h = 0;
    if (TTF_Font* f = font(pixel_size, bold)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

void SdlFonts::clear_text_cache() {
    for (Cached& c : lru_)
        if (c.tex.texture) SDL_DestroyTexture(c.tex.texture);
    lru_.clear();
    index_.clear();
    cached_pixels_ = 0;
}

}  // namespace rudoz
