/*
 * Runs the gatekeeper's talk as a chain. talk() says the first dialogue or the question with
 * choices, and on_dialogue_finished() receives the ended talk's key or the picked choice and says
 * the next part. Paying leads to "item_accept", whose end opens the tree, changes to the cloner
 * and saves.
 */
#include "game/npcs/entrance.hpp"

#include "model/gatekeeper.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"

namespace rudoz {

void Entrance::ready() {
    // The wish must exist before the scene is set up and he can be asked about it.
    if (Model* m = Model::of(*this)) gatekeeper::ensure_wish(*m);
    SpecialNpcScene::ready();
}

int64_t Entrance::count_wallet() const {
    const Globals* g = globals_of(*this);
    return g ? g->count_wallet() : 0;
}

void Entrance::talk() {
    if (!first_talk_done()) {
        say(lines("npc_first_dialogue", npc_key()), npc_key());
        return;
    }
    const Variant choices = lines(TABLE, "choices");
    say(lines(TABLE, "entrance"), "entrance", choices.is_dict() ? choices.dict() : Dictionary{});
}

void Entrance::on_dialogue_finished(const Variant& outcome) {
    Model* m = Model::of(*this);
    if (!m) return;
    const std::string said = outcome.is_string() ? outcome.str() : std::string();
    if (said == "item") {
        // The payment is made here, before his answer is said; the tree opens only after that
        // answer has been read.
        const bool paid = gatekeeper::pay_wish(*m) == gatekeeper::Payment::Accepted;
        say(lines(TABLE, paid ? "item_accept" : "item_decline"), paid ? "item_accept" : "item_decline");
    } else if (said == "return") {
        say(lines(TABLE, "decline"), "decline");
    } else if (said == "item_accept") {
        first_talk_held();
        gatekeeper::open_tree(m->globals().game_data);
        m->globals().change_scene(CLONER);
        // The change has recorded the cloner as the location: the saved game continues there.
        if (Save* save = Save::of(*this)) save->update_save();
        return;
    }
    first_talk_held();
}

}  // namespace rudoz
