/*
 * Finds a widget's play scene by climbing its parents, turns asset file names into picture paths,
 * and starts refresh timers.
 */
#include "game/hud/host_scene.hpp"

#include "engine/node.hpp"
#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"

namespace rudoz {

Node* host_scene(const Node& node) {
    SceneTree* tree = node.tree();
    if (!tree) return nullptr;
    const Node* root = tree->root();
    const Node* n = &node;
    while (n->parent() && n->parent() != root) n = n->parent();
    return const_cast<Node*>(n);
}

std::string host_scene_name(const Node& node) {
    const Node* host = host_scene(node);
    return host ? host->name() : std::string();
}

std::string picture_path(std::string_view asset_file) {
    std::string_view p = asset_file;
    // Prefix and extension are stripped independently: "icon.svg" becomes "icon", and a name with
    // neither is returned unchanged.
    if (p.starts_with("assets/")) p.remove_prefix(7);
    if (p.ends_with(".png") || p.ends_with(".svg")) p.remove_suffix(4);
    return std::string(p);
}

// Each call adds another timer, so a widget should call this once.
Timer* start_ui_timer(Node& widget, double wait_time, std::function<void()> update) {
    auto* timer = widget.make_child<Timer>("ui_timer");
    timer->set_one_shot(false);
    timer->timeout.connect(&widget, std::move(update));
    timer->start(wait_time);
    return timer;
}

}  // namespace rudoz
