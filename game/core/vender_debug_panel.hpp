#pragma once
// The vending rules' small debug panel, a hidden child of `Vender`: type an
// amount and Confirm shows the food it buys; Refresh draws the coin-amount list
// for the current day again and lists it, one "code: amount" line per entry.
#include <string>

#include "engine/ui/control.hpp"

namespace rudoz {

class Vender;
class LineEdit;
class Label;
class TextEdit;

class VenderDebugPanel : public Control {
    RUDOZ_NODE(VenderDebugPanel, Control)
public:
    static void bind_type(TypeBuilder<VenderDebugPanel>& t);
    // Adds the panel (hidden) under the tree's Vender.
    static VenderDebugPanel* install(Vender& vender);

    void _on_confirm();
    void _on_refresh();
    // The text box's lines for the current coin-amount list.
    std::string list_text() const;

    LineEdit* line_edit() const { return line_edit_; }
    Label* label() const { return label_; }
    TextEdit* text_box() const { return text_box_; }

protected:
    void ready() override;

private:
    Vender* vender() const;
    LineEdit* line_edit_ = nullptr;
    Label* label_ = nullptr;
    TextEdit* text_box_ = nullptr;
};

}  // namespace rudoz
