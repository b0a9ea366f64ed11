/*
 * Item records become nodes that fall into the tray under the machine's scene root, and the
 * landing callback enters a node in a queue at most once. Claims take from the front of that queue
 * after dead entries are pruned, so the order of landing is the order of claiming. Saved data is
 * handled apart from the nodes: a claimed record moves from the machine's list to the inventory.
 */
#include "game/machine/item_tray.hpp"

#include <algorithm>

#include "engine/animation_player.hpp"
#include "engine/canvas_item.hpp"
#include "engine/scene_tree.hpp"
#include "game/machine/tray.hpp"
#include "game/widgets/snack_item.hpp"
#include "engine/rng.hpp"
#include "model/utilities.hpp"

namespace rudoz {

Node* ItemTray::node() const { return host_->get_node(path_); }

SnackItem* ItemTray::drop(const Variant& record, Rng& rng) {
    Node* tray = node();
    SceneTree* tree = host_->tree();
    if (!tray || !tree) return nullptr;
    std::unique_ptr<SnackItem> made = make_item_node(*tree, record);
    if (!made) return nullptr;
    made->set_scale({ITEM_SCALE, ITEM_SCALE});
    Node2D* item = machine::drop_into_tray(*tray, std::move(made), rng, [this](Node2D* n) {
        auto* landed = static_cast<SnackItem*>(n);
        if (std::none_of(queue_.begin(), queue_.end(), [&](const auto& r) { return r.get() == landed; }))
            queue_.emplace_back(landed);
        if (auto* anim = landed->get_node_as<AnimationPlayer>("AnimDeck"); anim && anim->has_animation("shake"))
            anim->play("shake");
        if (on_landed) on_landed(landed);
    });
    if (!item) return nullptr;
    item->set_rotation_degrees(rng.randf_range(-TILT_DEGREES, TILT_DEGREES));
    return static_cast<SnackItem*>(item);
}

void ItemTray::prune() {
    // A node already marked for deletion counts as gone, though its reference still resolves until
    // it is freed.
    std::erase_if(queue_, [](const NodeRef<SnackItem>& r) { return !r.get() || r.get()->is_queued_for_deletion(); });
}

SnackItem* ItemTray::take_oldest() {
    prune();
    if (queue_.empty()) return nullptr;
    SnackItem* item = queue_.front().get();
    queue_.erase(queue_.begin());
    return item;
}

size_t ItemTray::landed() {
    prune();
    return queue_.size();
}

void claim_record(Variant& game_data, Variant& saved, const Variant& record) {
    // `saved` can itself be an entry of `game_data`, as in the vending machine's call, so it is
    // used up before edit() below can add a key.
    erase_first(saved, record);
    Variant& inventory = game_data.edit("inventory");
    if (!inventory.is_array()) inventory = Variant(Array{});
    inventory.edit_arr().push_back(record);
    const std::string code = item_code_of(record);
    Variant& seen = game_data.edit("save_items");
    if (!seen.is_array()) seen = Variant(Array{});
    if (!code.empty() && std::find(seen.arr().begin(), seen.arr().end(), Variant(code)) == seen.arr().end())
        seen.edit_arr().emplace_back(code);
}

}  // namespace rudoz
