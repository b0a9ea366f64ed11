#pragma once
// The wallet view `showwallet`: a panel that slides down from 1000 units above
// its place and lays out the wallet's coins as display coins (at most 15 of a
// denomination), and slides back up on its close button or a second
// `show_panel`. The HUD's money display opens it.
//
// Scene "game/widgets/showwallet"; nodes: Panel, Panel/wallet/coins (the coin
// area) and Panel/Close.
//
// The sprite bank `money`: currency groups (children) of coin sprites named by
// their denomination; it splits an amount into coins greedily.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"
#include "engine/tween.hpp"
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class ShowWallet : public Control {
    RUDOZ_NODE(ShowWallet, Control)
public:
    static void bind_type(TypeBuilder<ShowWallet>& t);
    ShowWallet() { set_mouse_filter(MouseFilter::Ignore); }

    static constexpr const char* SCENE = "game/widgets/showwallet";
    static constexpr int64_t max_per_coin = 15;
    static constexpr double HIDDEN_RISE = 1000;
    static constexpr double SLIDE_SECONDS = 0.3;

    void show_panel();
    // Lays out these coins (the wallet of the game record by default).
    void show_coins();
    void show_coins(const Dictionary& coins);
    void _on_Close_pressed() { show_panel(); }

    Vector2 shown_position() const { return shown_; }
    Vector2 hidden_position() const { return shown_ - Vector2{0, HIDDEN_RISE}; }
    CanvasItem* panel() const { return panel_; }
    Node* coin_area() const { return coins_; }
    Rng& rng() { return rng_; }

protected:
    void ready() override;

private:
    void slide_to(Vector2 to);
    CanvasItem* panel_ = nullptr;
    Node* coins_ = nullptr;
    Vector2 shown_;
    std::shared_ptr<Tween> slide_;
    Rng rng_;
};

class MoneyBank : public Node2D {
    RUDOZ_NODE(MoneyBank, Node2D)
public:
    static void bind_type(TypeBuilder<MoneyBank>&) {}
    using Node2D::Node2D;

    // Group name -> the denominations of its sprites, in child order.
    Dictionary money_refs;
    // Denomination -> coins: the denominations taken in reverse of the given
    // order, each as often as it fits; counts of 0 are left out.
    static Dictionary count_denominations(int64_t amount, std::vector<int64_t> denoms);

protected:
    void ready() override;
};

}  // namespace rudoz
