#pragma once
// The boot scene `intro_scene`: it carries the build settings and copies them
// into Globals and Save, prepares the store client and loads the extra content
// packs in store builds, warns web players that the web build may be old, plays
// the intro video and then the maker's logo, and goes to the main menu. "skip"
// goes to the menu at once.
//
// Scene "intro_scene"; nodes: VideoStreamPlayer (a VideoPlayer whose children
// are the intro card) and action_box (the confirm box).
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/variant.hpp"
#include "model/build_version.hpp"
#include "model/world_tables.hpp"

namespace rudoz {

class IntroScene : public Node2D {
    RUDOZ_NODE(IntroScene, Node2D)
public:
    static void bind_type(TypeBuilder<IntroScene>& t);
    using Node2D::Node2D;

    static constexpr const char* SCENE = "intro_scene";
    static constexpr const char* LOGO_SCENE = "game/intro/brellovik_intro";
    // Where the boot ends. Until the main menu's scene file exists, a plain
    // scene saying so stands in for it.
    static constexpr const char* MENU_SCENE = world::path_menu;
    // The store app id and download page of this build (settings of the build).
    static constexpr const char* STORE_APP_ID = "0";
    static constexpr const char* DOWNLOAD_PAGE = "https://rudoz.example/download";
    // Seconds after the boot starts that the next scenes' pictures are got
    // ready: after the first frames, which need the machine to themselves.
    static constexpr double WARM_AHEAD_DELAY = 0.25;

    // Build settings. Main:
    std::string version_code = build_version_code();
    std::string build_name = "beta";
    std::string save_name = "wdata";
    bool dev_mode = false;
    bool skip_intro = false;
    bool gameeditor_disabled = false;
    bool dynamiclist_rng = false;
    // Game:
    int STARTER_DAY = 1;
    int MAX_HUNGER = 620;
    int MAX_THIRST = 430;
    // Steam:
    std::string steam_appid = STORE_APP_ID;
    bool steam_mode = false;
    std::string download_page = DOWNLOAD_PAGE;

    // The web notice's reference date (UTC).
    static Dictionary notice_date();
    std::string web_notice_text() const;

    void _on_video_stream_player_finished();
    void load_game(const std::string& animation_name = "");
    void _action_done(const Variant& code, bool answer);

protected:
    void enter_tree() override;
    void ready() override;
    void input(InputEvent& event) override;

private:
    bool env_done_ = false;
    bool logo_started_ = false;
};

}  // namespace rudoz
