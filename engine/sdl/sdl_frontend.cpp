#include "engine/sdl/sdl_frontend.hpp"

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/sdl/sdl_events.hpp"

namespace rudoz {

std::unique_ptr<WindowFrontend> WindowFrontend::open(SceneTree& tree, const WindowOptions& options) {
    auto w = Window::open(options);
    if (!w) return nullptr;
    std::unique_ptr<WindowFrontend> f(new WindowFrontend(tree, std::move(w)));
    textures().set_resource_paths(&tree.resources());
    // The cursor picture is drawn at 1.5 times its 32 px logical size; its tip is at (2, 2).
    if (auto cursor = tree.resources().find("cursor.png")) f->window_->set_cursor(cursor->string(), 3, 3);
    SDL_StartTextInput();
    set_screen(f.get());
    return f;
}

WindowFrontend::~WindowFrontend() {
    if (screen() == this) set_screen(nullptr);
    if (textures().resource_paths() == &tree_.resources()) textures().set_resource_paths(nullptr);
    SDL_StopTextInput();
}

void WindowFrontend::handle(InputEvent& e) {
    using Kind = InputEvent::Kind;
    Node* root = tree_.root();
    if (e.kind == Kind::Key || e.kind == Kind::Text) {
        // A focused text field takes its keys before they become game actions.
        if (gui_.handle(root, e) || e.kind == Kind::Text) return;
        input().feed(e);
        tree_.dispatch_input(e);
    } else {
        input().feed(e);
        if (gui_.handle(root, e)) return;
        tree_.dispatch_input(e);
    }
    if (e.echo || e.kind == Kind::MouseMotion || e.kind == Kind::MouseWheel) return;
    for (const std::string& action : input().map().actions_for(e)) {
        InputEvent a;
        a.kind = Kind::Action;
        a.action = action;
        a.pressed = e.pressed;
        a.position = e.position;
        tree_.dispatch_input(a);
    }
}

void WindowFrontend::poll_events() {
    input().begin_frame();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) {
            tree_.quit();
            continue;
        }
        if (ev.type == SDL_WINDOWEVENT) {
            // Shown, exposed, moved, resized: whatever the window shows is drawn anew.
            shown_valid_ = false;
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().reset();
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_->on_resized();
            continue;
        }
        if (auto e = translate_event(ev)) handle(*e);
    }
}

bool WindowFrontend::record_frame() {
    frame_.clear();
    draw_tree(frame_, tree_.root());
    textures().load(frame_.pending_textures());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
    return !(shown_valid_ && frame_.same_as(shown_) && textures().generation() == shown_generation_ &&
             clear_ == shown_clear_ && w == shown_width_ && h == shown_height_);
}

void WindowFrontend::present_recorded() {
    window_->present();
    std::swap(frame_, shown_);
    shown_valid_ = true;
    shown_generation_ = textures().generation();
    shown_clear_ = clear_;
    SDL_GetRendererOutputSize(window_->renderer(), &shown_width_, &shown_height_);
    ++frames_drawn_;
}

void WindowFrontend::draw_frame() {
    if (!record_frame() && pending_screenshot_.empty()) {
        ++frames_unchanged_;
        return;
    }
    window_->begin_frame(clear_);
    frame_.replay(window_->canvas());
    if (!pending_screenshot_.empty()) {
        window_->save_screenshot(pending_screenshot_);
        pending_screenshot_.clear();
    }
    present_recorded();
}

bool WindowFrontend::draw_and_save(const std::string& png_file) {
    record_frame();
    window_->begin_frame(clear_);
    frame_.replay(window_->canvas());
    const bool ok = window_->save_screenshot(png_file);
    present_recorded();
    return ok;
}

bool WindowFrontend::save_screenshot(const std::string& png_file) {
    if (png_file.empty()) return false;
    pending_screenshot_ = png_file;
    return true;
}

void WindowFrontend::set_window_mode(bool fullscreen, bool borderless) {
    shown_valid_ = false;
    window_->set_mode(fullscreen ? FULLSCREEN : borderless ? BORDERLESS : WINDOWED);
}

void WindowFrontend::set_window_size(int width, int height) {
    shown_valid_ = false;
    window_->set_pixel_size(width, height);
}

WindowFrame WindowFrontend::usable_screen_area() const { return window_->usable_screen_area(); }
WindowFrame WindowFrontend::window_frame() const { return window_->frame(); }
void WindowFrontend::set_window_position(int x, int y) { window_->set_frame_position(x, y); }

}  // namespace rudoz
