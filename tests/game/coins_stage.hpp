#pragma once
// A headless stage for the coin and item panels: a fresh set of rules
// singletons, the panels' scene files, simulated pointer drags and clicks and
// the fake clock.
#include <string>

#include "game/widgets/coin.hpp"
#include "game/widgets/widget_types.hpp"
#include "model/progression.hpp"
#include "model/wallet.hpp"
#include "tests/game/widget_stage.hpp"

namespace rudoz::test {

struct CoinsStage : WidgetStage {
    CoinsStage() {
        register_widget_types();
        frames_after_add = 1;
        open_host("machine");
        tree.step_frames(1);
    }

    // The wallet of the game record, set to exactly these coins.
    void set_wallet(std::initializer_list<std::pair<int64_t, int64_t>> coins) {
        Dictionary w = wallet::get_coin_list();
        for (auto [d, n] : coins) w[Key(d)] = Variant(n);
        globals.game_data.set("wallet", Variant(w));
    }
    Dictionary& wallet() { return globals.game_data.edit("wallet").edit_dict(); }
    int64_t count(int64_t d) { return wallet()[Key(d)].as_int(); }

    void pointer(InputEvent::Kind kind, Vector2 p, bool pressed = false) {
        send_pointer(gui, tree.root(), kind, p, pressed);
    }
    static Vector2 centre(const Control& c) { return centre_of(c); }

    // Presses a coin's button, moves the pointer to `to` over a few frames and
    // releases it there.
    void drag(Coin* coin, Vector2 to) {
        ASSERT_NE(coin, nullptr);
        coin->raise();  // coins lie in heaps: the pointer takes the one on top
        collect_draw_list(tree.root());
        send_drag(gui, tree, centre(*coin->button()), to);
    }
    // A click on a coin, which is brought on top of its heap first.
    void click(Coin* coin) {
        ASSERT_NE(coin, nullptr);
        coin->raise();
        click(coin->button());
    }
    // A click on a control's middle, then one frame.
    void click(const Control* c) {
        ASSERT_NE(c, nullptr);
        collect_draw_list(tree.root());
        send_click(gui, tree.root(), centre(*c));
        tree.step_frames(1);
    }
};

}  // namespace rudoz::test
