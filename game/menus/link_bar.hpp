#pragma once
// The link bar `external_links` (eight picture buttons named by their key) and
// the platforms popup `popup` (link buttons named by their key, a text and a
// close button). A press reports the click and opens the maker's page.
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class ExternalLinks : public Control {
    RUDOZ_NODE(ExternalLinks, Control)
public:
    using Control::Control;
    void link_pressed(const std::string& key);

protected:
    void ready() override;
};

class PlatformsPopup : public Control {
    RUDOZ_NODE(PlatformsPopup, Control)
public:
    static void bind_type(TypeBuilder<PlatformsPopup>& t);
    using Control::Control;

    bool showing = false;
    void show_popup(bool show);
    void link_pressed(const std::string& key);
    void _on_Close_pressed() { show_popup(false); }

protected:
    void ready() override;
};

}  // namespace rudoz
