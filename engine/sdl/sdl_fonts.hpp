#pragma once
// The game's fonts through SDL2_ttf: Noto Sans CJK (Latin, Cyrillic and Chinese
// in one family), regular and bold. Measures glyphs for layout and keeps
// rendered lines of text as textures, since SDL2_ttf rasterises anew on every call.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <unordered_map>

#include "engine/render/font.hpp"

namespace rudoz {

class SdlFonts : public FontMetrics {
public:
    static constexpr const char* REGULAR = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    static constexpr int FACE_INDEX = 2;  // the Simplified Chinese face of the collection
    // The Chinese face draws curly quotes full-width, as Chinese typesetting
    // does; in the game's English lines that reads "It’ s". These marks are drawn
    // from the collection's Japanese face, whose quotes are proportional and
    // whose design is the same.
    static constexpr int WESTERN_QUOTES_FACE = 0;
    static bool is_western_quote(char32_t cp);
    // The collection's only ellipsis "…" is the Chinese one, centred on the
    // line ("Wait⋯"). Chinese writes it doubled "……" or against Chinese text;
    // anywhere else (English) it is drawn as three of the Latin full stops, on
    // the baseline. Whether the ellipsis at `i` of `text` is drawn so.
    static bool is_latin_ellipsis(std::u32string_view text, size_t i);
    // Runs of one face each, as the first `chars` characters of a line are
    // drawn: (text, face).
    static std::vector<std::pair<std::string, int>> face_runs(std::string_view utf8, size_t chars = ALL_CHARACTERS);

    // Null (logged) when the font files cannot be opened. TTF_Init must have run.
    static std::shared_ptr<SdlFonts> open(std::string regular = REGULAR, std::string bold = BOLD);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Layout measures with the fonts text is drawn with: those of the window's
    // scale (window pixels per logical unit), so lines come out as measured.
    void set_raster_scale(float scale);
    float raster_scale() const { return raster_scale_; }
    int pixel_size(int logical_size) const;

    float advance(char32_t cp, const FontStyle& style) override;
    float line_height(const FontStyle& style) override;
    float measure(std::u32string_view text, const FontStyle& style) override;

    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
    };
    // A line of text rendered white at `pixel_size`, cached; null when empty or
    // when rendering fails.
    const TextTexture* text(SDL_Renderer* renderer, std::string_view utf8, int pixel_size, bool bold);
    // Pixel width of the first `chars` characters at `pixel_size`.
    int prefix_width(std::string_view utf8, size_t chars, int pixel_size, bool bold);
    // The face set to `pixel_size`; valid until the next call asks for another size.
    TTF_Font* font(int pixel_size, bool bold, int face = FACE_INDEX);
    void clear_text_cache();
    size_t text_cache_size() const { return lru_.size(); }

private:
    SdlFonts(std::string regular, std::string bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}
    struct Cached {
        std::string key;
        TextTexture tex;
    };
    std::string regular_, bold_;
    int run_width(std::string_view utf8, int pixel_size, bool bold, size_t chars = ALL_CHARACTERS);
    SDL_Surface* render_line(std::string_view utf8, int pixel_size, bool bold);
    TTF_Font* open_face(int pixel_size, bool bold, int face);
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;  // (bold, face)
    std::map<TTF_Font*, int> sizes_;                  // the size each is set to
    std::unordered_map<std::string, int> widths_;      // run widths in pixels
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint64_t, float> heights_;
    std::list<Cached> lru_;
    std::unordered_map<std::string, std::list<Cached>::iterator> index_;
    size_t cached_pixels_ = 0;
    float raster_scale_ = 1;
};

}  // namespace rudoz
