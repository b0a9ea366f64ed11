/*
 * Plays short unattended shows of the narrative widgets. ready() picks one routine by the root
 * node's name; the routine finds its widget in the scene, fills it from the game's texts or rules,
 * and where the show has to move on, schedules its steps ahead with tree()->after. Those delayed
 * steps hold a NodeRef and do nothing once the widget is gone. A scene without the expected widget
 * is left as it is.
 */
#include "game/narrative/dev/narrative_demo.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/narrative/notes_board.hpp"
#include "game/story/dscript.hpp"
#include "game/widgets/action_box.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

void NarrativeDemo::ready() {
    // The run_ methods use Model::of(*this) without a check of their own, so they may be called
    // only after this one.
    if (!Model::of(*this)) {
        log_warning("narrative demo: the rules singletons are not installed; the scene shows its widgets only");
        return;
    }
    if (name() == "dialogue_demo")
        run_dialogue();
    else if (name() == "confirm_demo")
        run_confirm();
    else if (name() == "notes_demo")
        run_notes();
    else if (name() == "remarks_demo")
        run_remarks();
    else if (name() == "story_demo")
        run_story();
}

void NarrativeDemo::run_dialogue() {
    auto* box = get_node_as<DialogueUi>("dialogue_ui");
    if (!box) return;
    const Globals& g = Model::of(*this)->globals();
    box->tag_name()->set_text(Translate::translate_text(g.language, "Raven"));
    box->tag_name()->show();
    const Variant& choices = Translate::get_language_ref(g.language).table("coin_changer")["choices"];
    // The box needs a dictionary of choices, so a talk whose table has none gets an empty one.
    box->init_talk(Translate::talk_lines(g.language, "coin_changer", "pressed"), "pressed", {},
                   choices.is_dict() ? choices.dict() : Dictionary{});
    box->finished.connect(this, [box](Variant) { box->hide_dialogue(); });
    NodeRef<DialogueUi> ref(box);
    // Each slide types out, then the talk moves on; the choices stay up at the end.
    for (int i = 1; i <= 8; ++i)
        tree()->after(
            STEP_SECONDS * i,
            [ref] {
                // All eight steps are scheduled at once, at 2.5 s, 5 s and so on up to 20 s. Those
                // that come after the talk has ended, or while choices are up, must do nothing.
                if (DialogueUi* b = ref.get(); b && b->active() && !b->choosing()) b->next_slide();
            },
            this);
}

void NarrativeDemo::run_confirm() {
    auto* box = get_node_as<ActionBox>("action_box");
    if (!box) return;
    const Progression& p = Model::of(*this)->progression();
    // A named local, because `entry` may refer into it until the box has been filled.
    const Variant tiers(p.DFINAL);
    const Variant& entry = tiers["tier1"]["lvl2"];
    box->show_action("lvl2", entry["t"].is_string() ? entry["t"].str() : "The police are near.", false, "Wrap up now",
                     "Stay a little more", 15.0);
}

void NarrativeDemo::run_notes() {
    Progression& p = Model::of(*this)->progression();
    p.new_note("help1");
    p.new_note("police1");
    p.new_note("starve1");
    // The board pins what is there when it is made, so it comes after the notes.
    auto made = tree()->scenes().instance("game/narrative/notes");
    // Raw pointers to the board stay usable after the move below, which only hands its ownership
    // to the tree.
    auto* board = dynamic_cast<NotesBoard*>(made.get());
    auto* viewer = get_node_as<NoteViewer>("noteviewer");
    if (!board || !viewer) return;
    board->set_position({70, 150});
    add_child_node(std::move(made));
    // Added last, the board would come after the viewer; taking the viewer's index puts it before,
    // so an open note lies over the board.
    move_child(board, viewer->index());
    // The board is made in code, so its signal is tied to the viewer here.
    board->noteviewed.connect(viewer, [viewer](NotePiece* paper) { viewer->_on_notes_noteviewed(paper); });
    NodeRef<NotesBoard> ref(board);
    tree()->after(
        STEP_SECONDS * 2,
        [ref] {
            NotesBoard* b = ref.get();
            if (!b) return;
            // Takes the same path as a click on the paper, 5 s in. paper_for() gives null if the
            // note found no free marker.
            if (NotePiece* paper = b->paper_for("help1")) b->noteviewed.emit(paper);
        },
        this);
}

void NarrativeDemo::run_remarks() {
    auto* remarks = get_node_as<BgDialogues>("BG_Dialogues");
    if (!remarks) return;
    // The calls come at 0.2, 1.3, 2.4, 3.5, 4.6 and 5.7 s. A remark lives 8.5 s, so when the form
    // has lines the first four fill the column and the last two show the skipping.
    NodeRef<BgDialogues> ref(remarks);
    // A walker reaches the girl every second or so.
    for (int i = 0; i < 6; ++i)
        tree()->after(
            0.2 + 1.1 * i,
            [ref] {
                if (BgDialogues* r = ref.get()) r->add_comment();
            },
            this);
}

void NarrativeDemo::run_story() {
    auto* box = get_node_as<DialogueUi>("dialogue_ui");
    if (!box) return;
    box->initialize(DScript().story);
    box->init_start(DScript::ARC, DScript::START);
    NodeRef<DialogueUi> ref(box);
    // Reads on by itself and takes the first choice wherever it is asked.
    for (int i = 1; i <= 40; ++i)
        tree()->after(
            STEP_SECONDS * i,
            [ref] {
                DialogueUi* b = ref.get();
                if (!b || !b->active()) return;
                // Emitting `pressed` on the first choice stands in for the player's click;
                // next_slide() is for slides that ask nothing. The 40 steps end after 100 s,
                // wherever the story is by then.
                if (b->choice(1)->visible())
                    b->choice(1)->pressed.emit();
                else
                    b->next_slide();
            },
            this);
}

}  // namespace rudoz
