/*
 * Slides the wallet panel in and out and fills it with randomly scattered display coins;
 * separately, the sprite bank lists the denominations its child sprites are named after. The
 * panel's position is its only open or closed state: `ready` records the shown place, and the
 * hidden place is always computed from it. The coins are laid out anew each time the panel opens
 * from its hidden place.
 */
#include "game/widgets/wallet_view.hpp"

#include <charconv>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "game/widgets/coin.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/wallet.hpp"
#include "text/translate.hpp"

namespace rudoz {

void ShowWallet::bind_type(TypeBuilder<ShowWallet>& t) {
    t.method("show_panel", &ShowWallet::show_panel).handler("_on_Close_pressed", &ShowWallet::_on_Close_pressed);
}

void ShowWallet::ready() {
    Translate::translate_nodes(language_of(*this), *this);
    panel_ = get_node_as<CanvasItem>("Panel");
    coins_ = get_node("Panel/wallet/coins");
    if (!panel_ || !coins_) log_error("wallet view: the scene lacks its panel or coin area");
    rng_.randomize();
    if (panel_) {
        // Must be read before the panel moves, since `hidden_position()` derives from it: shown at
        // y = 200, the panel waits at y = -800.
        shown_ = panel_->position();
        panel_->set_position(hidden_position());
    }
}

void ShowWallet::show_panel() {
    if (!panel_) return;
    // Only a panel exactly at its hidden place opens. Pressed anywhere else, even halfway through
    // a slide, it heads back up.
    if (panel_->position() == hidden_position()) {
        show_coins();
        slide_to(shown_);
    } else {
        slide_to(hidden_position());
    }
}

void ShowWallet::slide_to(Vector2 to) {
    // The running slide is stopped first, or two tweens would set the same position.
    if (slide_) slide_->kill();
    slide_ = panel_->create_tween();
    slide_->tween_property(panel_, "position", to_variant(to), SLIDE_SECONDS);
}

void ShowWallet::show_coins() {
    const Globals* g = globals_of(*this);
    const Variant* w = g && g->game_data.is_dict() ? g->game_data.dict().find(Key("wallet")) : nullptr;
    show_coins(w && w->is_dict() ? w->dict() : Dictionary{});
}

void ShowWallet::show_coins(const Dictionary& coins) {
    if (!coins_ || !tree()) return;
    for (Node* c : coins_->children()) c->queue_free();
    for (const auto& [key, count] : coins) {
        if (!key.is_int()) continue;
        // A count of 40 lays out 15 coins; zero or a negative count lays out none.
        const int64_t n = std::min(count.as_int(), max_per_coin);
        for (int64_t i = 0; i < n; ++i) {
            std::unique_ptr<Node> coin = make_display_coin(*tree(), key.as_int());
            if (!coin) break;  // reported once per denomination
            if (auto* item = dynamic_cast<CanvasItem*>(coin.get()))
                item->set_position({double(rng_.randi_range(-350, 300)), double(rng_.randi_range(-300, 300))});
            coins_->add_child_node(std::move(coin));
        }
    }
}

void MoneyBank::ready() {
    money_refs.clear();
    for (Node* group : children()) {
        Array denoms;
        for (Node* sprite : group->children()) {
            const std::string& name = sprite->name();
            int64_t d = 0;
            auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), d);
            // The whole name must be a number: "50" is listed, "50b" is not.
            if (ec == std::errc() && end == name.data() + name.size()) denoms.emplace_back(d);
        }
        money_refs[Key(group->name())] = Variant(denoms);
    }
}

Dictionary MoneyBank::count_denominations(int64_t amount, std::vector<int64_t> denoms) {
    return wallet::count_denominations(amount, denoms);
}

}  // namespace rudoz
