/*
 * Turns a press of the paper's button into `viewed`, which carries the paper itself.
 */
#include "game/narrative/note_piece.hpp"

namespace rudoz {

void NotePiece::bind_type(TypeBuilder<NotePiece>& t) { t.signal("viewed", &NotePiece::viewed); }

void NotePiece::ready() {
    if (TextureButton* b = button()) b->pressed.connect(this, [this] { viewed.emit(this); });
}

}  // namespace rudoz
