/*
 * Wires the link bar and the platforms popup: each button found in the scene gets a handler
 * carrying its link key, and a press looks that key up in the matching maker_links table and
 * passes the address to open_maker_link with "menu" or "popup" as source. The popup also keeps a
 * showing flag, which its animation handler reads to tell a finished opening from a finished
 * closing.
 */
#include "game/menus/link_bar.hpp"

#include "engine/animation_player.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/menus/maker_links.hpp"
#include "game/menus/menu_util.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "text/translate.hpp"

namespace rudoz {

void ExternalLinks::ready() {
    for (const MakerLink& link : maker_links::LINK_BAR) {
        auto* b = get_node_as<BaseButton>(link.key);
        if (!b) continue;
        if (auto* tb = dynamic_cast<TextureButton*>(b)) tb->set_click_mask(true);
        // The handler outlives the loop, so it captures its own string copy of the key.
        const std::string key = link.key;
        b->pressed.connect(this, [this, key] { link_pressed(key); });
    }
}

void ExternalLinks::link_pressed(const std::string& key) {
    for (const MakerLink& link : maker_links::LINK_BAR)
        if (key == link.key) open_maker_link(*this, key, "menu", link.url);
}

void PlatformsPopup::bind_type(TypeBuilder<PlatformsPopup>& t) {
    t.handler("_on_Close_pressed", &PlatformsPopup::_on_Close_pressed);
}

void PlatformsPopup::ready() {
    for (const MakerLink& link : maker_links::POPUP) {
        auto* b = get_node_as<BaseButton>(std::string("Frame/") + link.key);
        if (!b) continue;
        const std::string key = link.key;
        b->pressed.connect(this, [this, key] { link_pressed(key); });
    }
    if (Globals* g = globals_of(*this)) {
        // A missing or non-text entry leaves the label as the scene has it.
        const Variant* prompt = g->model().content().prompt_trans.find("15");
        if (auto* text = get_node_as<RichTextLabel>("Frame/Text"); text && prompt && prompt->is_string())
            text->set_text(prompt->str());
    }
    if (auto* anim = get_node_as<AnimationPlayer>("Anim"))
        anim->animation_finished.connect(this, [this](const std::string&) {
            // Opening and closing use one animation, so its end alone does not say which has
            // finished; showing does.
            if (!showing) set_visible(false);
        });
    set_visible(false);
}

void PlatformsPopup::show_popup(bool show) {
    auto* anim = get_node_as<AnimationPlayer>("Anim");
    // Needed for closing too: the node must stay visible while "show" plays backwards, and the
    // finish handler hides it afterwards. Without an Anim node, visibility follows show directly.
    set_visible(true);
    showing = show;
    if (!anim) {
        set_visible(show);
    } else if (show) {
        anim->play("show");
    } else {
        anim->play_backwards("show");
    }
    if (Globals* g = globals_of(*this)) Translate::translate_nodes(g->language, *this);
}

void PlatformsPopup::link_pressed(const std::string& key) {
    for (const MakerLink& link : maker_links::POPUP)
        if (key == link.key) open_maker_link(*this, key, "popup", link.url);
}

}  // namespace rudoz
