/*
 * Exposes a choice button's outcome and response as scene properties and gives it fixed pictures
 * and a fixed size.
 */
#include "game/dialogue/dialogue_choice.hpp"

namespace rudoz {

void DialogueChoice::bind_type(TypeBuilder<DialogueChoice>& t) {
    t.property(
         "outcome", PropType::String, [](const DialogueChoice& c) { return Variant(c.outcome); },
         [](DialogueChoice& c, const Variant& v) {
             // Only text is accepted; returning false leaves the old outcome in place.
             if (!v.is_string()) return false;
             c.outcome = v.str();
             return true;
         })
        .property(
            "response", PropType::Variant, [](const DialogueChoice& c) { return c.response; },
            [](DialogueChoice& c, const Variant& v) {
                // Any value is taken as it is, null included.
                c.response = v;
                return true;
            });
}

DialogueChoice::DialogueChoice() {
    set_texture_normal("ui/dialogue_choice_normal");
    set_texture_hover("ui/dialogue_choice_hover");
    set_texture_pressed("ui/dialogue_choice_pressed");
    set_size({520, 60});
}

}  // namespace rudoz
