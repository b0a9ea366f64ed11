#pragma once
// The developer panel `game_editor`, under the day overlay `daytransition` of
// Progression. Only its switch is here: `show_auto` toggles the panel when the
// build allows the editor (`gameeditor_disabled` off, or a store build).
#include "engine/canvas_item.hpp"

namespace rudoz {

class Progression;

class GameEditor : public CanvasItem {
    RUDOZ_NODE(GameEditor, CanvasItem)
public:
    GameEditor() { set_visible(false); }

    void show_auto();
    bool showing() const { return visible(); }

    // The panel of the tree's Progression, made (with its overlay node) when missing.
    static GameEditor* of(Progression& progression);
};

}  // namespace rudoz
