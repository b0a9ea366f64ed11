// The window's frames: pictures are made when a frame first shows them (and
// that frame shows them), and a frame that would draw what the window already
// shows is left out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/frame_record.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_canvas.hpp"
#include "engine/sdl/sdl_frontend.hpp"

using namespace rudoz;
namespace fs = std::filesystem;

// The desktop bus, which SDL's video system opens, keeps an allocation until
// exit; it is not the game's (the window smoke test's child skips leak checks
// for the same reason).
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

namespace {

// Rows of two saved frames that differ.
int differing_rows(const fs::path& a_png, const fs::path& b_png) {
    SDL_Surface* a = IMG_Load(a_png.string().c_str());
    SDL_Surface* b = IMG_Load(b_png.string().c_str());
    if (!a || !b) return -1;
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    int rows = ca->w == cb->w && ca->h == cb->h ? 0 : -1;
    for (int y = 0; rows >= 0 && y < ca->h; ++y)
        rows += std::memcmp(static_cast<uint8_t*>(ca->pixels) + y * ca->pitch,
                            static_cast<uint8_t*>(cb->pixels) + y * cb->pitch, size_t(ca->w) * 4) != 0;
    for (SDL_Surface* s : {a, b, ca, cb}) SDL_FreeSurface(s);
    return rows;
}

class WindowFrames : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run the tests under xvfb-run (scripts/test.sh does)";
        const char* tmp = std::getenv("RUDOZ_TEST_TMP");
        dir_ = fs::path(tmp ? tmp : "/tmp") / ("window_frames_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        WindowOptions o;
        o.size_index = size_index();
        o.picture_cache = "";  // every picture is rasterised
        o.baked_pictures = "";
        window_ = WindowFrontend::open(tree_, o);
        ASSERT_TRUE(window_);
        auto scene = std::make_unique<Node2D>("scene");
        shown_ = scene->make_child<Sprite>("Shown");
        shown_->set_texture("ui/button_normal");
        shown_->set_centered(false);
        shown_->set_position({100, 100});
        hidden_ = scene->make_child<Sprite>("Hidden");
        hidden_->set_texture("ui/checkbox_checked");
        hidden_->set_centered(false);
        hidden_->set_position({600, 300});
        hidden_->set_visible(false);
        tree_.change_scene_to(std::move(scene));
        tree_.frame(SceneTree::FIXED_STEP);
    }
    void TearDown() override {
        window_.reset();
        fs::remove_all(dir_);
    }
    // The window size, an index of WINDOW_SIZES.
    virtual int size_index() const { return 1; }
    // Pixels brighter than the clear colour in a rectangle of the saved frame.
    int lit(int x0, int y0, int x1, int y1) {
        const fs::path shot = dir_ / "frame.png";
        EXPECT_TRUE(window_->draw_and_save(shot.string()));
        SDL_Surface* raw = IMG_Load(shot.string().c_str());
        if (!raw) return -1;
        SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + y * img->pitch + x * 4;
                n += p[0] + p[1] + p[2] > 60;
            }
        SDL_FreeSurface(img);
        return n;
    }

    struct Change {
        const char* what;
        std::function<void()> change;
        bool in_part;  // presented as a part where the window keeps its frame
    };
    // A backdrop over the whole canvas and a small title on it, drawn once.
    void show_backdrop_and_title() {
        auto scene = std::make_unique<Node2D>("scene");
        backdrop_ = scene->make_child<Sprite>("Backdrop");
        backdrop_->set_texture("menus/main_menu_bg");
        backdrop_->set_centered(false);
        title_ = scene->make_child<Sprite>("Title");
        title_->set_texture("ui/button_normal");
        title_->set_centered(false);
        title_->set_position({100.5, 100});
        title_->set_scale({0.56, 0.56});
        tree_.change_scene_to(std::move(scene));
        tree_.frame(SceneTree::FIXED_STEP);
        window_->draw_frame();
    }
    // Each change is drawn and presented once, in part or whole as it says;
    // idle frames after it present nothing new; and the frame left is exactly
    // the one all drawn (no stale or blank part).
    void expect_frames_as_if_all_drawn(const std::vector<Change>& changes) {
        const bool keeps = window_->window().keeps_frame();
        for (const Change& c : changes) {
            c.change();
            const uint64_t drawn = window_->frames_drawn(), in_part = window_->frames_in_part();
            const uint64_t presents = window_->window().presents();
            const fs::path shot = dir_ / "next.png", whole = dir_ / "whole.png";
            ASSERT_TRUE(window_->save_screenshot(shot.string()));
            window_->draw_frame();
            EXPECT_EQ(window_->frames_drawn(), drawn + 1) << c.what;
            EXPECT_EQ(window_->window().presents(), presents + 1) << c.what;
            EXPECT_EQ(window_->frames_in_part(), in_part + (keeps && c.in_part ? 1 : 0)) << c.what;
            window_->draw_frame();
            window_->draw_frame();
            EXPECT_EQ(window_->frames_drawn(), drawn + 1) << c.what << ": an idle frame presents nothing new";
            ASSERT_TRUE(window_->draw_and_save(whole.string()));
            EXPECT_EQ(differing_rows(shot, whole), 0) << c.what;
        }
    }

    fs::path dir_;
    SceneTree tree_;
    std::unique_ptr<WindowFrontend> window_;
    Sprite* shown_ = nullptr;
    Sprite* hidden_ = nullptr;
    Sprite* backdrop_ = nullptr;
    Sprite* title_ = nullptr;
};

}  // namespace

