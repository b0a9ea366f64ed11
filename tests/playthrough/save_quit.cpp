// Saving, quitting and coming back: the stat bars' menu button saves and opens
// the pause menu, Quit ends the program; a new run over the same data folder
// goes to the main menu, and Continue must bring back the same game.
#include "game/hud/hud.hpp"
#include "model/digest.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

namespace {

// What Continue must restore: the game record (but where she stands, which the
// menu's Continue answers with the map), the meters, the day, the form, the
// tree's clone jobs and the home storage.
struct Snapshot {
    Variant record;
    int64_t day = 0;
    std::string form;
    int64_t hunger = 0, thirst = 0;
    size_t digesting = 0;
    Variant clones, storage;  // the tree's jobs; the home storage, which the settings file keeps

    static Snapshot of(Driver& d) {
        Snapshot s;
        s.clones = d.model().progression().cloner_queue;
        s.storage = d.globals().secret_game["storage"];
        s.record = d.record();
        s.record.edit_dict().erase("curr_loc");
        s.day = d.model().progression().DAY;
        s.form = d.model().transform().current_form;
        s.hunger = d.model().digest().data.hunger_val;
        s.thirst = d.model().digest().data.thirst_val;
        s.digesting = d.model().digest().queue_data().size();
        return s;
    }
};

}  // namespace

void save_quit_continue(Driver& d) {
    d.read_talks();
    Hud* hud = find_node<Hud>(d.scene());
    if (!hud) return d.fail("no HUD to open the pause menu from");
    const std::string place = d.scene_name();
    d.press(hud->get_node_as<Control>("player_stats/menu"));  // saves, then pauses under the menu
    const Snapshot saved = Snapshot::of(d);
    d.frames(2);
    d.click(hud->get_node_as<Control>("player_stats/PAUSEMENU/Frame/Quit"));
    if (!d.tree().quit_requested()) return d.fail("Quit does not end the program");

    d.m().start();
    d.m().go("game/main_menu");
    d.press(d.m().node<Control>("LoadGame"));  // loads the save at once, then fades to the place
    const Snapshot now = Snapshot::of(d);
    const std::string back = d.settle();
    if (back != place && !(place == "mainscene" && back == "mainscene"))
        d.fail("Continue after quitting in " + place + " comes back to " + back);
    ++d.figures.continues;
    if (now.day != saved.day) d.fail("Continue comes back on day " + std::to_string(now.day));
    if (now.form != saved.form) d.fail("Continue comes back as " + now.form + ", not " + saved.form);
    if (now.hunger != saved.hunger || now.thirst != saved.thirst)
        d.fail("Continue comes back with the meters at " + std::to_string(now.hunger) + "/" +
               std::to_string(now.thirst) + ", saved at " + std::to_string(saved.hunger) + "/" +
               std::to_string(saved.thirst));
    if (now.digesting != saved.digesting) d.fail("Continue comes back with another digestion queue");
    if (now.clones != saved.clones) d.fail("Continue comes back with other clone jobs: " + now.clones.to_string());
    if (now.storage != saved.storage)
        d.fail("Continue comes back with another home storage: " + now.storage.to_string());
    for (const auto& [k, v] : saved.record.dict())
        if (now.record[k] != v)
            d.fail("Continue comes back with another " + k.to_string() + ": " + now.record[k].to_string());
    d.rebase_ledger("Continue");  // nothing moved: the checks above hold the ledger
}

}  // namespace rudoz::playthrough
