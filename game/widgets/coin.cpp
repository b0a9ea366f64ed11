/*
 * Builds coins from scenes chosen by denomination and reads their worth back from them. The amount
 * is not stored in a field: make_coin writes it into the button's node name and value parses it
 * from there, so renaming that button changes what the coin is worth. Amounts outside the wallet's
 * denominations, or without a scene, are logged and yield null.
 */
#include "game/widgets/coin.hpp"

#include <algorithm>
#include <charconv>

#include "engine/animation_player.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "model/wallet.hpp"

namespace rudoz {

void Coin::bind_type(TypeBuilder<Coin>& t) {
    t.method("activate", &Coin::activate).method("idle", &Coin::idle).method("duplicate_shader", &Coin::duplicate_shader);
}

void Coin::ready() { idle(); }

void Coin::activate() {
    if (auto* anim = get_node_as<AnimationPlayer>("Anim")) anim->play("flip_h");
}

void Coin::idle() {
    if (auto* anim = get_node_as<AnimationPlayer>("Anim")) anim->play("idle");
}

void Coin::duplicate_shader() { material = SHADER; }

// Found by position as the third child, since its name carries the amount; the order of children
// in a coin scene therefore matters.
BaseButton* Coin::button() const {
    const auto kids = children();
    return kids.size() > 2 ? dynamic_cast<BaseButton*>(kids[2]) : nullptr;
}

int64_t Coin::value() const {
    const BaseButton* b = button();
    if (!b) return 0;
    const std::string& name = b->name();
    int64_t v = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    // The whole name must be a positive number: "500" gives 500, while "500a", "-5" and an
    // overflowing number give 0.
    return (ec == std::errc() && end == name.data() + name.size() && v > 0) ? v : 0;
}

Rect2 Coin::hit_rect() const {
    const auto* area = get_node_as<Control>("Control");
    return area ? canvas_rect(*area) : Rect2{};
}

// Maps two opposite corners to canvas space. A negative scale swaps them, so min and abs restore
// order: corners (50, 0) and (40, 20) give position (40, 0) and size (10, 20).
Rect2 canvas_rect(const Control& c) {
    const Transform2D t = c.global_transform();
    const Vector2 a = t.apply({0, 0});
    const Vector2 b = t.apply(c.size());
    return Rect2{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

namespace {

bool is_denomination(int64_t d) {
    const auto& all = wallet::denominations();
    return std::find(all.begin(), all.end(), d) != all.end();
}

void report_invalid(int64_t d) { log_error(std::to_string(d) + " is not a valid amount"); }

}  // namespace

std::string coin_scene(int64_t d) { return "game/yens/" + std::to_string(d); }
std::string display_coin_scene(int64_t d) { return "game/yens2/" + std::to_string(d); }
std::string coin_picture(int64_t d) { return "ui/coin_merger/coins/" + std::to_string(d) + "_yen"; }

std::unique_ptr<Coin> make_coin(SceneTree& tree, int64_t d) {
    if (!is_denomination(d) || !tree.scenes().exists(coin_scene(d))) {
        report_invalid(d);
        return nullptr;
    }
    std::unique_ptr<Node> node = tree.scenes().instance(coin_scene(d));
    auto* coin = dynamic_cast<Coin*>(node.get());
    if (!coin || !coin->button()) {
        report_invalid(d);
        return nullptr;
    }
    // Ownership passes over only after the checks, so on the early returns above the unique_ptr
    // still frees the node.
    node.release();
    coin->button()->set_name(std::to_string(d));
    return std::unique_ptr<Coin>(coin);
}

// Unlike make_coin it accepts whatever node the scene holds and sets no name, so the result is for
// show and carries no value.
std::unique_ptr<Node> make_display_coin(SceneTree& tree, int64_t d) {
    std::unique_ptr<Node> node;
    if (is_denomination(d) && tree.scenes().exists(display_coin_scene(d)))
        node = tree.scenes().instance(display_coin_scene(d));
    if (!node) report_invalid(d);
    return node;
}

}  // namespace rudoz
