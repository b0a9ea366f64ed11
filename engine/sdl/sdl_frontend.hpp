#pragma once
// The game in a window: opens it over a scene tree, feeds the window's events
// to the input state, the UI controls and the tree's nodes, and draws the tree
// every frame. It is the program's Screen while open.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/frame_record.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sdl/sdl_window.hpp"
#include "engine/ui/gui.hpp"

namespace rudoz {

class WindowFrontend : public Screen {
public:
    // Null (logged) when no window can be opened.
    static std::unique_ptr<WindowFrontend> open(SceneTree& tree, const WindowOptions& options);
    ~WindowFrontend() override;

    // Before each frame: starts the input frame and handles pending events. A
    // close request asks the tree to quit.
    void poll_events();
    // After each frame: draws the tree, saves a requested screenshot, presents.
    // A frame that would draw exactly what the window shows is left out.
    void draw_frame();
    // Draws the tree and saves that frame as PNG at once; false (logged) on failure.
    bool draw_and_save(const std::string& png_file);

    Window& window() { return *window_; }
    Gui& gui() { return gui_; }
    // Background behind everything (the letterbox and undrawn parts).
    void set_clear_color(const Color& c) { clear_ = c; }
    // Frames drawn and presented, and frames left out as unchanged.
    uint64_t frames_drawn() const { return frames_drawn_; }
    uint64_t frames_unchanged() const { return frames_unchanged_; }
    // Frames drawn of which only the changed part was redrawn and presented.
    uint64_t frames_in_part() const { return frames_in_part_; }

    bool save_screenshot(const std::string& png_file) override;
    void set_window_mode(bool fullscreen, bool borderless) override;
    void set_window_size(int width, int height) override;
    WindowFrame usable_screen_area() const override;
    WindowFrame window_frame() const override;
    void set_window_position(int x, int y) override;

private:
    WindowFrontend(SceneTree& tree, std::unique_ptr<Window> w) : tree_(tree), window_(std::move(w)) {}
    void handle(InputEvent& e);
    // Records the tree's frame and makes the pictures it shows; whether it
    // differs from what the window shows.
    bool record_frame();
    // Draws the recorded frame onto the window, leaving out what it covers;
    // unless `whole`, only the part changed where the window keeps its frame.
    void replay_recorded(bool whole);
    void present_recorded();
    SceneTree& tree_;
    std::unique_ptr<Window> window_;
    Gui gui_;
    Color clear_{0, 0, 0, 1};
    std::string pending_screenshot_;
    FrameRecord frame_, shown_;
    bool shown_valid_ = false;  // the window shows shown_ as drawn
    uint64_t shown_generation_ = 0;
    Color shown_clear_;
    int shown_width_ = 0, shown_height_ = 0;
    bool shown_looks_same_ = false;  // shown_ with the same pictures, clear and window size
    uint64_t shown_presents_ = 0;    // the window's presents when shown_ was presented
    std::optional<SDL_Rect> part_;   // the window pixels redrawn, when not all
    uint64_t frames_drawn_ = 0, frames_unchanged_ = 0, frames_in_part_ = 0;
};

}  // namespace rudoz
