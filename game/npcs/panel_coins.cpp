#include "game/npcs/panel_coins.hpp"

#include <memory>

#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "game/widgets/coin.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"

namespace rudoz {

Coin* drop_coin(Node2D& panel, Node2D& area, int64_t denomination, const CoinFall& fall) {
    Model* m = Model::of(panel);
    SceneTree* tree = panel.tree();
    if (!m || !tree) return nullptr;
    std::unique_ptr<Coin> made = make_coin(*tree, denomination);
    if (!made) return nullptr;
    Rng& rng = m->globals().rng;
    Coin* coin = area.add_child(std::move(made));
    coin->set_position({rng.randf_range(-fall.spread, fall.spread), 0});
    // The height is drawn on the screen as it is with the panel out, which it
    // may not be yet: the coins are laid out while it is still coming.
    const auto* host = dynamic_cast<const Node2D*>(panel.parent());
    const double out_origin = (host ? host->global_position().y : 0.0) + area.position().y;
    const double local_y = rng.randf_range(fall.top, fall.bottom) - out_origin;
    if (auto tw = coin->create_tween()) tw->tween_property(coin, "position:y", Variant(local_y), fall.seconds);
    return coin;
}

void take_coins(Node2D& area, std::string_view prop, const Variant& to, double seconds) {
    for (Node* child : area.children()) {
        auto* coin = dynamic_cast<Coin*>(child);
        if (!coin || coin->is_queued_for_deletion()) continue;
        auto tw = coin->create_tween();
        if (!tw) {
            coin->queue_free();
            continue;
        }
        tw->tween_property(coin, prop, to, seconds);
        tw->tween_callback([coin] { coin->queue_free(); });
    }
}

}  // namespace rudoz
