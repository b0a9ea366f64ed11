// The SDL canvas, fonts and picture loader, drawn by SDL's software renderer
// into a surface (no display needed).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"

#include "engine/render/utf8.hpp"

#include "engine/render/bitmap.hpp"
#include "engine/render/paint.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/texture.hpp"
#include "engine/sdl/sdl_canvas.hpp"
#include "engine/sdl/sdl_textures.hpp"
#include "engine/ui/rich_text_markup.hpp"

using namespace rudoz;

namespace {

// Each test draws through real SDL objects into a surface in memory and then reads the pixels
// back. The members depend on one another: the renderer draws into surface_, and the canvas uses
// the renderer and the fonts. textures() is not a member but outlives each test, so SetUp gives it
// a loader bound to this renderer and TearDown takes that loader away.
class SdlCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        // RGBA32 stores the bytes as red, green, blue, alpha on every platform, which is why lit
        // and pixel can index p[0], p[1] and p[2]. The surface has the logical size, so canvas
        // coordinates are also surface pixels.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        SDL_RenderSetLogicalSize(renderer_, 1280, 720);
        fonts_ = SdlFonts::open();
        ASSERT_NE(fonts_, nullptr);
        canvas_ = std::make_unique<SdlCanvas>(renderer_, fonts_);
        textures().set_loader(std::make_shared<SdlTextureLoader>(renderer_, alive_, 1.0f));
        clear();
    }
    // The order matters. Whatever may hold textures or fonts is released first, and the shared
    // flag turns false before the renderer goes, because SDL_DestroyRenderer also frees the
    // renderer's textures. The surface must outlive the renderer that draws into it, and TTF_Quit
    // comes after the fonts are closed.
    void TearDown() override {
        textures().set_loader(nullptr);
        canvas_.reset();
        fonts_.reset();
        *alive_ = false;
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Pixels brighter than black inside a rectangle of the surface.
    int lit(int x0, int y0, int x1, int y1) {
        // SDL may queue draw commands, so without a flush the surface could still lack the latest
        // ones.
        SDL_RenderFlush(renderer_);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Rows are stepped by pitch, in bytes, as a row may be padded beyond width * 4.
                const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
                // The three channels are summed: a grey of 20, 20, 20 gives 60 and is not counted,
                // while 21, 21, 21 gives 63 and is.
                n += p[0] + p[1] + p[2] > 60;
            }
        return n;
    }
    // The pointer looks into the live surface, so later drawing changes what it shows, and it is
    // valid only until TearDown.
    const uint8_t* pixel(int x, int y) {
        SDL_RenderFlush(renderer_);
        return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace

TEST_F(SdlCanvasTest, FontsCoverLatinCyrillicAndChinese) {
    FontStyle s{32, false};
    for (char32_t cp : {U'A', U'ж', U'硬'}) EXPECT_GT(fonts_->advance(cp, s), 8.0f) << uint32_t(cp);
    // A Chinese character fills a whole em, so its advance is close to the font size.
    EXPECT_NEAR(fonts_->advance(U'硬', s), 32.0f, 1.5f);
    EXPECT_GT(fonts_->line_height(s), 32.0f);
    // The same line is rendered once and then served from the cache.
    const auto* a = fonts_->text(renderer_, "Thirteen yen", 32, false);
    // Equal texture pointers show that the second call made nothing new. The cache size of 1 also
    // shows that the advance and line_height calls above add no entries to it.
    const auto* b = fonts_->text(renderer_, "Thirteen yen", 32, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(fonts_->text_cache_size(), 1u);
}

TEST_F(SdlCanvasTest, CurlyQuotesInEnglishAreNarrowAndMeasuredAsDrawn) {
    FontStyle s{40, false};
    // The Chinese face alone would give the apostrophe a whole em ("It’ s").
    EXPECT_LT(fonts_->advance(U'\u2019', s), 16.0f);
    EXPECT_LT(fonts_->advance(U'\u201C', s), 24.0f);
    EXPECT_NEAR(fonts_->advance(U'\u4E2D', s), 40.0f, 1.5f);
    const std::string line = "I\u2019d give you more";
    const auto* tex = fonts_->text(renderer_, line, 40, false);
    ASSERT_NE(tex, nullptr);
    EXPECT_NEAR(float(tex->width), fonts_->measure(utf8_to_u32(line), s), 2.0f);
    EXPECT_EQ(fonts_->prefix_width(line, 3, 40, false), fonts_->prefix_width("I\u2019d", 99, 40, false));
}

TEST(SdlFonts, AnEllipsisIsLatinUnlessDoubledOrAgainstChinese) {
    // The number is an index in code points. In the row with the Latin name the comma is 0, the
    // name is 1 to 5 and the ellipses are 6 and 7, so 7 asks about the second of the pair, while
    // the row above it asks about the first. Doubling must therefore be seen from either side.
    const std::tuple<std::u32string_view, size_t, bool> cases[] = {
        {U"Wait\u2026 is this real", 4, true},
        {U"\u2026and then", 0, true},
        {U"\u201CSix\u2026\u201D", 4, true},
        {U"\u2026", 0, true},
        {U"\u7B49\u7B49\u2026\u2026", 2, false},       // doubled, as Chinese writes it
        {U"\uFF0CRudoz\u2026\u2026", 7, false},         // doubled after a Latin name
        {U"\u6211\u2026", 1, false},                    // against a Chinese character
        {U"\u2026 \u201C\u597D", 0, false},            // the next letter is Chinese
        {U"Wait.", 4, false},                            // no ellipsis at all
    };
    for (const auto& [text, i, latin] : cases)
        EXPECT_EQ(SdlFonts::is_latin_ellipsis(text, i), latin) << u32_to_utf8(std::u32string(text)) << " at " << i;
}

TEST_F(SdlCanvasTest, AnEnglishEllipsisSitsOnTheBaselineAndAChineseOneStaysCentred) {
    // The lowest and highest lit rows of a line drawn alone.
    auto ink_rows = [&](const std::string& text) {
        clear();
        TextLayoutOptions o;
        o.font_size = 60;
        draw_text_layout(*canvas_, layout_text(parse_rich_text(text).spans, o, *fonts_), Vector2{100, 100}, COLOR_WHITE);
        int top = -1, bottom = -1;
        // The scan starts above the line's top at y = 100, so ink that rises over it is found too.
        // If nothing is lit, both rows stay -1.
        for (int y = 90; y < 260; ++y)
            if (lit(90, y, 600, y + 1) > 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        return std::make_pair(top, bottom);
    };
    const auto stop = ink_rows(".");
    const auto latin = ink_rows("\u2026");
    const auto chinese = ink_rows("\u2026\u2026");
    // Without this check, two lines that drew nothing would both give (-1, -1) and the comparison
    // below would pass.
    ASSERT_GT(stop.second, 0);
    EXPECT_EQ(latin, stop) << "three full stops, on the baseline";
    // y grows downwards, so the lowest row of the Chinese ellipsis must have a smaller y than the
    // highest row of the full stop.
    EXPECT_LT(chinese.second, stop.first) << "the Chinese ellipsis stands above the full stop";
    FontStyle s{40, false};
    EXPECT_EQ(fonts_->measure(U"Wait\u2026", s), fonts_->measure(U"Wait...", s));
    const std::string line = "Six\u2026 seven\u2026";
    EXPECT_EQ(fonts_->prefix_width(line, 4, 40, false), fonts_->prefix_width("Six...", 99, 40, false));
    const auto* tex = fonts_->text(renderer_, line, 40, false);
    ASSERT_NE(tex, nullptr);
    EXPECT_NEAR(float(tex->width), fonts_->measure(utf8_to_u32(line), s), 2.0f);
}

TEST_F(SdlCanvasTest, TextIsDrawnWhereLaidOutAndRevealedByCharacters) {
    RichText rt = parse_rich_text("Coins [color=#6EFF11]硬币[/color]");
    TextLayoutOptions o;
    o.font_size = 40;
    TextLayout layout = layout_text(rt.spans, o, *fonts_);
    draw_text_layout(*canvas_, layout, Vector2{100, 100}, COLOR_WHITE);
    int x1 = 100 + int(layout.size.x), y1 = 100 + int(layout.size.y);
    int inside = lit(100, 100, x1 + 2, y1);
    EXPECT_GT(inside, 300);
    // Nothing may be lit right of the laid-out width or above the line; the few pixels left out
    // allow for soft glyph edges.
    EXPECT_EQ(lit(x1 + 4, 90, 1280, 720), 0);
    EXPECT_EQ(lit(0, 0, 1280, 98), 0);
    clear();
    // The last argument limits how many characters are drawn. The text has 8 once the markup is
    // removed, so 2 shows just "Co", at the same place, because the layout itself is not made
    // again.
    draw_text_layout(*canvas_, layout, Vector2{100, 100}, COLOR_WHITE, 2);
    int two = lit(100, 100, x1 + 2, y1);
    EXPECT_GT(two, 20);
    EXPECT_LT(two, inside / 3);
    EXPECT_EQ(lit(100 + int(layout.size.x / 3), 100, 1280, 720), 0);
}

TEST_F(SdlCanvasTest, PicturesGradientLinesAndPlaceholders) {
    TextureRef button = textures().get("ui/button_normal");
    ASSERT_FALSE(button->placeholder);
    EXPECT_EQ(button->size, (Vector2{260, 72}));
    canvas_->draw_texture(button, Rect2{{10, 10}, button->size});
    EXPECT_GT(lit(10, 10, 270, 82), 1000);
    // A red-to-blue line: red at its start, blue at its end.
    const Vector2 pts[2] = {{400, 400}, {800, 400}};
    const Color cols[2] = {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}};
    canvas_->draw_polyline(pts, cols, 6);
    // The samples lie 5 pixels inside the ends of a 400 pixel line. A linear blend there is 5/400
    // of the way along, so red is still about 252 of 255 and blue about 3.
    const uint8_t* start = pixel(405, 400);
    const uint8_t* end = pixel(795, 400);
    EXPECT_GT(start[0], 200);
    EXPECT_LT(start[2], 60);
    EXPECT_GT(end[2], 200);
    EXPECT_LT(end[0], 60);
    // A missing picture draws a visible box instead of nothing.
    clear();
    canvas_->draw_texture(textures().get("ui/no_such_picture"), Rect2{{500, 100}, {128, 128}});
    EXPECT_GT(lit(500, 100, 628, 228), 500);
}

TEST_F(SdlCanvasTest, ClickMaskFromARealPicture) {
    auto img = textures().image("ui/button_normal");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width, 260);
    EXPECT_EQ(img->height, 72);
    Bitmap mask = create_bitmap(*img);
    EXPECT_TRUE(mask.get(130, 36));  // the middle of the button
    EXPECT_LT(mask.count(), size_t(260 * 72));  // the rough edge leaves corners clear
    EXPECT_GT(mask.count(), size_t(260 * 72 / 2));
}

TEST_F(SdlCanvasTest, ANewWindowScaleRemakesPicturesAlreadyHandedOut) {
    TextureRef frame = textures().get("ui/button_normal");
    // The texture is looked up at each call, since frame->gpu is replaced during the test. It must
    // be set before this is called.
    auto pixel_width = [&] {
        int w = 0, h = 0;
        SDL_QueryTexture(static_cast<SDL_Texture*>(frame->gpu.get()), nullptr, nullptr, &w, &h);
        return w;
    };
    // Made when first drawn (or loaded), and made again after a new scale.
    EXPECT_TRUE(frame->pending);
    textures().load(frame);
    ASSERT_TRUE(frame->gpu);
    EXPECT_EQ(pixel_width(), 260);
    // Setting a loader drops the textures made by the old one, even for references already handed
    // out. The draw below then makes the picture again at the new scale: 260 * 1.5 = 390 pixels.
    textures().set_loader(std::make_shared<SdlTextureLoader>(renderer_, alive_, 1.5f));
    EXPECT_FALSE(frame->gpu);
    canvas_->draw_texture(frame, Rect2{{0, 0}, frame->size});
    ASSERT_TRUE(frame->gpu);
    EXPECT_EQ(pixel_width(), 390);
    EXPECT_EQ(frame->size, (Vector2{260, 72}));  // the logical size stays
    // The library still returns the same object, so a holder of a reference need not fetch it
    // again after a change of scale.
    EXPECT_EQ(textures().get("ui/button_normal"), frame);
}

TEST(SdlFontsFallback, NoBoldFileDrawsBoldInTheRegularFace) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The inner block closes the fonts before TTF_Quit, which this test calls itself because
        // it has no fixture.
        auto fonts = SdlFonts::open(SdlFonts::REGULAR, "/nonexistent/bold.ttc");
        ASSERT_NE(fonts, nullptr);
        EXPECT_NE(fonts->font(30, true), nullptr);
        EXPECT_EQ(fonts->font(30, true), fonts->font(30, false));
        EXPECT_GT(fonts->advance(U'A', FontStyle{30, true}), 5.0f);
        // Only the bold face has a fallback: without the regular file, open gives null.
        EXPECT_EQ(SdlFonts::open("/nonexistent/regular.ttc", "/nonexistent/bold.ttc"), nullptr);
    }
    TTF_Quit();
}

