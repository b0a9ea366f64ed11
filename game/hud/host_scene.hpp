#pragma once
// Small pieces that the HUD's widgets share: the play scene a widget sits in
// (the top node of its branch under the tree's root, whose name is the place
// key), the picture path of a rules table's asset file, and the timer that
// refreshes a widget.
#include <functional>
#include <string>
#include <string_view>

namespace rudoz {

class Node;
class Timer;

// The scene root above `node`: its highest ancestor below the tree's root (the
// node itself when it is that root); nullptr outside a tree.
Node* host_scene(const Node& node);
// That root's name ("mainscene", "busy", ...); empty outside a tree.
std::string host_scene_name(const Node& node);

// "assets/ui/new_ui/disruption/dark_icon.png" -> "ui/new_ui/disruption/dark_icon":
// the rules tables name files, the picture library takes extension-less paths
// under assets/ (so an SVG stands in for a PNG of the same name).
std::string picture_path(std::string_view asset_file);

// A repeating child timer "ui_timer" of `widget`, started, calling `update`
// every `wait_time` seconds while the widget lives.
Timer* start_ui_timer(Node& widget, double wait_time, std::function<void()> update);

}  // namespace rudoz
