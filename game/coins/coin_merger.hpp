#pragma once
// The coin merger `game/coin_merger` (root "CoinMerger", place key
// "coinmerge"): a machine that changes coins for 100s and 500s. The exchange
// popup at its slot takes coins out of the wallet and hands back coins of the
// same worth; they drop into the machine's tray and wait there, in the game
// record's "merger_queue", until the claim button puts them into the wallet.
// The exchange costs nothing. Only the girl's back is seen here.
//
// Nodes (besides the play-scene parts HUD, consumption_system, action_box and
// Character/inventoryv2): BG (Day, Night, bganim), machine (Day, Night, AnimDeck,
// amount, ItemZone with the markers Start, End and Bottom, and groups of
// buttons, among them "slot" and "claim"), Character/Body/Character (the body
// holder with Anim), CoinTrade, UI (left, leftglow), SfxCoinMergerCoin.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node_ref.hpp"
#include "engine/variant.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class CoinTrade;

class CoinMerger : public PlayScene {
    RUDOZ_NODE(CoinMerger, PlayScene)
public:
    static void bind_type(TypeBuilder<CoinMerger>& t);
    using PlayScene::PlayScene;

    static constexpr const char* TRAY = "machine/ItemZone";
    static constexpr const char* AMOUNT = "machine/amount";
    // More tray coins of one denomination than this are counted but not drawn.
    static constexpr int64_t MAX_DRAWN = 40;
    // A saved count above this is damage, not play.
    static constexpr int64_t MAX_COUNT = 1'000'000;
    static constexpr double TRAY_COIN_SCALE = 0.6;

    // The tray's coins (denomination -> count); the game record's
    // "merger_queue" holds the same after every change.
    Dictionary drop_coins;
    std::vector<NodeRef<Node2D>> coin_queue;
    // The last exchange of this visit, as the machine's label shows it.
    int64_t amount = 0;

    void _on_slot_pressed();
    void _on_claim_pressed();
    void _on_CoinTrade_confirmed(const Dictionary& coins, int64_t total);
    void _on_left_pressed();

    // The tray of a game record as a coin list of the eleven denominations:
    // a missing or damaged "merger_queue" is empty, counts that are no whole
    // number in 0..MAX_COUNT count 0, each with one log line.
    static Dictionary read_tray(const Variant& game_data);
    // Tray coin nodes lying in the tray now.
    size_t tray_coin_count() const;

    // The play-scene pattern, as this place has it.
    std::vector<BodyHolder> body_holders() const override {
        return {{"Character/Body/Character", BACK_FOLDER, true}};
    }
    std::vector<std::string> day_night_players() const override { return {"BG/bganim", "machine/AnimDeck"}; }
    std::string arrow_group() const override { return "UI"; }
    std::vector<std::string> gameover_hides() const override { return {"consumption_system", "CoinTrade"}; }
    std::string location_key() const override { return "coinmerge"; }

protected:
    void ready() override;

private:
    void connect_machine_buttons();
    void drop_coin(int64_t denomination);
    void drop_all(const Dictionary& coins);
    void show_amount();
    void store_tray();
    CoinTrade* trade() const;
};

}  // namespace rudoz
