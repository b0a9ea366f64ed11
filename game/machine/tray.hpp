#pragma once
// A machine's tray: a container with the markers "Start", "End" and "Bottom".
// What drops into it appears at a random x between Start and End, at the
// height of Start, and falls to the height of Bottom. The vending machine drops
// foods this way, the coin merger its coins; what lies in a tray and how it is
// claimed is each machine's own business.
#include <functional>
#include <memory>

#include "engine/canvas_item.hpp"
#include "engine/rng.hpp"

namespace rudoz::machine {

inline constexpr double TRAY_FALL_SECONDS = 0.3;

// Adds `drop` to the tray and lets it fall; `landed` runs once it lies at the
// bottom (not at all when it was freed on the way). Answers the added node.
Node2D* drop_into_tray(Node& tray, std::unique_ptr<Node2D> drop, Rng& rng,
                       std::function<void(Node2D*)> landed = nullptr);

}  // namespace rudoz::machine
