/*
 * Opens a text over the scene and stops the game until it is closed. A click on a pinned paper
 * arrives in _on_notes_noteviewed(), which records the paper in `active_note` and calls
 * show_note(); other texts go to show_note() directly. hide_note() undoes both the pause and
 * `active_note`, and trash and close both end there. process() keeps the `active` flag of Globals
 * in step with the panel.
 */
#include "game/narrative/note_viewer.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

void NoteViewer::bind_type(TypeBuilder<NoteViewer>& t) {
    t.handler("_on_notes_noteviewed", &NoteViewer::_on_notes_noteviewed)
        .handler("_on_trash_pressed", &NoteViewer::_on_trash_pressed)
        .handler("_on_Close_pressed", &NoteViewer::_on_Close_pressed)
        .method("hide_note", &NoteViewer::hide_note);
}

NoteViewer::NoteViewer() {
    set_mouse_filter(MouseFilter::Ignore);
    // It holds the game still while it shows, and must keep working meanwhile.
    set_process_mode(ProcessMode::Always);
}

void NoteViewer::ready() {
    viewer_ = get_node_as<Control>("Viewer");
    text_ = get_node_as<Label>("Viewer/Paper/Text");
    trash_ = get_node_as<BaseButton>("Viewer/Trash");
    close_ = get_node_as<BaseButton>("Viewer/Close");
    if (!viewer_ || !text_) log_error("note viewer: the scene lacks its viewer panel or text");
    // Read once, before any fitting changes the label's size.
    if (text_) text_size_ = text_->font_size();
    if (viewer_) viewer_->hide();
    if (SceneTree* t = tree()) t->set_paused(false);
    Translate::translate_nodes(language_of(*this), *this);
}

void NoteViewer::process(double) {
    // Written every frame, so a value set elsewhere lasts only until the next call.
    if (Model* m = Model::of(*this)) m->globals().active = !(viewer_ && viewer_->visible());
}

void NoteViewer::exit_tree() {
    // Taken away while a note is open: the game must not stay paused.
    if (viewer_ && viewer_->visible())
        if (SceneTree* t = tree()) t->set_paused(false);
}

void NoteViewer::show_note(const std::string& text) {
    if (!viewer_) return;
    if (trash_) trash_->hide();
    if (text_) {
        text_->set_text(text);
        // Fitting starts from the scene's size, not the label's present one, so a long note does
        // not leave the next short one in small print.
        text_->fit_font_size(text_size_, SMALLEST_TEXT_SIZE);
    }
    viewer_->show();
    if (trash_ && active_note) trash_->show();
    if (SceneTree* t = tree()) t->set_paused(true);
}

void NoteViewer::_on_notes_noteviewed(NotePiece* paper) {
    if (!paper) return;
    // Set before show_note(), which shows the trash button only if a paper is recorded.
    active_note = NodeRef<NotePiece>(paper);
    show_note(paper->message);
}

void NoteViewer::hide_note() {
    if (SceneTree* t = tree()) t->set_paused(false);
    if (viewer_) viewer_->hide();
    // Cleared so that a plain text opened next gets no trash button.
    active_note = NodeRef<NotePiece>();
}

void NoteViewer::_on_trash_pressed() {
    NotePiece* paper = active_note.get();
    if (!paper) return;
    Model* m = Model::of(*this);
    const std::string key = paper->key.is_string() ? paper->key.str() : "";
    // A paper may carry a null key or one the notes do not hold; editing is then skipped, but the
    // viewer still closes.
    if (!m || !m->progression().notes.has(Key(key))) {
        log_warning("note viewer: the open paper names no note ('" + key + "'); nothing thrown away");
    } else {
        m->progression().notes.edit(Key(key)).set("seen", Variant(true));
        if (m->hooks.update_save) m->hooks.update_save();
    }
    hide_note();
}

}  // namespace rudoz
