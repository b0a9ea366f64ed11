#include "engine/sdl/sdl_frontend.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/sdl/sdl_canvas.hpp"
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
    // Something else presented on the window: what it shows is not shown_.
    if (window_->presents() != shown_presents_) shown_valid_ = false;
    frame_.clear();
    draw_tree(frame_, tree_.root());
    textures().load(frame_.pending_textures());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
    shown_looks_same_ = shown_valid_ && textures().generation() == shown_generation_ && clear_ == shown_clear_ &&
                        w == shown_width_ && h == shown_height_;
    return !(shown_looks_same_ && frame_.same_as(shown_));
}

// What a picture covering the whole canvas opaquely (a backdrop, a panel over
// it) hides is not drawn, and then neither is the clear under it, unless the
// window's shape leaves bars beside the canvas. On a software GL each of these
// costs about as much as the present. Where the window keeps its last frame
// and the change from it is bounded by less than the whole window, only the
// changed part is redrawn over the kept frame, and only that part presented.
void WindowFrontend::replay_recorded(bool whole) {
    const size_t cover = frame_.last_cover(Rect2{{0, 0}, Canvas::LOGICAL_SIZE}, SdlCanvas::opaque);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->renderer(), &w, &h);
    const bool canvas_fills_window =
        int64_t(w) * int64_t(Canvas::LOGICAL_SIZE.y) == int64_t(h) * int64_t(Canvas::LOGICAL_SIZE.x);
    part_.reset();
    std::optional<Rect2> changed;
    if (!whole && cover < frame_.size() && canvas_fills_window && shown_looks_same_ && window_->keeps_frame())
        changed = frame_.changed_box(shown_);
    if (changed) {
        // A margin of whole logical units past the change: the clip and the
        // copied pixels are rounded out, never in.
        constexpr double MARGIN = 2;
        const double x0 = std::clamp(std::floor(changed->position.x) - MARGIN, 0.0, Canvas::LOGICAL_SIZE.x);
        const double y0 = std::clamp(std::floor(changed->position.y) - MARGIN, 0.0, Canvas::LOGICAL_SIZE.y);
        const double x1 = std::clamp(std::ceil(rect_end(*changed).x) + MARGIN, 0.0, Canvas::LOGICAL_SIZE.x);
        const double y1 = std::clamp(std::ceil(rect_end(*changed).y) + MARGIN, 0.0, Canvas::LOGICAL_SIZE.y);
        if (changed->size.x <= 0 || changed->size.y <= 0 || x1 <= x0 || y1 <= y0) {
            part_ = SDL_Rect{0, 0, 0, 0};  // nothing changed: nothing drawn
            return;
        }
        const double s = double(w) / Canvas::LOGICAL_SIZE.x;
        const int px0 = int(std::floor(x0 * s)) - 1, py0 = int(std::floor(y0 * s)) - 1;
        const int px1 = int(std::ceil(x1 * s)) + 1, py1 = int(std::ceil(y1 * s)) + 1;
        // A part as large as the window is a whole frame, and a whole frame
        // swaps: an X server may refuse to copy a whole 1080p frame as a part.
        if (px0 > 0 || py0 > 0 || px1 < w || py1 < h) {
            part_ = SDL_Rect{px0, py0, px1 - px0, py1 - py0};
            SdlCanvas& canvas = window_->canvas();
            canvas.set_bounds(Rect2{{x0, y0}, {x1 - x0, y1 - y0}});
            canvas.set_clip(std::nullopt);
            frame_.replay(canvas, cover);
            canvas.set_bounds(std::nullopt);
            canvas.set_clip(canvas.clip());
            return;
        }
    }
    if (cover == frame_.size() || !canvas_fills_window) window_->begin_frame(clear_);
    frame_.replay(window_->canvas(), cover == frame_.size() ? 0 : cover);
}

void WindowFrontend::present_recorded() {
    if (part_) {
        window_->present_part(*part_);
        ++frames_in_part_;
    } else {
        window_->present();
    }
    shown_presents_ = window_->presents();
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
    replay_recorded(false);
    if (!pending_screenshot_.empty()) {
        window_->save_screenshot(pending_screenshot_);
        pending_screenshot_.clear();
    }
    present_recorded();
}

bool WindowFrontend::draw_and_save(const std::string& png_file) {
    record_frame();
    replay_recorded(true);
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
