#pragma once
// Developer scenes that print the game's tables or preview one of its parts,
// opened directly as the running scene; none changes the save.
//
// DialogueDump ("game/demo/demo_dialogues"): one button per English talk table
// in "tab"; a press writes the table, one key per line, into "Panel/TextPad".
// CurveTable ("game/demo/item_helper"): the day curve at speed 0.3 for days 0
// to 99 in "TextPad". HudPreview ("game/demo/demo_hud"): the HUD alone, with
// no backdrop of its own. MenuPreview ("game/demo/main_menu_scene"): plays the
// skeleton "mainmenu"'s "animation" looped on track 1. NotesDemo
// ("game/demo/notes_demo"): pins a placeholder note at every place of the
// board "Vending/notes"; "Refresh" reloads the scene.
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class DialogueDump : public Control {
    RUDOZ_NODE(DialogueDump, Control)
public:
    static void bind_type(TypeBuilder<DialogueDump>&) {}
    using Control::Control;
    static constexpr const char* SCENE = "game/demo/demo_dialogues";

    static const std::vector<std::string>& table_names();
    // "tutorial_dialogues" -> "Tutorial Dialogues".
    static std::string title_of(const std::string& table);
    // The text the box shows for a table.
    static std::string dump_text(const std::string& table);
    void show_table(const std::string& table);

protected:
    void ready() override;
};

class CurveTable : public Control {
    RUDOZ_NODE(CurveTable, Control)
public:
    static void bind_type(TypeBuilder<CurveTable>&) {}
    using Control::Control;
    static constexpr const char* SCENE = "game/demo/item_helper";
    static std::string curve_text();

protected:
    void ready() override;
};

class HudPreview : public Control {
    RUDOZ_NODE(HudPreview, Control)
public:
    static void bind_type(TypeBuilder<HudPreview>&) {}
    using Control::Control;

protected:
    void ready() override;
};

class MenuPreview : public Node2D {
    RUDOZ_NODE(MenuPreview, Node2D)
public:
    static void bind_type(TypeBuilder<MenuPreview>&) {}
    using Node2D::Node2D;

protected:
    void ready() override;
};

class NotesDemo : public Control {
    RUDOZ_NODE(NotesDemo, Control)
public:
    static void bind_type(TypeBuilder<NotesDemo>& t);
    using Control::Control;
    static constexpr const char* SCENE = "game/demo/notes_demo";
    static constexpr const char* PLACEHOLDER = "A note in a hand too shaky to read. Something about the machine.";

    void _on_Refresh_pressed();

protected:
    void ready() override;
};

}  // namespace rudoz
