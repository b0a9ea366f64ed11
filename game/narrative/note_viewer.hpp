#pragma once
// The note viewer (`noteviewer`): shows a note's text on a large paper over the
// scene, with the game paused and held still; a trash button, shown only for a
// pinned note, marks the note read so the board no longer pins it. The same
// viewer shows texts that are not pinned notes (a crumpled paper's lore line).
//
// Scene "game/narrative/noteviewer"; nodes: Viewer (Veil, Paper/Text, Trash,
// Close).
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "game/narrative/note_piece.hpp"

namespace rudoz {

class NoteViewer : public Control {
    RUDOZ_NODE(NoteViewer, Control)
public:
    static void bind_type(TypeBuilder<NoteViewer>& t);
    static constexpr int SMALLEST_TEXT_SIZE = 14;
    NoteViewer();

    void show_note(const std::string& text);
    void hide_note();
    void _on_notes_noteviewed(NotePiece* paper);
    void _on_trash_pressed();
    void _on_Close_pressed() { hide_note(); }

    NodeRef<NotePiece> active_note;

    Control* viewer() const { return viewer_; }
    Label* text_label() const { return text_; }
    BaseButton* trash() const { return trash_; }
    BaseButton* close_button() const { return close_; }

protected:
    void ready() override;
    void process(double delta) override;
    void exit_tree() override;

private:
    Control* viewer_ = nullptr;
    Label* text_ = nullptr;
    BaseButton* trash_ = nullptr;
    BaseButton* close_ = nullptr;
    int text_size_ = 24;  // the scene's size, used while the text fits
};

}  // namespace rudoz
