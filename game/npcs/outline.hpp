#pragma once
// The hover outline of a figure: every picture of `figure` (itself and the
// pictures below it, as an animated body holds them) gets a rim of `width`
// logical pixels, 0 for none. The rims are children named "outline", made the
// first time a picture is outlined.
namespace rudoz {

class Node;

// The rim's width while the pointer is on a figure or its button.
inline constexpr double HOVER_OUTLINE = 3.0;

void set_outline(Node* figure, double width);

}  // namespace rudoz
