#pragma once
// The pause menu `pausemenu`, a layer of the HUD in every play scene: Resume,
// the developer panel, Main menu (with a save), Download, Credits and Quit,
// with the game's seed and play time. It pauses the tree while open and keeps
// running itself during the pause.
//
// Nodes: Veil, Frame (InfoLabel and the buttons Resume, GameEditor, MainMenu,
// Download, Credits, Quit), Anim ("intro").
#include "engine/ui/control.hpp"

namespace rudoz {

class PauseMenu : public Control {
    RUDOZ_NODE(PauseMenu, Control)
public:
    static void bind_type(TypeBuilder<PauseMenu>& t);
    using Control::Control;

    static constexpr const char* SCENE = "game/menus/pausemenu";

    bool showing = false;
    void show_panel(bool show);

    void _on_Resume_pressed() { show_panel(false); }
    void _on_GameEditor_pressed();
    void _on_MainMenu_pressed();
    void _on_Download_pressed();
    void _on_Credits_pressed();
    void _on_Quit_pressed();

protected:
    void ready() override;

private:
    void fill_info();
};

}  // namespace rudoz
