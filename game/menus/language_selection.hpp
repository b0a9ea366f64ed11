#pragma once
// The language selection screen `locals/language_selection`: a drop-down of
// English, Russian and Chinese. A pick is asked once more in the confirm box;
// on confirmation the language is set, recorded in the "Language" file, the
// texts are installed again and the run goes on from the boot scene.
//
// Nodes: Background, Title, Languages (an OptionButton), action_box.
#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class LanguageSelection : public Node2D {
    RUDOZ_NODE(LanguageSelection, Node2D)
public:
    static void bind_type(TypeBuilder<LanguageSelection>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "locals/language_selection";
    static constexpr const char* BOOT_SCENE = "intro_scene";
    // Language code -> the confirmation prompt in that language; the order
    // maps the list's item index to a code.
    static const Dictionary& language_opt_ref();

    int64_t cur_idx = 0;

    void _on_item_selected(int index);
    void _on_action_box_done(const Variant& code, bool confirmed);

protected:
    void ready() override;
};

}  // namespace rudoz
