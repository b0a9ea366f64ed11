#pragma once
// Small pieces the menus share: the caption label of a picture button, the
// game's singletons as a scene reaches them.
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

class Node;
class Globals;
class Save;

// The text of a picture button's caption (its child "Label").
void set_caption(Node* button, const std::string& text);
std::string caption_of(const Node* button);
void set_caption_color(Node* button, const std::string& hex);

Globals* globals_of(const Node& node);

}  // namespace rudoz
