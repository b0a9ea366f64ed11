#include "game/shell/keyboard.hpp"

#include "engine/input_event.hpp"
#include "engine/render/utf8.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_fields.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
void collect_buttons(Node* n, std::vector<BaseButton*>& out) {
    for (Node* c : n->children()) {
        if (auto* b = c->as<BaseButton>()) out.push_back(b);
        collect_buttons(c, out);
    }
}
}  // namespace

void Keyboard::bind_type(TypeBuilder<Keyboard>& t) {
    t.signal("enter", &Keyboard::enter)
        .handler("_on_close_pressed", &Keyboard::_on_close_pressed)
        .handler("_on_enter_pressed", &Keyboard::_on_enter_pressed)
        .method("show_keyboard", [](Keyboard& k, const Array& a) { k.show_keyboard(a.empty() || a[0].as_bool()); });
}

void Keyboard::ready() {
    panel_ = get_node_as<Control>("Panel");
    filter_ = get_node_as<Control>("Filter");
    line_edit_ = get_node_as<LineEdit>("Panel/LineEdit");
    if (!panel_) return;
    std::vector<BaseButton*> buttons;
    collect_buttons(panel_, buttons);
    for (BaseButton* b : buttons) {
        if (b->name() == "Close") continue;
        // Keys turn about their centre when they animate; buttons never take focus.
        b->set_pivot(b->size() * 0.5);
        b->add_to_group(GROUP);
        const std::string name = b->name();
        b->pressed.connect(this, [this, name] { key_pressed(name); });
    }
    // Keys type by their names, so their captions (DEL, SPACE, ENTER) can read the player's language.
    Translate::translate_nodes(language_of(*this), *this);
}

std::string Keyboard::text() const { return line_edit_ ? line_edit_->text() : std::string(); }

void Keyboard::set_text(const std::string& t) {
    if (line_edit_) line_edit_->set_text(t);
}

void Keyboard::key_pressed(const std::string& name) {
    if (!keyboard_showing || !tree()) return;
    for (Node* n : tree()->nodes_in_group(GROUP)) {
        if (n->name() != name || !is_ancestor_of(n)) continue;
        std::string t = text();
        if (name == "Space") {
            t += " ";
        } else if (name == "Backspace") {
            std::u32string u = utf8_to_u32(t);
            if (!u.empty()) u.pop_back();
            t = u32_to_utf8(u);
        } else if (name == "dash") {
            t += "~";
        } else if (name != "Enter") {
            // Enter submits; it does not type its own name into the word.
            t += name;
        }
        set_text(t);
    }
    if (name == "Enter") _on_enter_pressed();
}

void Keyboard::_on_enter_pressed() {
    if (!keyboard_showing || !enter_enabled) return;
    const std::string word = text();
    if (!word.empty()) {
        NodeRef<Node> self(this);
        enter.emit(word);
        if (!self) return;
        set_text("");
    }
    show_keyboard(false);
    enter_enabled = false;
}

void Keyboard::_on_close_pressed() {
    if (keyboard_showing) show_keyboard(false);
}

void Keyboard::show_keyboard(bool show) {
    keyboard_showing = show;
    if (!panel_) return;
    if (slide_) slide_->kill();
    slide_ = create_tween();
    slide_->tween_property(panel_, "position:y", show ? SHOWN_Y : HIDDEN_Y, SLIDE_SECONDS)
        .trans(Trans::Spring)
        .ease(Ease::Out);
    slide_->tween_callback([this, show] {
        // The filter follows the slide's end state, so an interrupted slide
        // cannot leave it dimming a hidden keyboard.
        if (filter_) filter_->set_visible(show);
        if (show) enter_enabled = true;
    });
}

void Keyboard::input(InputEvent& event) {
    if (event.kind != InputEvent::Kind::Key || !event.pressed || event.echo || !keyboard_showing) return;
    // The platform calls the main Enter key "Return".
    key_pressed(event.key == "Return" || event.key == "Keypad Enter" ? "Enter" : event.key);
}

}  // namespace rudoz
