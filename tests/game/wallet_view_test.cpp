// The wallet view slides and lays out at most 15 display coins of a kind; the
// sprite bank splits amounts greedily.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/render/sprite.hpp"
#include "game/widgets/wallet_view.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

// Counts the display coins that carry the picture of d. Children without a PicBox sprite are
// passed over, which is why the slide test also compares the total child count.
size_t coins_shown(const ShowWallet& v, int64_t d) {
    size_t n = 0;
    for (Node* c : v.coin_area()->children())
        if (auto* pic = c->get_node_as<Sprite>("PicBox"); pic && pic->texture() == coin_picture(d)) ++n;
    return n;
}

TEST(WalletView, SlidesDownWithTheWalletAndUpAgain) {
    CoinsStage s;
    // Twenty 10s are cut to the limit of 15; with one 13 and two 50000s that makes the 18 children
    // expected below.
    s.set_wallet({{10, 20}, {13, 1}, {50000, 2}});
    auto* view = s.add<ShowWallet>(ShowWallet::SCENE);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->panel()->position(), view->hidden_position());
    view->show_panel();
    s.tree.advance(0.4);
    EXPECT_EQ(view->panel()->position(), view->shown_position());
    EXPECT_EQ(coins_shown(*view, 10), 15u);
    EXPECT_EQ(coins_shown(*view, 13), 1u);
    EXPECT_EQ(coins_shown(*view, 50000), 2u);
    EXPECT_EQ(view->coin_area()->child_count(), 18u);
    s.click(view->get_node_as<Control>("Panel/Close"));
    s.tree.advance(0.4);
    EXPECT_EQ(view->panel()->position(), view->hidden_position());
}

// show_panel is a toggle, and a press during a slide must end with the panel hidden whichever way
// it was moving.
TEST(WalletView, ATogglePressedMidSlideSendsItUp) {
    CoinsStage s;
    auto* view = s.add<ShowWallet>(ShowWallet::SCENE);
    for (bool going_down : {true, false}) {
        // The second round relies on the first having left the panel hidden: one press brings it
        // down, the next starts it up, and the press after 0.1 s lands in that upward slide.
        if (!going_down) {  // first all the way down, then halfway up and back
            view->show_panel();
            s.tree.advance(0.4);
            view->show_panel();
        } else {
            view->show_panel();
        }
        s.tree.advance(0.1);
        view->show_panel();
        s.tree.advance(0.4);
        EXPECT_EQ(view->panel()->position(), view->hidden_position()) << going_down;
    }
}

// The purple felt inside the purse's rim, in the purse picture's own 820x660
// units (tools/gen_coin_panels.py draws it): coins must lie on it, clear of the
// stitched rim above and the beige seam below.
constexpr double FELT_LEFT = 60, FELT_TOP = 102, FELT_RIGHT = 758, FELT_BOTTOM = 568;

TEST(WalletView, AFullWalletLiesOnTheFelt) {
    CoinsStage s;
    s.set_wallet({});
    // Forty of each kind is above the display limit, so every denomination fills its 15 places and
    // the layout is as crowded as it can get.
    for (int64_t d : wallet::denominations()) s.wallet()[Key(d)] = Variant(int64_t(40));
    auto* view = s.add<ShowWallet>(ShowWallet::SCENE);
    ASSERT_NE(view, nullptr);
    for (uint64_t seed : {1u, 2u, 7u, 42u, 1234u, 99999u}) {
        // The seed must be set before the panel is shown, because the coins are laid out then; a
        // failing layout can be repeated from the seed in the message.
        view->rng().set_seed(seed);
        view->show_panel();
        s.tree.advance(0.4);
        ASSERT_EQ(view->panel()->position(), view->shown_position());
        const Rect2 shown = shown_rect(*dynamic_cast<Control*>(view->panel()));
        // Scales picture units to the panel's drawn size. A panel drawn 410 wide gives kx = 0.5,
        // so the felt would start 30 from its left edge.
        const double kx = shown.size.x / 820, ky = shown.size.y / 660;
        const Vector2 a = shown.position + Vector2{FELT_LEFT * kx, FELT_TOP * ky};
        const Vector2 b = shown.position + Vector2{FELT_RIGHT * kx, FELT_BOTTOM * ky};
        size_t coins = 0;
        for (Node* c : view->coin_area()->children()) {
            auto* pic = c->get_node_as<Sprite>("PicBox");
            ASSERT_NE(pic, nullptr);
            ++coins;
            const Rect2 r = shown_rect(*pic);
            const bool inside = r.position.x >= a.x && r.position.y >= a.y && r.position.x + r.size.x <= b.x &&
                                r.position.y + r.size.y <= b.y;
            EXPECT_TRUE(inside) << "seed " << seed << ": a coin drawn at (" << r.position.x << ", " << r.position.y
                                << ") size " << r.size.x << " leaves the felt";
        }
        // Without this count the loop above would also pass on a wallet that laid out too few
        // coins, or none.
        EXPECT_EQ(coins, size_t(ShowWallet::max_per_coin) * wallet::denominations().size()) << seed;
        view->show_panel();  // up again, so the next seed lays out anew
        s.tree.advance(0.4);
    }
}

TEST(WalletView, UnknownDenominationsAreSkippedWithOneLine) {
    CoinsStage s;
    auto* view = s.add<ShowWallet>(ShowWallet::SCENE);
    LogCapture log;
    Dictionary coins;
    coins[Key(7)] = Variant(int64_t(3));
    coins[Key(100)] = Variant(int64_t(2));
    view->show_coins(coins);
    // Three coins of 7 give one log line, not three, and the two children counted next are the
    // 100s.
    EXPECT_EQ(log.count("7 is not a valid amount"), 1u);
    EXPECT_EQ(view->coin_area()->child_count(), 2u);
}

TEST(SpriteBank, GreedySplitWalksTheDenominationsBackwards) {
    // Walked from the end: 500 does not fit and gets no entry, four 100s leave 58, a 50 leaves 8,
    // a 5 leaves 3, and three 1s finish it.
    const Dictionary split = MoneyBank::count_denominations(458, {1, 5, 10, 50, 100, 500});
    EXPECT_EQ(Variant(split).to_string(), Variant(Dictionary{{100, 4}, {50, 1}, {5, 1}, {1, 3}}).to_string());
    // In the wallet's key order 13 stands before 10: reversed, 10 comes first.
    const Dictionary change = MoneyBank::count_denominations(49, wallet::denominations());
    // Taking 13 before 10 would give three 13s and one 10 instead, since 39 + 10 is also 49.
    EXPECT_EQ(Variant(change).to_string(), Variant(Dictionary{{10, 4}, {5, 1}, {1, 4}}).to_string());
}

TEST(SpriteBank, GroupsListTheirSprites) {
    CoinsStage s;
    auto bank = std::make_unique<MoneyBank>();
    auto group = std::make_unique<Node2D>();
    group->set_name("yen");
    // The names are the data here: numeric ones become integers in the group's list, and "label"
    // must be left out.
    for (const char* n : {"1", "5", "100", "label"}) {
        auto sprite = std::make_unique<Node2D>();
        sprite->set_name(n);
        group->add_child_node(std::move(sprite));
    }
    bank->add_child_node(std::move(group));
    // Ownership moves into the scene below, so a plain pointer is kept for the check.
    MoneyBank* raw = bank.get();
    s.scene->add_child_node(std::move(bank));
    s.tree.step_frames(1);
    EXPECT_EQ(raw->money_refs[Key("yen")], Variant(Array{1, 5, 100}));
}

}  // namespace
}  // namespace rudoz::test
