#include "game/play/upgrade_popup.hpp"

#include "engine/ui/button.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void UpgradePopup::bind_type(TypeBuilder<UpgradePopup>& t) {
    t.handler("_on_Close_pressed", &UpgradePopup::_on_Close_pressed);
    t.method("show_panel", &UpgradePopup::show_panel);
}

void UpgradePopup::ready() {
    set_process_mode(ProcessMode::Always);
    set_visible(false);
    // The popup lives inside the overlay's scene, whose file connects to the
    // overlay; its own button is wired here.
    if (auto* close = get_node_as<BaseButton>("Frame/Close"))
        close->pressed.connect(this, [this] { hide_panel(); });
}

void UpgradePopup::show_panel() {
    Translate::translate_nodes(language_of(*this), *this);
    set_visible(true);
}

void UpgradePopup::hide_panel() { set_visible(false); }

}  // namespace rudoz
