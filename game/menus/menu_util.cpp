/*
 * Reads and changes a picture button's caption through one lookup that accepts a null button or a
 * missing label: the setters then do nothing and caption_of() returns an empty string.
 */
#include "game/menus/menu_util.hpp"

#include "engine/ui/label.hpp"

namespace rudoz {

namespace {
Label* caption_label(const Node* button) { return button ? button->get_node_as<Label>("Label") : nullptr; }
}  // namespace

void set_caption(Node* button, const std::string& text) {
    if (Label* l = caption_label(button)) l->set_text(text);
}

std::string caption_of(const Node* button) {
    const Label* l = caption_label(button);
    return l ? l->text() : std::string();
}

void set_caption_color(Node* button, const std::string& hex) {
    if (Label* l = caption_label(button)) l->set("font_color", Variant(hex));
}

}  // namespace rudoz
