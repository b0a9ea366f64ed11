/*
 * Turns one SDL event into at most one engine input event, chosen by the SDL type; types with no
 * case here give nullopt. The window frontend polls SDL, keeps quit and window events for itself
 * and handles whatever is returned here.
 */
#include "engine/sdl/sdl_events.hpp"

namespace rudoz {

std::optional<InputEvent> translate_event(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.kind = InputEvent::Kind::Key;
            out.pressed = e.type == SDL_KEYDOWN;
            // Key repeats stay presses but are marked, so the frontend fires no actions for them.
            out.echo = e.key.repeat != 0;
            out.key = SDL_GetKeyName(e.key.keysym.sym);
            // A key SDL has no name for could not be told apart, so it is dropped.
            if (out.key.empty()) return std::nullopt;
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = InputEvent::Kind::MouseButton;
            out.pressed = e.type == SDL_MOUSEBUTTONDOWN;
            out.button = e.button.button;  // 1 left, 2 middle, 3 right, as the engine numbers them
            out.position = Vector2{double(e.button.x), double(e.button.y)};
            return out;
        case SDL_MOUSEMOTION:
            out.kind = InputEvent::Kind::MouseMotion;
            out.position = Vector2{double(e.motion.x), double(e.motion.y)};
            return out;
        case SDL_MOUSEWHEEL: {
            out.kind = InputEvent::Kind::MouseWheel;
            // A flipped wheel reports the opposite sign; negating it turns -1 back into 1.
            out.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0);
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            // The wheel event has no position; the pointer's, mapped like the others.
            if (SDL_Window* w = SDL_GetMouseFocus()) {
                // With no window under the pointer, the position keeps its default.
                if (SDL_Renderer* r = SDL_GetRenderer(w)) {
                    float lx = 0, ly = 0;
                    SDL_RenderWindowToLogical(r, x, y, &lx, &ly);
                    out.position = Vector2{double(lx), double(ly)};
                }
            }
            return out;
        }
        case SDL_TEXTINPUT:
            out.kind = InputEvent::Kind::Text;
            out.text = e.text.text;
            return out;
        default:
            return std::nullopt;
    }
}

}  // namespace rudoz
