// The game-over screen: its Continue applies the ending's penalty and sends
// her back to the vending machine; what she holds is then what the checkpoint
// (or nothing) gives back.
#include "game/play/gameover.hpp"
#include "tests/playthrough/driver.hpp"

namespace rudoz::playthrough {

void game_over(Driver& d) {
    // The death scene plays out into the game-over screen.
    for (int i = 0; i < 120 && d.scene_name() != "gameover"; ++i) d.pass(0.5);
    if (d.scene_name() != "gameover") return d.fail("the death scene does not end in the game-over screen");
    ++d.figures.game_overs;
    d.visited("gameover");
    if (auto* screen = dynamic_cast<GameOver*>(d.scene()); screen && screen->newtype.is_null())
        ++d.figures.captures;
    else
        ++d.figures.starvations;
    d.pass(2.5);
    d.press(d.m().node<Control>("Control/Continue"));
    if (d.settle() != "mainscene") return d.fail("the game over's Continue leads to " + d.scene_name());
    d.rebase_ledger("the game over's penalty");
    d.fasting = false;
    d.visited("machine");
}

}  // namespace rudoz::playthrough
