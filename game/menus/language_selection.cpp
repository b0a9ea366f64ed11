/*
 * Lets the player pick a language and applies it after a confirmation. Choosing an item only
 * records its index and opens the action box; the box's `done` signal then brings the answer, and
 * a yes sets, saves and loads the language before the boot scene starts.
 */
#include "game/menus/language_selection.hpp"

#include "engine/log.hpp"
#include "engine/ui/option_button.hpp"
#include "game/menus/menu_util.hpp"
#include "game/widgets/action_box.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "text/translate.hpp"

namespace rudoz {

void LanguageSelection::bind_type(TypeBuilder<LanguageSelection>& t) { (void)t; }

const Dictionary& LanguageSelection::language_opt_ref() {
    // The chosen item's index is used on this dictionary's keys, so the "Languages" list must hold
    // its items in the same order as `keys()` returns them.
    static const Dictionary ref = {
        {"eng", "Use this language?\nYou can change the language later in Settings."},
        {"rus", "Использовать этот язык?\nВы сможете изменить язык позже в настройках."},
        {"chi", "要用这个语言吗？\n之后也可以在设置里改。"},
    };
    return ref;
}

void LanguageSelection::ready() {
    if (auto* list = get_node_as<OptionButton>("Languages")) {
        list->set_text("SELECT");
        list->item_selected.connect(this, [this](int i) { _on_item_selected(i); });
    }
    if (auto* box = get_node_as<ActionBox>("action_box"))
        box->done.connect(this, [this](Variant code, bool answer) { _on_action_box_done(code, answer); });
}

void LanguageSelection::_on_item_selected(int index) {
    cur_idx = index;
    Globals* g = globals_of(*this);
    auto* box = get_node_as<ActionBox>("action_box");
    if (!g || !box) return;
    // The question is put in the language now in use, not the one just picked, and falls back to
    // English when that language has no entry.
    const Variant& prompt = language_opt_ref().get(Key(g->language), language_opt_ref().get(Key("eng"), Variant()));
    box->show_action("select", prompt.str(), false, "Confirm", "Back");
}

void LanguageSelection::_on_action_box_done(const Variant& code, bool confirmed) {
    // "select" is the code given to `show_action`; other codes and a refusal change nothing.
    if (!code.is_string() || code.str() != "select" || !confirmed) return;
    Globals* g = globals_of(*this);
    if (!g) return;
    const std::vector<Key> codes = language_opt_ref().keys();
    if (cur_idx < 0 || cur_idx >= int64_t(codes.size())) {
        log_error("language screen: no language at item " + std::to_string(cur_idx));
        return;
    }
    // The language is set first, so that the save and both translation calls below work with the
    // new one.
    g->language = codes[size_t(cur_idx)].to_string();
    if (Save* save = Save::of(*this)) save->_game_save(LANGUAGE_FILE, Dictionary{{"language", g->language}});
    Translate::init_refs(g->model());
    Translate::init_progression(g->model());
    g->change_scene(BOOT_SCENE);
}

}  // namespace rudoz
