/*
 * Opens the game window with its renderer, fonts and canvas, and keeps pictures and text matched
 * to its size. Window::open builds the parts in the order they depend on each other; later changes
 * of mode or size go through update_scale, which installs a new texture loader when the scale
 * differs. A frame runs from begin_frame through drawing to present or present_part, the latter
 * copying just a rectangle where find_copy_part found the means. The destructor ends the life
 * token that textures check before it destroys the renderer.
 */
#include "engine/sdl/sdl_window.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/sdl/sdl_textures.hpp"

namespace rudoz {

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_error(std::string("cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) log_error(std::string("cannot start the font system: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    // Both hints are set before the renderer and its textures exist, since SDL reads them when it
    // makes those; the second asks for linear scaling.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    std::unique_ptr<Window> w(new Window());
    w->picture_cache_ = options.picture_cache;
    w->baked_pictures_ = options.baked_pictures;
    const WindowSize& size = WINDOW_SIZES[size_t(std::clamp(options.size_index, 0, 2))];
    // The window is made in its mode at once: changing it afterwards waits on the window manager.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == BORDERLESS) flags |= SDL_WINDOW_BORDERLESS;
    if (options.mode == FULLSCREEN) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    // From here on an early return destroys `w`, whose destructor frees just the parts that were
    // made.
    if (!w->window_) {
        log_error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.software) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) {
        if (!options.software)
            log_warning(std::string("no accelerated renderer, using the software one: ") + SDL_GetError());
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        log_error(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(w->renderer_, int(Canvas::LOGICAL_SIZE.x), int(Canvas::LOGICAL_SIZE.y));
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    w->fonts_ = SdlFonts::open();
    if (w->fonts_) set_font_metrics(w->fonts_);
    w->canvas_ = std::make_unique<SdlCanvas>(w->renderer_, w->fonts_);
    w->mode_ = options.mode == BORDERLESS || options.mode == FULLSCREEN ? options.mode : WINDOWED;
    // Needs `canvas_`, which it dereferences. `loader_scale_` starts at 0 and scale() is at least
    // 0.1, so this first call installs the loader.
    w->update_scale();
    w->find_copy_part();
    return w;
}

// A software GL under X11 presents by copying its back buffer to the window,
// which leaves the back buffer holding the frame presented; where it can also
// copy just a part, a frame that changes little redraws and copies little.
// (Whole frames still swap: the swap keeps the GL's idea of the window's size
// current, which a part's copy relies on.) A GPU always swaps.
void Window::find_copy_part() {
    if (renderer_name() != "opengl" || std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11")
        return;
    SDL_RenderFlush(renderer_);
    using GetString = const unsigned char* (*)(unsigned);
    using QueryExtensions = const char* (*)(void* display, int screen);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto copy = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // Each early return leaves `copy_part_` null, and present_part then presents whole frames.
    if (!get_string || !extensions || !display || !drawable || !copy || !SDL_GL_GetCurrentContext()) return;
    const char* gl = reinterpret_cast<const char*>(get_string(GL_RENDERER_NAME));
    const std::string name = gl ? gl : "";
    void* dpy = display();
    const char* ext = dpy ? extensions(dpy, 0) : nullptr;
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    // An address found above doesn't prove support, since the GLX lookup may return one for a
    // function the display lacks; the extension string decides.
    if (!software || !ext || !std::strstr(ext, "GLX_MESA_copy_sub_buffer") || !drawable()) return;
    copy_part_ = copy;
    gl_context_ = SDL_GL_GetCurrentContext();
    current_display_ = display;
    current_drawable_ = drawable;
}

Window::~Window() {
    textures().set_loader(nullptr);
    set_font_metrics(nullptr);
    canvas_.reset();
    fonts_.reset();
    *alive_ = false;
    // Expires the token before the renderer goes. SDL_DestroyRenderer frees the remaining textures
    // itself, and handles released later find no token and skip SDL_DestroyTexture.
    alive_.reset();
    if (cursor_) SDL_FreeCursor(cursor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::renderer_name() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "";
}

float Window::scale() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The tighter side decides, so the whole canvas fits: 1920 x 1080 gives 1.5, and 1600 x 720
    // gives min(1.25, 1.0) = 1.0. The floor of 0.1 also covers a size left at 0 by a failed query.
    return std::max(0.1f, std::min(float(w) / float(Canvas::LOGICAL_SIZE.x), float(h) / float(Canvas::LOGICAL_SIZE.y)));
}

// Pictures are rasterised for the window's scale when they are first loaded.
void Window::update_scale() {
    const float s = scale();
    if (s == loader_scale_) return;
    loader_scale_ = s;
    canvas_->set_raster_scale(s);
    // The loader's scale is at least 1: a 1152 x 648 window has scale 0.9, which the canvas and
    // fonts get, while SVGs are rasterised at 1.0.
    textures().set_loader(std::make_shared<SdlTextureLoader>(renderer_, alive_, std::max(1.0f, s), picture_cache_,
                                                                baked_pictures_));
    if (fonts_) fonts_->set_raster_scale(s);
}

void Window::begin_frame(Color clear) {
    SDL_SetRenderDrawColor(renderer_, channel8(clear.r), channel8(clear.g), channel8(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void Window::present() {
    ++presents_;
    SDL_RenderPresent(renderer_);
}

void Window::present_part(const SDL_Rect& part) {
    ++presents_;
    if (!copy_part_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);  // the frame's draws handed to the GL
    // Another renderer's context may be current (SDL switches only to draw).
    if (SDL_GL_GetCurrentWindow() != window_ || SDL_GL_GetCurrentContext() != gl_context_)
        SDL_GL_MakeCurrent(window_, gl_context_);
    void* dpy = current_display_();
    const unsigned long drawable = current_drawable_();
    if (!dpy || !drawable) {
        SDL_RenderPresent(renderer_);
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The edges are clamped rather than the width, so a part reaching outside keeps its visible
    // share: x -10 with width 30 gives 0 to 20.
    const int x0 = std::clamp(part.x, 0, w), x1 = std::clamp(part.x + part.w, 0, w);
    const int y0 = std::clamp(part.y, 0, h), y1 = std::clamp(part.y + part.h, 0, h);
    // With h = 720, a part at y 100 and 50 high ends at y1 = 150 and is copied from GL row 720 -
    // 150 = 570. A part wholly outside copies nothing, though `presents_` has counted it.
    if (x1 > x0 && y1 > y0) copy_part_(dpy, drawable, x0, h - y1, x1 - x0, y1 - y0);  // GL counts y from the bottom
}

bool Window::save_screenshot(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return false;
    // The window sizes are all 16:9, so the logical viewport is the whole output.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surf->pixels, surf->pitch) == 0 &&
              IMG_SavePNG(surf, file.c_str()) == 0;
    if (!ok) log_error("cannot save the screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surf);
    return ok;
}

bool Window::set_mode(int mode) {
    // The same mode again only centres: changing it waits on the window manager.
    if (mode == mode_) {
        center();
        return true;
    }
    switch (mode) {
        case WINDOWED:
            // SDL ignores border changes on a fullscreen window, so fullscreen is left first.
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_TRUE);
            break;
        case BORDERLESS:
            SDL_SetWindowFullscreen(window_, 0);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            break;
        case FULLSCREEN:
            // For the same reason the border is put back before going fullscreen.
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        default:
            return false;
    }
    // Recorded before center(), which reads it and leaves a fullscreen window where it is.
    mode_ = mode;
    center();
    update_scale();
    return true;
}

bool Window::set_size(int size_index) {
    if (size_index < 0 || size_index >= int(WINDOW_SIZES.size())) return false;
    const WindowSize& s = WINDOW_SIZES[size_t(size_index)];
    SDL_SetWindowSize(window_, s.width, s.height);
    center();
    update_scale();
    return true;
}

// Unlike set_size this does not centre, so the window's place is left to the caller; sizes of 0 or
// less are ignored.
void Window::set_pixel_size(int width, int height) {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    update_scale();
}

WindowFrame Window::usable_screen_area() const {
    SDL_Rect area{0, 0, 0, 0};
    // SDL answers a negative index on failure; max() then picks the first display.
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &area);
    return WindowFrame{area.x, area.y, area.w, area.h};
}

WindowFrame Window::frame() const {
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    // SDL gives position and size without decorations, so the borders are added. An inside of 1280
    // x 720 at (100, 130), with 30 pixels on top and 1 on the other sides, gives a frame at (99,
    // 100) of 1282 x 751.
    return WindowFrame{x - left, y - top, w + left + right, h + top + bottom};
}

void Window::set_frame_position(int x, int y) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    // Undoes the shift made in frame(): (99, 100) puts the inside back at (100, 130).
    SDL_SetWindowPosition(window_, x + left, y + top);
}

// Centre of the window, decorations included, on the centre of the usable area
// of the screen it is on.
void Window::center() {
    if (mode_ == FULLSCREEN) return;
    const WindowFrame area = usable_screen_area(), f = frame();
    // For an area of 1920 x 1040 at (0, 0) and a frame of 1282 x 751, x = 960 - 641 = 319 and y =
    // 520 - 375 = 145, halves rounded down.
    set_frame_position(area.x + area.width / 2 - f.width / 2, area.y + area.height / 2 - f.height / 2);
}

bool Window::set_cursor(const std::string& png_file, int hot_x, int hot_y) {
    SDL_Surface* surf = IMG_Load(png_file.c_str());
    if (!surf) {
        log_warning("cannot read the cursor " + png_file + ": " + IMG_GetError());
        return false;
    }
    SDL_Cursor* c = SDL_CreateColorCursor(surf, hot_x, hot_y);
    SDL_FreeSurface(surf);
    if (!c) return false;
    // The new cursor is in place before the old one is freed, as SDL falls back to its default
    // when the cursor in use is freed. A failure above leaves the old one showing.
    SDL_SetCursor(c);
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = c;
    return true;
}

}  // namespace rudoz
