/*
 * Pins unread notes from the progression record as papers on named markers. ready() finds the
 * scene's parts and calls check_notes(), which passes each unseen note to create_note(); that
 * picks a marker, copies the template, fills it and writes the marker's name back to the record.
 * The record thus decides where a note hangs on the next visit. Clicks travel from a paper's
 * `viewed` to the board's `noteviewed`.
 */
#include "game/narrative/notes_board.hpp"

#include <set>

#include "engine/log.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"

namespace rudoz {

namespace {

constexpr int PAPER_VARIANTS = 4;

// The same note keeps the same paper on every visit.
int paper_variant(const std::string& key) {
    // FNV-1a, whose result depends only on the key's bytes, so it holds across runs; the unsigned
    // product is meant to wrap. The key "a" gives 0xE40C292C, remainder 0, so paper 1. The
    // remainders 0 to 3 become the picture numbers 1 to 4.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return int(h % PAPER_VARIANTS) + 1;
}

}  // namespace

void NotesBoard::bind_type(TypeBuilder<NotesBoard>& t) {
    t.signal("noteviewed", &NotesBoard::noteviewed).method("check_notes", &NotesBoard::check_notes);
}

void NotesBoard::ready() {
    markers_ = get_node("Markers");
    papers_ = get_node("Papers");
    template_ = get_node_as<NotePiece>("PaperTemplate");
    if (!markers_ || !papers_ || !template_) log_error("notes board: the scene lacks its markers, papers or template");
    if (template_) template_->hide();
    rng_.randomize();
    // Comes last, since pinning needs the pointers found above.
    check_notes();
}

void NotesBoard::check_notes() {
    Model* m = Model::of(*this);
    if (!m || !m->progression().notes.is_dict()) return;
    // Keys first: pinning writes into the notes.
    for (const Key& key : m->progression().notes.dict().keys()) {
        const Variant& note = m->progression().notes[key];
        if (note.is_dict() && !note["seen"].as_bool()) create_note(key.to_string(), note);
    }
}

// Gives null for a note that has no place yet or names a marker the scene lacks; create_note()
// then looks for a free one.
CanvasItem* NotesBoard::marker_named(const Variant& name) const {
    if (!markers_ || !name.is_string() || name.str().empty()) return nullptr;
    return dynamic_cast<CanvasItem*>(markers_->child_named(name.str()));
}

CanvasItem* NotesBoard::free_marker() {
    if (!markers_) return nullptr;
    // Places are read from the notes' records, not from the papers on the board. A new note pinned
    // early in check_notes() therefore cannot take the marker saved for a note that comes later in
    // the same pass.
    std::set<std::string> taken;
    if (Model* m = Model::of(*this); m && m->progression().notes.is_dict())
        for (const auto& [key, note] : m->progression().notes.dict())
            if (note.is_dict() && note["locnode"].is_string()) taken.insert(note["locnode"].str());
    std::vector<CanvasItem*> free;
    for (Node* c : markers_->children())
        if (auto* marker = dynamic_cast<CanvasItem*>(c); marker && !taken.count(c->name())) free.push_back(marker);
    rng_.shuffle(free);
    return free.empty() ? nullptr : free.front();
}

NotePiece* NotesBoard::paper_for(const std::string& key) const {
    if (!papers_) return nullptr;
    for (Node* c : papers_->children())
        if (auto* p = dynamic_cast<NotePiece*>(c); p && !p->is_queued_for_deletion() && p->key == Variant(key))
            return p;
    return nullptr;
}

void NotesBoard::create_note(const std::string& key, const Variant& note) {
    if (!papers_ || !template_) return;
    Model* m = Model::of(*this);
    // The marker's name is written into this record at the end, so a note passed in without one
    // cannot be pinned.
    if (!m || !m->progression().notes.has(Key(key))) {
        log_warning("notes board: there is no note '" + key + "' to pin");
        return;
    }
    CanvasItem* marker = marker_named(note["locnode"]);
    if (!marker) marker = free_marker();
    if (!marker) return;  // every place is taken: the note waits unread

    auto copy = template_->duplicate();
    // The cast holds because the template is itself a NotePiece.
    auto* paper = static_cast<NotePiece*>(copy.get());
    paper->set_name("note_" + key);
    paper->key = Variant(key);
    paper->info = note;
    paper->message = note["text"].is_string() ? note["text"].str() : "";
    // A marker marks the middle of its paper; the paper tilts about its middle.
    const Vector2 half = paper->size() * 0.5;
    paper->set_pivot(half);
    // Position is the paper's corner: a 40 by 60 paper on a marker at (100, 100) goes to (80, 70).
    paper->set_position(marker->position() - half);
    paper->set_rotation_degrees(rng_.randf_range(-MAX_TILT_DEGREES, MAX_TILT_DEGREES));
    if (TextureButton* b = paper->button())
        b->set_texture_normal("notes/note_piece_" + std::to_string(paper_variant(key)));
    paper->show();
    papers_->add_child_node(std::move(copy));
    paper->viewed.connect(this, [this](NotePiece* p) { noteviewed.emit(p); });
    // Written only once the paper is pinned, and after the last read of `note`, which can refer to
    // this same record.
    m->progression().notes.edit(Key(key)).set("locnode", Variant(marker->name()));
}

}  // namespace rudoz
