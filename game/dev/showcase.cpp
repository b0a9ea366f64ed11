/*
 * Puts a Model into a chosen state so that a showcase can start in the middle of a game. The
 * functions write straight into the globals and the progression, and take new item records from
 * the vender.
 */
#include "game/dev/showcase.hpp"

#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/vender.hpp"

namespace rudoz::showcase {

void lay_out_days_in(Model& m, std::initializer_list<std::pair<int64_t, int64_t>> coins, int64_t day, int64_t day_val) {
    Globals& g = m.globals();
    m.vender().update_list();
    g.active = true;
    g.new_game = false;
    Dictionary w = g.get_coin_list();
    // Given counts replace those from get_coin_list(); other denominations keep theirs.
    for (auto [d, n] : coins) w[Key(d)] = Variant(n);
    g.game_data.set("wallet", Variant(w));
    m.progression().DAY = day;
    m.progression().DAY_VAL = day_val;
}

Array new_items(Model& m, std::initializer_list<const char*> codes) {
    Array out;
    for (const char* code : codes) {
        Variant rec = m.vender().get_new_item(code);
        // Skipped codes leave no gap, so the result can be shorter than `codes`.
        if (!rec.is_null()) out.push_back(rec);
    }
    return out;
}

void unlock_npcs(Model& m, std::initializer_list<const char*> npcs) {
    for (const char* npc : npcs) facts::add_unique(m.progression().other_data, facts::MAP_UNLOCKS, Variant(npc));
}

}  // namespace rudoz::showcase