TEST_F(WindowFrames, APictureNotMadeYetShowsInTheFirstFrameThatDrawsIt) {
    ASSERT_TRUE(shown_->texture_ref()->pending);
    ASSERT_FALSE(shown_->texture_ref()->gpu);
    window_->draw_frame();
    EXPECT_TRUE(shown_->texture_ref()->gpu);
    EXPECT_EQ(window_->frames_drawn(), 1u);
    // The hidden picture is not made until it shows, and then in that very frame.
    EXPECT_TRUE(hidden_->texture_ref()->pending);
    EXPECT_EQ(lit(600, 300, 640, 340), 0);
    hidden_->set_visible(true);
    EXPECT_GT(lit(600, 300, 640, 340), 200);
    EXPECT_FALSE(hidden_->texture_ref()->pending);
    EXPECT_GT(lit(100, 100, 360, 172), 5000);
}

TEST_F(WindowFrames, AFrameLikeTheOneShownIsLeftOutUntilSomethingMoves) {
    window_->draw_frame();
    window_->draw_frame();
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 1u);
    EXPECT_EQ(window_->frames_unchanged(), 2u);
    // A move, a tint, a picture shown: each frame is drawn.
    shown_->set_position({101, 100});
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 2u);
    shown_->set_modulate(Color{1, 0.5f, 0.5f, 1});
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 3u);
    hidden_->set_visible(true);
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 4u);
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 4u);
    // A new clear colour, a screenshot asked for: drawn again.
    window_->set_clear_color(Color{0.2f, 0, 0, 1});
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 5u);
    ASSERT_TRUE(window_->save_screenshot((dir_ / "asked.png").string()));
    window_->draw_frame();
    EXPECT_EQ(window_->frames_drawn(), 6u);
    EXPECT_TRUE(fs::exists(dir_ / "asked.png"));
}

// A picture drawn pixel for pixel onto whole window pixels is sampled nearest
// (cheaper on a software GL) and looks exactly as smoothed; one scaled or
// placed between pixels stays smoothed.
TEST_F(WindowFrames, APictureDrawnPixelForPixelIsSampledNearestAndLooksTheSame) {
    const fs::path shot = dir_ / "nearest.png";
    ASSERT_TRUE(window_->draw_and_save(shot.string()));
    auto* tex = static_cast<SDL_Texture*>(shown_->texture_ref()->gpu.get());
    ASSERT_NE(tex, nullptr);
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    ASSERT_EQ(SDL_GetTextureScaleMode(tex, &mode), 0);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    // The same draw smoothed, made through SDL as the canvas makes it.
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_Renderer* r = window_->window().renderer();
    window_->window().begin_frame(Color{0, 0, 0, 1});
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{{100, 100}, white, {0, 0}},
                             {{100.0f + float(w), 100}, white, {1, 0}},
                             {{100, 100.0f + float(h)}, white, {0, 1}},
                             {{100.0f + float(w), 100.0f + float(h)}, white, {1, 1}}};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(r, tex, v, 4, indices, 6);
    const fs::path smooth = dir_ / "smooth.png";
    ASSERT_TRUE(window_->window().save_screenshot(smooth.string()));
    window_->window().present();
    SDL_Surface* a = IMG_Load(shot.string().c_str());
    SDL_Surface* b = IMG_Load(smooth.string().c_str());
    ASSERT_TRUE(a && b);
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    int differing = 0;
    for (int y = 90; y < 110 + h; ++y)
        for (int x = 90; x < 110 + w; ++x)
            differing += std::memcmp(static_cast<uint8_t*>(ca->pixels) + y * ca->pitch + x * 4,
                                     static_cast<uint8_t*>(cb->pixels) + y * cb->pitch + x * 4, 3) != 0;
    EXPECT_EQ(differing, 0);
    for (SDL_Surface* s : {a, b, ca, cb}) SDL_FreeSurface(s);
    // Scaled, or between pixels: smoothed again.
    struct Case {
        const char* what;
        Vector2 position, scale;
    };
    for (const Case& c : {Case{"scaled", {100, 100}, {1.5, 1.5}}, Case{"between pixels", {100.5, 100}, {1, 1}}}) {
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        shown_->set_position(c.position);
        shown_->set_scale(c.scale);
        window_->draw_frame();
        ASSERT_EQ(SDL_GetTextureScaleMode(tex, &mode), 0);
        EXPECT_EQ(mode, SDL_ScaleModeLinear) << c.what;
    }
}


