/*
 * Holds the program-wide pointer to the window without owning it.
 */
#include "engine/render/screen.hpp"

namespace rudoz {

namespace {
Screen* g_screen = nullptr;
}

Screen* screen() { return g_screen; }
void set_screen(Screen* s) { g_screen = s; }

}  // namespace rudoz