TEST_F(SdlCanvasTest, PicturesAreMadeWhenFirstDrawnAndAFramesTogether) {
    const char* tmp = std::getenv("RUDOZ_TEST_TMP");
    const std::filesystem::path dir =
        std::filesystem::path(tmp ? tmp : "/tmp") / ("lazy_pictures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "ui");
    // A header that gives a size, and a body no rasteriser reads.
    std::ofstream(dir / "ui/broken.png") << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);
    textures().add_asset_root(dir.string());
    TextureRef a = textures().get("ui/button_normal"), b = textures().get("ui/checkbox_checked"),
               broken = textures().get("ui/broken");
    for (const TextureRef& t : {a, b, broken}) {
        EXPECT_TRUE(t->pending) << t->path;
        EXPECT_FALSE(t->gpu) << t->path;
        EXPECT_FALSE(t->placeholder) << t->path;
    }
    const uint64_t before = textures().generation();
    LogCapture log;
    // a is listed twice on purpose: a repeated reference must do no harm. The log capture has to
    // exist before this call, which is where the broken picture is reported.
    textures().load(std::vector<TextureRef>{a, b, broken, a});
    EXPECT_GT(textures().generation(), before);
    EXPECT_TRUE(a->gpu);
    EXPECT_TRUE(b->gpu);
    EXPECT_FALSE(a->pending || b->pending || broken->pending);
    // A picture that cannot be made is the placeholder, said once, and drawn visibly.
    EXPECT_TRUE(broken->placeholder);
    EXPECT_EQ(broken->size, TextureLibrary::PLACEHOLDER_SIZE);
    EXPECT_EQ(log.count("unreadable picture \"ui/broken\""), 1u);
    canvas_->draw_texture(broken, Rect2{{500, 100}, broken->size});
    EXPECT_GT(lit(500, 100, 628, 228), 500);
    // The asset root is put back before the directory is removed, because textures() is shared
    // with the tests that follow.
    textures().set_asset_root((ResourcePaths::game_root() / "assets").string());
    std::filesystem::remove_all(dir);
}

