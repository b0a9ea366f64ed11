#pragma once
// The upgrade popup `upgradepopup` of the day overlay. The game has no
// upgrades to offer yet, so it is the least the rest of the game expects: a
// panel opened by `show_panel()` that says so and closes again.
//
// Scene part of "game/daytransition"; nodes: Veil, Frame/Text, Frame/Close.
#include "engine/ui/control.hpp"

namespace rudoz {

class UpgradePopup : public Control {
    RUDOZ_NODE(UpgradePopup, Control)
public:
    static void bind_type(TypeBuilder<UpgradePopup>& t);
    using Control::Control;

    void show_panel();
    void hide_panel();
    bool showing() const { return visible(); }

    void _on_Close_pressed() { hide_panel(); }

protected:
    void ready() override;
};

}  // namespace rudoz
