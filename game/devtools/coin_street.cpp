/*
 * Drops coins, sends walkers across and moves a held cup with the mouse. A timer tick picks a
 * denomination and a drop point, and create_coin gives the coin a hit area and a falling tween.
 * The cup meets that area, looks up to the coin that owns it, notes the amount and removes the
 * coin. Coins and walkers that finish their tween remove themselves.
 */
#include "game/devtools/coin_street.hpp"

#include "engine/area2d.hpp"
#include "engine/input/input_state.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/widgets/coin.hpp"

namespace rudoz {

// --- The cup -----------------------------------------------------------------------

void NewCup::bind_type(TypeBuilder<NewCup>& t) {
    t.handler("_on_button_button_down", &NewCup::_on_button_button_down)
        .handler("_on_button_button_up", &NewCup::_on_button_button_up);
}

void NewCup::ready() {
    if (auto* area = get_node_as<Area2D>("Area"))
        area->area_entered.connect(this, [this](Area2D* other) { _on_area_entered(other); });
}

void NewCup::_on_area_entered(Area2D* area) {
    // Only coins are caught; a passer-by walking through is nothing to the cup.
    auto* coin = area ? dynamic_cast<Coin*>(area->parent()) : nullptr;
    // A coin already queued for deletion may still touch another cup; without this check it would
    // be counted twice.
    if (!coin || coin->is_queued_for_deletion()) return;
    caught.push_back(coin->amount);
    log_info(std::to_string(coin->amount));
    coin->queue_free();
}

// --- The street -------------------------------------------------------------------------

void CoinStreet::bind_type(TypeBuilder<CoinStreet>& t) {
    t.handler("_on_newcup_pressed", &CoinStreet::_on_newcup_pressed)
        .handler("_on_newcup_released", &CoinStreet::_on_newcup_released)
        .handler("_on_timer_timeout", &CoinStreet::_on_timer_timeout);
}

const std::vector<int64_t>& CoinStreet::coinlist() {
    static const std::vector<int64_t> list = {1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 50000};
    return list;
}

// Only the direct children present at this moment are connected. The generator is seeded first
// because create_walker draws from it.
void CoinStreet::ready() {
    rng_.randomize();
    // Every cup of the street answers to it.
    for (Node* c : children())
        if (auto* cup = dynamic_cast<NewCup*>(c)) {
            cup->pressed.connect(this, [this](NewCup* p) { _on_newcup_pressed(p); });
            cup->released.connect(this, [this](NewCup* r) { _on_newcup_released(r); });
        }
    create_walker();
    create_walker();
}

void CoinStreet::process(double) {
    if (!active_cup) return;
    // The cup hangs a little under the pointer: a mouse at (200, 400) puts it at (200, 430).
    active_cup->set_position(rudoz::input().mouse_position() + Vector2{0, BELOW_POINTER});
}

// The returned pointer is borrowed: the drop point owns the coin, which goes away when it is
// caught or its fall ends. Null means there was no tree, no drop point or no coin to be made.
Coin* CoinStreet::create_coin(int64_t denomination, Node* drop_point, double duration, double fall) {
    SceneTree* t = tree();
    if (!t || !drop_point) return nullptr;
    std::unique_ptr<Coin> made = make_coin(*t, denomination);
    if (!made) return nullptr;
    made->amount = denomination;
    // What a cup notices: the coin's own small square.
    auto* hit = made->make_child<Area2D>("Hitbox");
    hit->set_size(Vector2{40, 40});
    // Half the size, negated, centres the square on the coin's origin: it spans -20 to 20 on both
    // axes.
    hit->set_offset(Vector2{-20, -20});
    auto* coin = static_cast<Coin*>(drop_point->add_child_node(std::move(made)));
    coin->set_position(Vector2{0, 0});
    auto tw = coin->create_tween();
    // The tween's target is a y position, not a distance; the two agree because the coin starts at
    // y 0.
    tw->tween_property(coin, "position:y", Variant(fall), duration);
    // A cup may remove the coin before the tween ends, so the callback holds a reference it can
    // test instead of a bare pointer.
    NodeRef<Coin> ref(coin);
    tw->tween_callback([ref] { if (ref) ref->queue_free(); });
    return coin;
}

void CoinStreet::_on_timer_timeout() {
    Node* points = get_node("BG/coins");
    if (!points || points->child_count() == 0) return;
    const int64_t d = coinlist()[size_t(rng_.below(coinlist().size()))];
    create_coin(d, points->child(size_t(rng_.below(points->child_count()))));
}

void CoinStreet::create_walker() {
    Node* templates = get_node("walkers");
    if (!templates || templates->child_count() == 0) return;
    const Node* pick = templates->child(size_t(rng_.below(templates->child_count())));
    const bool second = rng_.below(2) == 1;
    Node* lane = get_node(second ? "BG/Walkers2" : "BG/Walkers");
    auto* left = get_node_as<Node2D>(second ? "WalkerLeft2" : "WalkerLeft");
    auto* right = get_node_as<Node2D>(second ? "WalkerRight2" : "WalkerRight");
    if (!lane || !left || !right) return;
    std::unique_ptr<Node> copy = pick->duplicate();
    // The bare pointer is taken before the copy is moved into the lane and stays good after it,
    // since the lane then owns the same node. A template that is not a Node2D is dropped here with
    // its copy.
    auto* walker = dynamic_cast<Node2D*>(copy.get());
    if (!walker) return;
    lane->add_child_node(std::move(copy));
    walker->set_visible(true);
    const bool left_to_right = rng_.below(2) == 0;
    walker->set_position(left_to_right ? left->position() : right->position());
    if (!left_to_right) walker->set_scale(Vector2{1, 1});
    auto tw = walker->create_tween();
    tw->tween_property(walker, "position", to_variant(left_to_right ? right->position() : left->position()), WALK_SECONDS);
    NodeRef<Node2D> ref(walker);
    tw->tween_callback([ref] { if (ref) ref->queue_free(); });
}

}  // namespace rudoz
