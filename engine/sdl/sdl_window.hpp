#pragma once
// The game window: a 1280x720 logical canvas scaled to the window, three window
// modes (windowed, borderless, fullscreen) and three sizes, SDL's accelerated
// renderer with batching (the software renderer only as the fallback), the
// custom cursor and screenshots of the drawn frame.
#include <SDL.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/screen.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/sdl_canvas.hpp"

namespace rudoz {

struct WindowSize {
    const char* label;
    int width, height;
};
constexpr std::array<WindowSize, 3> WINDOW_SIZES{{{"1152 x 648", 1152, 648}, {"1280 x 720", 1280, 720},
                                                  {"1920 x 1080", 1920, 1080}}};
enum WindowMode { WINDOWED = 0, BORDERLESS = 1, FULLSCREEN = 2 };

struct WindowOptions {
    std::string title = "Rudoz";
    int mode = WINDOWED;
    int size_index = 1;
    bool software = false;  // force SDL's software renderer
    std::string picture_cache = PictureCache::default_folder();  // "" for none
    std::string baked_pictures = PictureCache::baked_folder();   // "" for none
};

class Window {
public:
    // Null (logged) when no window or renderer can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl_window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SdlCanvas& canvas() { return *canvas_; }
    std::string renderer_name() const;

    // Clears the frame; then draw through canvas(); then present().
    void begin_frame(Color clear);
    void present();
    // Whether the window keeps what it last presented in its back buffer (a
    // software GL presents by copying from there) and can present a part of
    // it: a frame may then redraw and present only the part that changed.
    bool keeps_frame() const { return copy_part_ != nullptr; }
    // Presents the window pixels of `part` (x, y from the top left) and leaves
    // the rest as it was; the whole frame where the window keeps no frame.
    void present_part(const SDL_Rect& part);
    // Counts the frames presented, by anyone: a frame kept is the last
    // presenter's.
    uint64_t presents() const { return presents_; }
    // Saves what was drawn since begin_frame as PNG (call before present()).
    bool save_screenshot(const std::string& file);

    // Window operations for the settings: an index outside the lists changes nothing.
    bool set_mode(int mode);
    bool set_size(int size_index);
    void center();
    // The same at the level of pixels, for the settings.
    void set_pixel_size(int width, int height);
    WindowFrame usable_screen_area() const;
    WindowFrame frame() const;  // decorations included
    void set_frame_position(int x, int y);
    int mode() const { return mode_; }
    // Window pixels per logical unit.
    float scale() const;
    // After the window's size changed: pictures and text are made for the new scale.
    void on_resized() { update_scale(); }
    // Loads the mouse cursor from a PNG (hot spot in the picture's pixels).
    bool set_cursor(const std::string& png_file, int hot_x, int hot_y);

private:
    Window() = default;
    void update_scale();
    void find_copy_part();
    // The GL's own calls for presenting part of the back buffer.
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    CopyPart copy_part_ = nullptr;
    CurrentDisplay current_display_ = nullptr;
    CurrentDrawable current_drawable_ = nullptr;
    SDL_GLContext gl_context_ = nullptr;  // the renderer's
    uint64_t presents_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<SdlCanvas> canvas_;
    std::shared_ptr<SdlFonts> fonts_;
    int mode_ = WINDOWED;
    std::string picture_cache_, baked_pictures_;
    float loader_scale_ = 0;
};

}  // namespace rudoz
