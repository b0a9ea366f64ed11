// The coin panels' development scenes open their panel and play their moves.
#include <gtest/gtest.h>

#include "game/widgets/coin_slot.hpp"
#include "game/widgets/coin_trade.hpp"
#include "game/widgets/item_viewer.hpp"
#include "game/widgets/wallet_view.hpp"
#include "tests/game/coins_stage.hpp"

namespace rudoz::test {
namespace {

// Loads four development scenes, each on a stage of its own, lets the fake clock run through the
// scene's scripted moves and then looks up the panel by its node name to check the state it was
// left in. A missing panel ends the whole test there, so the blocks after it do not run.
TEST(CoinsDevScenes, EachOpensItsPanel) {
    {
        CoinsStage s;
        s.tree.change_scene("dev/coin_slot");
        s.tree.advance(2.0);
        auto* slot = s.tree.current_scene()->get_node_as<CoinSlot>("CoinSlot");
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->showing);
        EXPECT_GT(slot->amount, 0);
    }
    {
        CoinsStage s;
        s.tree.change_scene("dev/exchange");
        s.tree.advance(2.0);
        auto* trade = s.tree.current_scene()->get_node_as<CoinTrade>("coin_trade");
        ASSERT_NE(trade, nullptr);
        EXPECT_TRUE(trade->showing);
        // The script inserts 730 and asks for 700 of it in large coins, so 30 stays outside the
        // request.
        EXPECT_EQ(trade->amount, 730);
        EXPECT_EQ(trade->total_trade, 700);
    }
    {
        CoinsStage s;
        s.tree.change_scene("dev/wallet_view");
        s.tree.advance(1.0);
        auto* view = s.tree.current_scene()->get_node_as<ShowWallet>("showwallet");
        ASSERT_NE(view, nullptr);
        // After a second the panel must have arrived at its resting place, not merely be on its
        // way.
        EXPECT_EQ(view->panel()->position(), view->shown_position());
        EXPECT_GT(view->coin_area()->child_count(), 0u);
    }
    {
        CoinsStage s;
        s.tree.change_scene("dev/item_viewer");
        s.tree.advance(1.0);
        auto* viewer = s.tree.current_scene()->get_node_as<ItemViewer>("ItemViewer");
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->showing);
        EXPECT_TRUE(viewer->view_button()->visible());
    }
}

}  // namespace
}  // namespace rudoz::test
