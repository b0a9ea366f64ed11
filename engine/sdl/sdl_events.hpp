#pragma once
// SDL's events as the engine's input events. Mouse positions are on the logical
// canvas (SDL maps them through the renderer's logical size).
#include <SDL.h>

#include <optional>

#include "engine/input_event.hpp"

namespace rudoz {

std::optional<InputEvent> translate_event(const SDL_Event& e);

}  // namespace rudoz
