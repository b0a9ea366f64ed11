// Installing the current language's texts into the rules singletons.
#include "engine/log.hpp"
#include "model/content.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {
Dictionary dict_copy(const TextTables& t, std::string_view table) {
    const Variant& v = t.table(table);
    if (!v.is_dict()) {
        log_error("Text table '" + std::string(table) + "' is missing in '" + t.code() + "'");
        return {};
    }
    return v.dict();
}

// The language's table when it has one, else English's, so a partly translated
// language never leaves the game without its texts.
const TextTables& source_of(std::string_view language, std::string_view table) {
    const TextTables& own = Translate::get_language_ref(language);
    return own.has(table) ? own : Translate::english();
}
}  // namespace

void Translate::init_refs(Model& model) {
    const std::string& lang = model.globals().language;
    model.content().arr_view = dict_copy(source_of(lang, "item_dialogues"), "item_dialogues");
    model.content().prompt_trans = dict_copy(source_of(lang, "prompt_trans"), "prompt_trans");
}

void Translate::init_progression(Model& model) {
    const std::string& lang = model.globals().language;
    Progression& p = model.progression();
    p.DFINAL = dict_copy(source_of(lang, "DFINAL"), "DFINAL");
    p.GAMEOVER = dict_copy(source_of(lang, "GAMEOVER"), "GAMEOVER");
    p.note_refs = dict_copy(source_of(lang, "note_refs"), "note_refs");
    p.default_notes = dict_copy(source_of(lang, "default_notes"), "default_notes");
}

}  // namespace rudoz
