// The notes board and the note viewer driven headless: notes pinned at their
// places, read with the game held still, thrown away for good.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/log.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/narrative/notes_board.hpp"
#include "tests/game/narrative_stage.hpp"

using namespace rudoz;
using rudoz::test::NarrativeStage;

namespace {

// A stage with a notes board, a viewer and a counter of the saves asked for. Tests put notes into
// progression first and then call visit(), because the board pins its papers when it is made.
struct Corner : NarrativeStage {
    Progression& progression = model.progression();
    int saves = 0;
    NotesBoard* board = nullptr;
    NoteViewer* viewer = nullptr;

    Corner() {
        globals.reset_data();
        // The hook captures this, so a Corner must stay where it was built and not be copied or
        // moved.
        model.hooks.update_save = [this] { ++saves; };
    }
    // Enters the machine: a fresh board and viewer, wired as the machine wires them.
    void visit() {
        // The old pair is only queued for deletion, and the frame below lets it go before the new
        // pair joins the tree. On the first visit both pointers are null and there is nothing to
        // remove.
        if (board) board->queue_free();
        if (viewer) viewer->queue_free();
        tree.step_frames(1);
        board = add<NotesBoard>("game/narrative/notes");
        viewer = add<NoteViewer>("game/narrative/noteviewer");
        board->noteviewed.connect(viewer, [this](NotePiece* p) { viewer->_on_notes_noteviewed(p); });
    }
    // Counts papers that are staying: a queued one is still a child until the frame ends, and the
    // negated bool adds 0 for it and 1 for the rest.
    size_t pinned() const {
        size_t n = 0;
        for (Node* c : board->papers()->children()) n += !c->is_queued_for_deletion();
        return n;
    }
    // Looks the note up at each call, so a test sees changes made since its last look.
    Variant note(const char* key) { return progression.notes[key]; }
};

}  // namespace

TEST(Notes, UnreadNotesArePinnedAndKeepTheirPlace) {
    Corner c;
    c.progression.new_note("help1");
    c.progression.new_note("police1");
    c.visit();
    ASSERT_EQ(c.pinned(), 2u);
    NotePiece* help = c.board->paper_for("help1");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->message, c.note("help1")["text"].str());
    ASSERT_TRUE(c.note("help1")["locnode"].is_string());
    const std::string place = c.note("help1")["locnode"].str();
    EXPECT_NE(place, c.note("police1")["locnode"].str());
    auto* marker = dynamic_cast<CanvasItem*>(c.board->markers()->child_named(place));
    ASSERT_NE(marker, nullptr);
    // A paper's position is its corner while the marker gives its middle, so half the size is
    // added before they are compared.
    const Vector2 half = help->size() * 0.5;
    EXPECT_EQ(help->position() + half, marker->position());
    EXPECT_LE(std::abs(help->rotation_degrees()), NotesBoard::MAX_TILT_DEGREES);

    // On every later visit the note is pinned at its recorded marker again.
    for (int visit = 0; visit < 5; ++visit) {
        c.visit();
        EXPECT_EQ(c.note("help1")["locnode"].str(), place);
        // Each visit makes a new board with markers of its own, so the marker must be looked up
        // again; the old pointer went with the old board.
        marker = dynamic_cast<CanvasItem*>(c.board->markers()->child_named(place));
        EXPECT_EQ(c.board->paper_for("help1")->position() + half, marker->position());
    }
}

TEST(Notes, ReadingANoteHoldsTheGameStill) {
    Corner c;
    c.progression.new_note("help1");
    c.globals.active = true;
    c.visit();
    NotePiece* paper = c.board->paper_for("help1");
    c.click(paper->button());
    ASSERT_TRUE(c.viewer->viewer()->visible());
    EXPECT_EQ(c.viewer->text_label()->text(), c.note("help1")["text"].str());
    EXPECT_TRUE(c.viewer->trash()->visible());
    EXPECT_TRUE(c.tree.paused());
    // The pause is there right after the click, but globals.active is checked a frame later, both
    // on opening and on closing.
    c.tree.step_frames(1);
    EXPECT_FALSE(c.globals.active);

    c.click(c.viewer->close_button());
    EXPECT_FALSE(c.viewer->viewer()->visible());
    EXPECT_FALSE(c.tree.paused());
    c.tree.step_frames(1);
    EXPECT_TRUE(c.globals.active);
    // Closing is not throwing away: the note stays unread, nothing is saved, and it would be
    // pinned again on the next visit.
    EXPECT_FALSE(c.note("help1")["seen"].as_bool());
    EXPECT_EQ(c.saves, 0);

    // A crumpled paper's line opens without a trash button, also right after a note.
    c.viewer->show_note("Beg. Beg. Beg.");
    EXPECT_TRUE(c.viewer->viewer()->visible());
    EXPECT_FALSE(c.viewer->trash()->visible());
    c.viewer->hide_note();
}

