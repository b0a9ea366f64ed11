/*
 * Fills developer scenes when they become ready: text dumps of talk tables and of the day curve, a
 * looping skeleton, and notes pinned to a board. The dump and curve texts come from static
 * functions that need no scene node, and the scenes only place the results in their text boxes.
 * The talk dump builds its buttons from a template and fills the pad on a press.
 */
#include "game/devtools/table_dumps.hpp"

#include <cctype>

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_fields.hpp"
#include "game/narrative/notes_board.hpp"
#include "game/shell/spine.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/text_tables.hpp"
#include "text/translate.hpp"

namespace rudoz {

// --- Dialogue dump ----------------------------------------------------------------

const std::vector<std::string>& DialogueDump::table_names() {
    static const std::vector<std::string> names = {
        "tutorial_dialogues", "npc_dialogue",      "npc_accept",        "npc_reject",    "prompt_trans",
        "coin_changer",       "landlord_dialogue", "entrance_dialogue", "manly_dialogue"};
    return names;
}

// An underscore becomes a space and marks the next character for a capital: "npc_accept" gives
// "Npc Accept".
std::string DialogueDump::title_of(const std::string& table) {
    std::string out;
    bool start = true;
    for (char c : table) {
        if (c == '_') {
            out += ' ';
            start = true;
            continue;
        }
        // `toupper` needs a value in the unsigned char range; a negative `char` would be undefined
        // behaviour.
        out += start ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        start = false;
    }
    return out;
}

// Each key first closes the list before it, so the text begins with "],". Key a with the lines x
// and y gives ],"a" : ["x","y", with a line break after the first comma. A table that is no
// dictionary gives empty text.
std::string DialogueDump::dump_text(const std::string& table) {
    const Variant& t = Translate::english().table(table);
    if (!t.is_dict()) return {};
    std::string out;
    for (const auto& [key, value] : t.dict()) {
        out += "],\n\"" + key.to_string() + "\" : [";
        // Choices sit one level deeper, so each is written on its own line as its name and entry.
        if (key.to_string() == "choices" && value.is_dict()) {
            for (const auto& [choice, entry] : value.dict()) out += "\n" + choice.to_string() + " " + entry.to_string();
        } else if (value.is_array()) {
            for (const Variant& line : value.arr()) out += "\"" + line.to_string() + "\",";
        } else {
            out += "\"" + value.to_string() + "\",";
        }
    }
    return out;
}

void DialogueDump::show_table(const std::string& table) {
    if (auto* title = get_node_as<Label>("title")) title->set_text(title_of(table));
    if (auto* pad = get_node_as<TextEdit>("Panel/TextPad")) pad->set_text(dump_text(table));
}

void DialogueDump::ready() {
    if (auto* title = get_node_as<Label>("title")) title->set_text("");
    Node* tabs = get_node("tab");
    const auto* tmpl = get_node_as<Button>("tabbutton");
    if (!tabs || !tmpl) return;
    for (const std::string& name : table_names()) {
        std::unique_ptr<Node> copy = tmpl->duplicate();
        copy->set_name(name);
        // The cast relies on the copy having the template's own type, which the lookup above
        // proved to be a Button.
        auto* button = static_cast<Button*>(tabs->add_child_node(std::move(copy)));
        button->set_text(name);
        button->set_visible(true);
        // Each button keeps its own copy of the table name for later presses.
        button->pressed.connect(this, [this, name] { show_table(name); });
    }
}

// --- Curve table ------------------------------------------------------------------------

std::string CurveTable::curve_text() {
    std::string out;
    for (int64_t day = 0; day <= 99; ++day)
        out += "DAY " + std::to_string(day) + " -> " + std::to_string(Progression::custom_bucket_curve(day, 0.3)) + "\n";
    return out;
}

void CurveTable::ready() {
    if (auto* pad = get_node_as<TextEdit>("TextPad")) pad->set_text(curve_text());
    log_info("test");
}

// --- Previews ------------------------------------------------------------------------------

void HudPreview::ready() {
    // The engine's window always clears behind the scene; the preview draws no
    // backdrop of its own, so only the HUD shows.
    log_info("HUD preview: the HUD alone over the window's clear background");
}

void MenuPreview::ready() {
    SceneTree* t = tree();
    auto* spine = t ? t->autoload<Spine>("Spine") : nullptr;
    Node* sprite = get_node("mainmenu");
    if (!spine || !sprite) {
        log_error("menu animation preview: no skeleton \"mainmenu\" or no Spine service");
        return;
    }
    spine->set_spine_animation(NodeRef<Node>(sprite), "animation", true, 1);
}

// --- Notes demo ------------------------------------------------------------------------------

void NotesDemo::bind_type(TypeBuilder<NotesDemo>& t) { t.handler("_on_Refresh_pressed", &NotesDemo::_on_Refresh_pressed); }

void NotesDemo::ready() {
    auto* board = get_node_as<NotesBoard>("Vending/notes");
    Model* m = Model::of(*this);
    if (!board || !m || !board->markers()) {
        log_error("notes demo: no notes board at Vending/notes");
        return;
    }
    // Notes are stored by key below, so a value that is no dictionary is replaced by an empty one
    // first.
    if (!m->progression().notes.is_dict()) m->progression().notes = Variant(Dictionary{});
    int n = 0;
    for (Node* spot : board->markers()->children()) {
        // Counting starts at "demo1" on each load, so a reload overwrites the same entries instead
        // of adding more.
        const std::string key = "demo" + std::to_string(++n);
        Variant note(Dictionary{{"text", PLACEHOLDER}, {"locnode", spot->name()}});
        m->progression().notes.set(Key(key), note);
        board->create_note(key, note);
    }
}

void NotesDemo::_on_Refresh_pressed() {
    if (SceneTree* t = tree()) t->reload_current_scene();
}

}  // namespace rudoz
