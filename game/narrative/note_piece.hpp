#pragma once
// One paper pinned on the notes board: a picture button that tells the board it
// was clicked. Scene "game/demo/note_piece"; node Button.
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class NotePiece : public Control {
    RUDOZ_NODE(NotePiece, Control)
public:
    static void bind_type(TypeBuilder<NotePiece>& t);
    NotePiece() { set_mouse_filter(MouseFilter::Pass); }

    std::string message;
    Variant info;  // the note record
    Variant key;   // the note key, null for a paper that is not a note

    Signal<NotePiece*> viewed;

    TextureButton* button() const { return get_node_as<TextureButton>("Button"); }

protected:
    void ready() override;
};

}  // namespace rudoz
