#pragma once
// Small pieces the menus share: the caption label of a picture button.
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

class Node;

// The text of a picture button's caption (its child "Label").
void set_caption(Node* button, const std::string& text);
std::string caption_of(const Node* button);
void set_caption_color(Node* button, const std::string& hex);

}  // namespace rudoz
