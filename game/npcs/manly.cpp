/*
 * Runs the gift-giver's talk. talk() picks the lines by whether a gift is waiting, and
 * on_dialogue_finished() hands it over once they are read.
 */
#include "game/npcs/manly.hpp"

#include "model/gift_giver.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

void Manly::ready() {
    if (Model* m = Model::of(*this)) gift_giver::arm(*m);
    SpecialNpcScene::ready();
}

void Manly::talk() {
    const Globals* g = globals_of(*this);
    if (!g) return;
    const bool give = gift_giver::has_gift(g->game_data);
    // His first talk waits for a visit at which he has a gift.
    if (give && !first_talk_done()) {
        say(lines("npc_first_dialogue", npc_key()), npc_key());
        return;
    }
    const std::string key = give ? "give" : "nothing";
    say(lines(TABLE, key), key);
}

void Manly::on_dialogue_finished(const Variant& outcome) {
    Model* m = Model::of(*this);
    if (!m) return;
    const std::string said = outcome.is_string() ? outcome.str() : std::string();
    // The first talk is said under his own key and also names the gift, so its end hands it over
    // like "give"; "nothing" does not.
    if (said == "give" || said == npc_key()) gift_giver::take_gift(*m);
    first_talk_held();
}

}  // namespace rudoz