TEST_F(SdlCanvasTest, OneFontPerFaceServesEverySize) {
    // font() returns one shared object and sets its size, so the pointer has the size of the
    // latest call. The height at 20 is therefore read before 40 is asked for; afterwards small is
    // at 40 as well.
    TTF_Font* small = fonts_->font(20, false);
    const int small_height = TTF_FontHeight(small);
    TTF_Font* large = fonts_->font(40, false);
    EXPECT_EQ(small, large);
    EXPECT_GT(TTF_FontHeight(large), small_height * 3 / 2);
    EXPECT_EQ(TTF_FontHeight(fonts_->font(20, false)), small_height);
    // Lines of both sizes drawn in turn keep their own sizes.
    const auto* a = fonts_->text(renderer_, "Thirteen", 20, false);
    const auto* b = fonts_->text(renderer_, "Thirteen", 40, false);
    ASSERT_TRUE(a && b);
    // a is used after the second text call, so making a line at another size must leave the
    // earlier one valid. Twice the size gives about twice the width, with a few pixels allowed for
    // rounding of the glyphs.
    EXPECT_NEAR(float(b->width), 2.0f * float(a->width), 4.0f);
    EXPECT_NEAR(fonts_->measure(U"Thirteen", FontStyle{40, false}), float(b->width), 2.0f);
    EXPECT_NEAR(fonts_->measure(U"Thirteen", FontStyle{20, false}), float(a->width), 2.0f);
}
