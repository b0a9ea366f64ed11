/*
 * Shows one text and then removes itself: ready fills the text node and starts the animation,
 * whose end reaches the handler that queues the node for freeing.
 */
#include "game/shell/notif.hpp"

#include "engine/animation_player.hpp"
#include "engine/ui/label.hpp"

namespace rudoz {

void Notif::bind_type(TypeBuilder<Notif>& t) {
    // A value that is no string is refused with false and leaves the label as it was.
    t.property(
         "label", PropType::String, [](const Notif& n) { return Variant(n.label); },
         [](Notif& n, const Variant& v) { return v.is_string() && (n.label = v.str(), true); })
        .handler("_on_anim_animation_finished", &Notif::_on_anim_animation_finished);
}

void Notif::ready() {
    // Copied once, so a later change to the label does not reach the text node.
    if (auto* text = get_node_as<RichTextLabel>("Frame/Text")) text->set_text(label);
    auto* anim = get_node_as<AnimationPlayer>("Anim");
    if (anim && anim->has_animation("show"))
        anim->play("show");
    else
        queue_free();  // nothing to show it with: it goes at once rather than staying forever
}

void Notif::_on_anim_animation_finished(const std::string&) { queue_free(); }

}  // namespace rudoz
