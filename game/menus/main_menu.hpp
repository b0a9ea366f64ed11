#pragma once
// The main menu `main_menu` (scene "game/main_menu"): New Game (asking first
// when a save exists), Continue, the gallery, the platforms popup, the
// settings screen, the credits, the extra pack's gallery and Quit. Every run
// arrives here after the boot scene; in developer builds New Game, Continue
// and the gallery hand out the developer kit.
//
// Nodes: Background, VersionLabel, PopupTimer, action_box, settings, popup,
// external_links, and the buttons NewGame, LoadGame, Gallery, Download,
// Settings, QuitGame, QuitGame2, Credits, Dlc (each with a caption "Label").
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Globals;

class MainMenu : public Node2D {
    RUDOZ_NODE(MainMenu, Node2D)
public:
    static void bind_type(TypeBuilder<MainMenu>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "game/main_menu";
    static constexpr const char* INTRO_VN = "game/intro_vn";
    static constexpr const char* DLC_GALLERY = "dlc/scenes/main";
    static constexpr const char* NEW_GAME_QUESTION =
        "Starting a new game will delete your current save file.\nAre you sure you want to start a new game?";
    static constexpr const char* UNREADABLE_SAVE_TEXT =
        "Your save is there, but the game may not read it.\nIt was left as it is; Continue waits until it can be read.";
    // The notice for a save that could not be read back and was set aside.
    static std::string damaged_save_text(const std::string& kept_as, const std::string& folder,
                                         const std::string& language);

    static std::string version_text(const Globals& g);
    // The developer kit's wallet, in its key order.
    static Dictionary developer_wallet();

    void newgame();
    void loadgame();
    void initialize_game();
    void developer_mode();

    void _on_NewGame_pressed();
    void _on_LoadGame_pressed() { loadgame(); }
    void _on_Gallery_pressed();
    void _on_Download_pressed();
    void _on_Settings_pressed();
    void _on_QuitGame_pressed();
    void _on_QuitGame2_pressed() { _on_QuitGame_pressed(); }
    void _on_Credits_pressed();
    void _on_Dlc_pressed();
    void _on_PopupTimer_timeout();
    void _action_done(const Variant& code, bool answer);

protected:
    void ready() override;

private:
    Globals* globals() const;
    bool has_save() const;
};

}  // namespace rudoz
