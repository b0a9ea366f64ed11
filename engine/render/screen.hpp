#pragma once
// The game's window as the rest of the program sees it, without SDL: its mode
// and size for the settings, and screenshots. Headless runs have none.
#include <string>

namespace rudoz {

struct WindowFrame {
    int x = 0, y = 0, width = 0, height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    // Saves the next drawn frame as PNG; false when that cannot be arranged.
    virtual bool save_screenshot(const std::string& png_file) = 0;
    virtual void set_window_mode(bool fullscreen, bool borderless) = 0;
    virtual void set_window_size(int width, int height) = 0;
    // The usable area of the window's screen, and the window with its decorations.
    virtual WindowFrame usable_screen_area() const = 0;
    virtual WindowFrame window_frame() const = 0;
    // Moves the window so its frame (decorations included) starts at x, y.
    virtual void set_window_position(int x, int y) = 0;
};

// The open window, or null.
Screen* screen();
void set_screen(Screen* s);

}  // namespace rudoz
