/*
 * Adds the node classes of the dialogue and narrative scenes to the shared type registry, once per
 * program run.
 */
#include "game/dialogue/dialogue_types.hpp"

#include "engine/type_info.hpp"
#include "game/dialogue/dialogue_choice.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/narrative/bg_dialogues.hpp"
#include "game/narrative/dev/narrative_demo.hpp"
#include "game/narrative/intro_vn.hpp"
#include "game/narrative/note_piece.hpp"
#include "game/narrative/note_viewer.hpp"
#include "game/narrative/notes_board.hpp"
#include "game/narrative/tutorial.hpp"
#include "game/widgets/action_box.hpp"

namespace rudoz {

void register_dialogue_types() {
    // The static's initialiser runs on the first call alone, and the language makes a second
    // thread wait for it. Later calls find `done` set and add nothing twice.
    static const bool done = [] {
        node_types().add<DialogueChoice>();
        node_types().add<DialogueUi>();
        node_types().add<ActionBox>();
        node_types().add<Tutorial>();
        node_types().add<BgDialogues>();
        node_types().add<NotePiece>();
        node_types().add<NotesBoard>();
        node_types().add<NoteViewer>();
        node_types().add<IntroVn>();
        node_types().add<NarrativeDemo>();
        return true;
    }();
    (void)done;
}

}  // namespace rudoz
