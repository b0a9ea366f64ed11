/*
 * Gives a developer a direct hand on the Vender that is the panel's parent. install() creates the
 * panel under that Vender, ready() builds the controls in code, and the two buttons lead to
 * _on_confirm() and _on_refresh(). Both look the parent up anew and do nothing if it is not a
 * Vender. The list shown is read from the Vender's own dynamiclist, so the panel keeps no copy
 * besides the text on screen.
 */
#include "game/core/vender_debug_panel.hpp"

#include <cctype>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_fields.hpp"
#include "model/item_catalogue.hpp"
#include "model/vender.hpp"

namespace rudoz {

namespace {
// The whole number a typed text reads as: its digits (and a leading minus), 0 without any.
int64_t typed_number(const std::string& text) {
    int64_t n = 0;
    bool negative = false, any = false;
    for (char c : text) {
        // A minus counts only before the first digit: "-5" gives -5, but "1-5" gives 15.
        if (c == '-' && !any) negative = true;
        // The cast is needed because isdigit is undefined for negative char values, which bytes
        // outside ASCII can have.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            any = true;
            // Digits are dropped once n has reached 1'000'000'000'000. The largest n that still
            // grows ends below ten times that, so the sum cannot overflow 64 bits.
            if (n < 1'000'000'000'000) n = n * 10 + (c - '0');
        }
    }
    return negative ? -n : n;
}
}  // namespace

void VenderDebugPanel::bind_type(TypeBuilder<VenderDebugPanel>& t) {
    t.handler("_on_confirm", &VenderDebugPanel::_on_confirm);
    t.handler("_on_refresh", &VenderDebugPanel::_on_refresh);
}

VenderDebugPanel* VenderDebugPanel::install(Vender& vender) {
    auto* panel = vender.make_child<VenderDebugPanel>("DebugPanel");
    panel->hide();  // a developer's tool: shown only when a developer turns it on
    return panel;
}

Vender* VenderDebugPanel::vender() const { return dynamic_cast<Vender*>(parent()); }

void VenderDebugPanel::ready() {
    set_position(Vector2{900, 20});
    set_size(Vector2{360, 420});
    line_edit_ = make_child<LineEdit>("LineEdit");
    line_edit_->set_size(Vector2{200, 40});
    label_ = make_child<Label>("Label");
    label_->set_position(Vector2{210, 0});
    label_->set_text("");
    auto* confirm = make_child<Button>("Confirm");
    confirm->set_text("Confirm");
    confirm->set_position(Vector2{0, 50});
    auto* refresh = make_child<Button>("Refresh");
    refresh->set_text("Refresh");
    refresh->set_position(Vector2{180, 50});
    text_box_ = make_child<TextEdit>("TextEdit");
    text_box_->set_position(Vector2{0, 110});
    text_box_->set_size(Vector2{360, 300});
    confirm->pressed.connect(this, [this] { _on_confirm(); });
    refresh->pressed.connect(this, [this] { _on_refresh(); });
    // Shows the list as it stands; nothing is drawn anew until Refresh is pressed.
    text_box_->set_text(list_text());
}

// One line per entry in the list's own order, with the item id turned into its code. Without a
// Vender the text is empty.
std::string VenderDebugPanel::list_text() const {
    std::string out;
    if (Vender* v = vender())
        for (const auto& [amount, id] : v->dynamiclist.entries())
            out += std::string(item_code(id)) + ": " + std::to_string(amount) + "\n";
    return out;
}

void VenderDebugPanel::_on_confirm() {
    Vender* v = vender();
    if (!v || !label_ || !line_edit_) return;
    const int64_t amount = typed_number(line_edit_->text());
    // The machine never takes nothing; neither does its panel.
    label_->set_text(amount > 0 ? v->get_item(amount) : std::string());
}

void VenderDebugPanel::_on_refresh() {
    Vender* v = vender();
    if (!v || !text_box_) return;
    text_box_->set_text("");
    // Must come before list_text(), which reads the list this call renews.
    v->create_dynamiclist();
    text_box_->set_text(list_text());
}

}  // namespace rudoz
