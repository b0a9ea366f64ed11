#pragma once
// The overlay of the Globals singleton: the fade player `Anim` ("outro" covers
// the screen, "intro" uncovers it), the loading screen and the frame-rate label.
// It carries every scene change of the game: fast-forward off, tree paused, the
// target recorded as the player's location, fade out, load, fade in, unpause.
#include <functional>
#include <string>

#include "engine/canvas_item.hpp"

namespace rudoz {

class AnimationPlayer;
class LoadingScreen;
class Globals;

class GlobalsHud : public CanvasItem {
    RUDOZ_NODE(GlobalsHud, CanvasItem)
public:
    static void bind_type(TypeBuilder<GlobalsHud>& t);
    static constexpr const char* CREDITS = "game/credits";
    static constexpr double FADE_SECONDS = 0.35;

    // Adds the overlay under the tree's Globals and routes its scene changes here.
    static GlobalsHud* install(Globals& globals);

    void change_scene(const std::string& path);
    // "f5": the running scene again, at once (no fade, no pause, location unchanged).
    void reload_scene();
    // Shows a short notice over every scene (the game's notification label).
    void show_notice(const std::string& text);
    // "screenshot": the next frame as "<random number>.png" in the data folder.
    // False when there is no window (headless) to take it from.
    bool screenshot();

    std::string queue_path;
    LoadingScreen* loader() const { return loader_; }
    AnimationPlayer* anim() const { return anim_; }
    // How far the screen is covered, 0..1 (what "outro" and "intro" animate).
    double fade() const { return fade_; }
    void set_fade(double f) { fade_ = f; }
    const std::string& fps_text() const { return fps_text_; }
    // From a change_scene until the new scene is in and the tree runs again.
    bool changing() const { return changing_; }

    // Switches the running scene; by default the tree loads the scene file.
    std::function<void(const std::string&)> switch_scene;

    void _on_anim_animation_finished(const std::string& name);
    void _on_loading_screen_done();

    // Above every scene, its dialogs included.
    static constexpr int OVERLAY_Z = 4000;

protected:
    void ready() override;
    void process(double delta) override;
    void draw(Canvas& canvas) override;
    void input(InputEvent& event) override;

private:
    Globals* globals() const;
    LoadingScreen* loader_ = nullptr;
    bool changing_ = false;
    AnimationPlayer* anim_ = nullptr;
    double fade_ = 0.0;
    std::string fps_text_;
};

}  // namespace rudoz
