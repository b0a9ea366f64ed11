// The coin panels' tables: every coin lies whole on the felt, clear of the
// panels' buttons, and a coin let go anywhere goes back onto it, so a click on
// a button is always the button's.
#include <gtest/gtest.h>

#include <functional>

#include "game/widgets/coin_slot.hpp"
#include "game/widgets/coin_trade.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

struct Panel {
    const char* scene;
    std::function<void(CoinTable&)> open;
};

const Panel PANELS[] = {
    {CoinSlot::SCENE, [](CoinTable& t) { static_cast<CoinSlot&>(t).show_coinslot(); }},
    {CoinTrade::SCENE, [](CoinTable& t) { static_cast<CoinTrade&>(t).show_cointrade(); }},
};

Vector2 middle(const Control& c) { return c.global_transform().apply(c.combined_size() * 0.5); }

bool inside(const Rect2& inner, const Rect2& outer) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.position.x + inner.size.x <= outer.position.x + outer.size.x &&
           inner.position.y + inner.size.y <= outer.position.y + outer.size.y;
}

struct TableStage : CoinsStage {
    CoinTable* panel = nullptr;

    explicit TableStage(const Panel& p) {
        // A full wallet: fifteen of every denomination lie out at once.
        Dictionary w = wallet::get_coin_list();
        for (int64_t d : wallet::denominations()) w[Key(d)] = Variant(int64_t(20));
        globals.game_data.set("wallet", Variant(w));
        panel = add<CoinTable>(p.scene);
        if (!panel) return;
        p.open(*panel);
        tree.advance(0.5);  // slid in
        collect_draw_list(tree.root());
    }

    // The panel's own buttons: every shown button but the coins'.
    std::vector<BaseButton*> buttons() const {
        std::vector<BaseButton*> out;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (n == panel->wallet_node()) return;
            if (auto* b = dynamic_cast<BaseButton*>(n); b && b->is_visible_in_tree()) out.push_back(b);
            for (Node* c : n->children()) walk(c);
        };
        walk(panel);
        return out;
    }

    void expect_on_table(Coin* coin) const {
        const Rect2 hit = coin->hit_rect();
        EXPECT_TRUE(inside(hit, panel->table_rect()))
            << "a coin of " << coin->value() << " at " << hit.position.x << "," << hit.position.y << " lies off the table";
        for (BaseButton* b : buttons())
            EXPECT_FALSE(hit.intersects(shown_rect(*b))) << "a coin of " << coin->value() << " lies under " << b->name();
    }

    // Presses a coin, carries it to `to` in one move and lets it go there.
    void carry(Coin* coin, Vector2 to) {
        coin->raise();
        collect_draw_list(tree.root());
        const Vector2 from = centre(*coin->button());
        pointer(InputEvent::Kind::MouseMotion, from);
        pointer(InputEvent::Kind::MouseButton, from, true);
        tree.step_frames(1);
        pointer(InputEvent::Kind::MouseMotion, to);
        tree.step_frames(1);
        pointer(InputEvent::Kind::MouseButton, to, false);
        tree.step_frames(1);
    }
};

TEST(CoinTable, CoinsAreLaidOutWholeOnTheTableClearOfEveryButton) {
    for (const Panel& p : PANELS) {
        SCOPED_TRACE(p.scene);
        TableStage s(p);
        ASSERT_NE(s.panel, nullptr);
        const Rect2 table = s.panel->table_rect();
        ASSERT_GT(table.size.x, 0);
        ASSERT_GT(table.size.y, 0);
        for (BaseButton* b : s.buttons())
            EXPECT_FALSE(table.intersects(shown_rect(*b))) << "the table runs under " << b->name();
        const std::vector<Coin*> coins = s.panel->table_coins();
        ASSERT_EQ(coins.size(), wallet::denominations().size() * size_t(CoinTable::max_per_coin));
        for (Coin* c : coins) s.expect_on_table(c);
    }
}

TEST(CoinTable, ACoinLetGoOverAButtonGoesBackOntoTheTableAndTheButtonKeepsItsClick) {
    for (const Panel& p : PANELS) {
        SCOPED_TRACE(p.scene);
        TableStage s(p);
        ASSERT_NE(s.panel, nullptr);
        const Rect2 slot = canvas_rect(*s.panel->get_node_as<Control>("CoinArea/Slot"));
        for (BaseButton* b : s.buttons()) {
            const Vector2 at = middle(*b);
            // A coin carried that near the slot goes into it, as it should.
            if (Rect2{at - Vector2{50, 50}, {100, 100}}.intersects(slot)) continue;
            Coin* coin = s.panel->table_coins().front();
            s.carry(coin, at);
            ASSERT_FALSE(coin->is_queued_for_deletion()) << b->name();
            s.expect_on_table(coin);
            collect_draw_list(s.tree.root());
            EXPECT_EQ(s.gui.control_at(s.tree.root(), at), b) << "a click on " << b->name() << " goes elsewhere";
        }
    }
}

}  // namespace
}  // namespace rudoz::test