TEST(Notes, AThrownAwayNoteIsNeverPinnedAgain) {
    Corner c;
    c.progression.new_note("help1");
    c.progression.new_note("starve1");
    c.visit();
    c.click(c.board->paper_for("starve1")->button());
    // One click on the trash marks the open note as seen, asks for a single save, closes the
    // viewer and lifts the pause.
    c.click(c.viewer->trash());
    EXPECT_TRUE(c.note("starve1")["seen"].as_bool());
    EXPECT_FALSE(c.note("help1")["seen"].as_bool());
    EXPECT_EQ(c.saves, 1);
    EXPECT_FALSE(c.viewer->viewer()->visible());
    EXPECT_FALSE(c.tree.paused());
    // The paper stays until the board is made again.
    EXPECT_EQ(c.pinned(), 2u);
    c.visit();
    EXPECT_EQ(c.pinned(), 1u);
    EXPECT_EQ(c.board->paper_for("starve1"), nullptr);
}

TEST(Notes, WithEveryMarkerTakenANewNoteWaits) {
    Corner c;
    // The first visit has no notes and serves only to count the markers, so the test holds for any
    // number of them.
    c.visit();
    const size_t markers = c.board->markers()->child_count();
    for (size_t i = 0; i < markers; ++i) c.progression.new_note("old" + std::to_string(i), "an old note");
    c.visit();
    EXPECT_EQ(c.pinned(), markers);
    std::set<std::string> places;
    for (size_t i = 0; i < markers; ++i) places.insert(c.note(("old" + std::to_string(i)).c_str())["locnode"].str());
    // A set drops duplicates, so its size equals the marker count only if no two notes share a
    // place.
    EXPECT_EQ(places.size(), markers);

    c.progression.new_note("help1");
    c.visit();
    EXPECT_EQ(c.pinned(), markers);
    // A note that found no free marker gets no place and is not marked as seen, so it remains
    // waiting rather than lost.
    EXPECT_TRUE(c.note("help1")["locnode"].is_null());
    EXPECT_FALSE(c.note("help1")["seen"].as_bool());
}

TEST(Notes, BadNotesAndPapersLogAndChangeNothing) {
    Corner c;
    c.visit();
    LogCapture log;
    // The board is asked directly for a key that progression does not hold. It must neither pin a
    // paper nor add the note by looking it up.
    c.board->create_note("no_such_note", Dictionary{{"text", "x"}});
    EXPECT_EQ(c.pinned(), 0u);
    EXPECT_EQ(log.count("no note 'no_such_note'"), 1u);
    EXPECT_FALSE(c.progression.notes.has("no_such_note"));

    // A paper whose note went away: the trash logs, closes and saves nothing.
    c.progression.new_note("help1");
    c.visit();
    NotePiece* paper = c.board->paper_for("help1");
    c.click(paper->button());
    // The note is erased while the viewer has its paper open, so the trash click finds a paper
    // whose name leads nowhere.
    c.progression.notes.edit_dict().erase("help1");
    c.click(c.viewer->trash());
    EXPECT_EQ(log.count("names no note"), 1u);
    EXPECT_EQ(c.saves, 0);
    EXPECT_FALSE(c.tree.paused());
}

TEST(Notes, AViewerTakenAwayWhileOpenGivesThePauseBack) {
    Corner c;
    c.visit();
    c.viewer->show_note("A line from a crumpled paper.");
    EXPECT_TRUE(c.tree.paused());
    c.viewer->queue_free();
    // Cleared because the next frame deletes the node; a later visit() would otherwise queue a
    // dead pointer.
    c.viewer = nullptr;
    c.tree.step_frames(1);
    EXPECT_FALSE(c.tree.paused());
}