// What an opaque picture over the whole canvas hides (the pictures below it,
// the clear) is not drawn, and the frame looks exactly as when all is drawn.
TEST_F(WindowFrames, WhatABackdropHidesIsLeftOutAndTheFrameLooksTheSame) {
    auto scene = std::make_unique<Node2D>("scene");
    auto* under = scene->make_child<Sprite>("Under");
    under->set_texture("ui/button_normal");
    under->set_centered(false);
    under->set_position({100, 100});
    auto* backdrop = scene->make_child<Sprite>("Backdrop");
    backdrop->set_texture("menus/main_menu_bg");
    backdrop->set_centered(false);
    auto* over = scene->make_child<Sprite>("Over");
    over->set_texture("ui/button_normal");
    over->set_position({300, 200});
    over->set_rotation(0.2);
    over->set_modulate(Color{1, 0.7f, 0.7f, 0.6f});
    tree_.change_scene_to(std::move(scene));
    tree_.frame(SceneTree::FIXED_STEP);
    window_->set_clear_color(Color{0.8f, 0, 0, 1});
    const fs::path covered = dir_ / "covered.png";
    ASSERT_TRUE(window_->draw_and_save(covered.string()));
    ASSERT_TRUE(SdlCanvas::opaque(*backdrop->texture_ref()));
    FrameRecord frame;
    draw_tree(frame, tree_.root());
    RecordingCanvas shown;
    frame.replay(shown, frame.last_cover(Rect2{{0, 0}, Canvas::LOGICAL_SIZE}, SdlCanvas::opaque));
    ASSERT_EQ(shown.commands().size(), 2u);
    EXPECT_EQ(shown.commands()[0].path, "menus/main_menu_bg");
    // Everything drawn, the clear first.
    window_->window().begin_frame(Color{0.8f, 0, 0, 1});
    frame.replay(window_->window().canvas());
    const fs::path whole = dir_ / "whole.png";
    ASSERT_TRUE(window_->window().save_screenshot(whole.string()));
    window_->window().present();
    EXPECT_EQ(differing_rows(covered, whole), 0);
}

// Over a backdrop, a frame that changes a little redraws and presents only
// that part where the window keeps its last frame; the frame left is exactly
// the one all drawn (no stale or blank part), and an idle frame presents
// nothing new.
TEST_F(WindowFrames, AChangeRedrawsItsPartOnTheNextFrameAndLooksAsIfAllWereDrawn) {
    show_backdrop_and_title();
    expect_frames_as_if_all_drawn({
        {"the title fading", [&] { title_->set_modulate(Color{1, 1, 1, 0.55f}); }, true},
        {"the title back", [&] { title_->set_modulate(COLOR_WHITE); }, true},
        {"the title moved", [&] { title_->set_position({417.25, 333}); }, true},
        {"the title hidden", [&] { title_->set_visible(false); }, false},
        {"the title shown", [&] { title_->set_visible(true); }, false},
        {"another presenting over the window",
         [&] {
             window_->window().begin_frame(Color{0, 0, 0, 1});
             window_->window().present();
         },
         false},
    });
}

namespace {
// The window at its largest size, 1920x1080: the size of the tests' screen.
class WindowFramesFullHd : public WindowFrames {
protected:
    int size_index() const override { return 2; }
};
}  // namespace

// At 1920x1080 too, a small change redraws and presents its part over the kept
// frame and a change over the whole canvas presents the whole frame by a swap
// (copying a whole frame as a part is what the X server may refuse); every
// frame left is exactly the one all drawn.
TEST_F(WindowFramesFullHd, PartsAndWholeFramesLookAsIfAllWereDrawn) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->window().renderer(), &w, &h);
    ASSERT_EQ(w, 1920);
    ASSERT_EQ(h, 1080);
    show_backdrop_and_title();
    expect_frames_as_if_all_drawn({
        {"the title fading", [&] { title_->set_modulate(Color{1, 1, 1, 0.55f}); }, true},
        {"the title moved to the far corner", [&] { title_->set_position({1100.25, 640}); }, true},
        {"the backdrop darkened", [&] { backdrop_->set_modulate(Color{0.6f, 0.6f, 0.6f, 1}); }, false},
        {"the title fading back", [&] { title_->set_modulate(COLOR_WHITE); }, true},
        {"the backdrop and the title changed together",
         [&] {
             backdrop_->set_modulate(COLOR_WHITE);
             title_->set_position({300, 200});
         },
         false},
    });
}
