#pragma once
// The one way from the game to the text of the current language. Installs deep
// copies of the game texts into the rules singletons, hands out copies of the
// tables that screens show, hands out the language's table class itself for the
// talk tables, and translates visible strings by their exact English text.
// All text is authored in English; wherever a language lacks an entry (or the
// whole language is missing) the English text stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"
#include "text/text_tables.hpp"

namespace rudoz {

class Node;
class Model;

class Translate {
public:
    // `lang_refs`' codes in their order.
    static const std::vector<std::string>& lang_codes();
    static bool is_language(std::string_view code);

    // The table class of a language: English for "eng", for an unknown code and
    // for a language whose tables are not shipped.
    static const TextTables& get_language_ref(std::string_view language);
    static const TextTables& english();
    // Whether the language's own tables were found (a missing one reads as English).
    static bool has_tables(std::string_view language);

    // Deep copies into the rules singletons.
    static void init_refs(Model& model);
    static void init_progression(Model& model);

    // Copies for the screens that show them.
    static Variant get_bg_dialouges(std::string_view language);
    static Variant get_tutorial_dialogues(std::string_view language);
    static Variant get_item_desc(std::string_view language);
    // The description of one item: the language's entry, else English's, else "".
    static std::string item_description(std::string_view language, std::string_view code);
    // A list of lines of a talk table, falling back to English's entry when the
    // language lacks it; null when neither has it.
    static Variant talk_lines(std::string_view language, std::string_view table, std::string_view key);

    // The string in the language, or the argument itself.
    static std::string translate_text(std::string_view language, const std::string& text);
    // Translates every text-showing node below `root` (not `root` itself).
    static void translate_nodes(std::string_view language, Node& root);
    static void get_type(std::string_view language, Node& node);

    // Points the loader at another folder of language folders (tests); an empty
    // root goes back to the game's file lookup, content packs included.
    static void set_data_root(std::string root);
};

}  // namespace rudoz
