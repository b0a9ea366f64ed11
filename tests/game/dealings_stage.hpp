#pragma once
// A headless run for the NPCs' dealings: the machine run's game over a
// temporary data folder, with the dialogue box clicked through and its slides
// recorded, and the dev stage that hosts the trade panel and the cup.
#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/npcs/cup_panel.hpp"
#include "game/npcs/dev/dealings_showcase.hpp"
#include "game/npcs/entrance.hpp"
#include "game/npcs/manly.hpp"
#include "game/npcs/trade_panel.hpp"
#include "tests/game/machine_stage.hpp"

namespace rudoz::test {

struct DealingsRun : MachineRun {
    using MachineRun::MachineRun;

    DialogueUi* box() { return node<DialogueUi>("dialogue_ui"); }
    std::string shown() { return box() && box()->content() ? box()->content()->text() : std::string(); }
    std::string tag() { return box() && box()->tag_name() ? box()->tag_name()->text() : std::string(); }

    // Clicks through the talk up to its choices or its end; answers the slides
    // shown, in order. A talk that the end of this one starts is not read.
    std::vector<std::string> read_talk() {
        std::vector<std::string> seen;
        for (int guard = 0; guard < 100 && box() && box()->active() && !box()->choosing(); ++guard) {
            if (box()->current_tween()) click("dialogue_ui/Frame/BaseClick");  // completes the typing
            seen.push_back(shown());
            const bool last = size_t(box()->index()) + 1 == box()->slide_count();
            click("dialogue_ui/Frame/BaseClick");
            if (last) break;
        }
        return seen;
    }
    void choose(int n) { click("dialogue_ui/Choices/choice" + std::to_string(n)); }
    std::string choice_text(int n) {
        auto* c = box() ? box()->choice(n) : nullptr;
        return c && c->visible() ? c->text() : std::string();
    }
    bool has_first_talk(const std::string& key) {
        for (const Variant& k : record()["npc_first_dialogue"].arr())
            if (k == Variant(key)) return true;
        return false;
    }
    Dictionary wallet() { return record()["wallet"].dict(); }
    int64_t coins_of(int64_t d) { return record()["wallet"][Key(d)].as_int(); }
};

}  // namespace rudoz::test
