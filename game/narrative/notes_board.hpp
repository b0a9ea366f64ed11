#pragma once
// The notes board beside the vending machine (`notes`): pins every unread note
// as a small paper at one of its marker places, and tells the note viewer when a
// paper is clicked. A note keeps the marker it was first pinned at ("locnode",
// saved with the notes); with every marker taken a new note waits unpinned.
//
// Scene "game/narrative/notes"; nodes: Markers (named places), Papers (the
// pinned papers) and PaperTemplate (a hidden note_piece each paper copies).
#include <string>

#include "engine/rng.hpp"
#include "engine/ui/control.hpp"
#include "game/narrative/note_piece.hpp"

namespace rudoz {

class NotesBoard : public Control {
    RUDOZ_NODE(NotesBoard, Control)
public:
    static void bind_type(TypeBuilder<NotesBoard>& t);
    static constexpr double MAX_TILT_DEGREES = 10;

    NotesBoard() { set_mouse_filter(MouseFilter::Pass); }

    // Pins one paper for the note `key` of `Progression.notes`; the record's
    // "locnode" is written back there.
    void create_note(const std::string& key, const Variant& note);
    void check_notes();

    Signal<NotePiece*> noteviewed;

    Node* markers() const { return markers_; }
    Node* papers() const { return papers_; }
    // The paper pinned for a note key, or nullptr.
    NotePiece* paper_for(const std::string& key) const;

protected:
    void ready() override;

private:
    CanvasItem* marker_named(const Variant& name) const;
    CanvasItem* free_marker();

    Node* markers_ = nullptr;
    Node* papers_ = nullptr;
    NotePiece* template_ = nullptr;
    Rng rng_;
};

}  // namespace rudoz
