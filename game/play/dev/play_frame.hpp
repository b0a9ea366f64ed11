#pragma once
// The developer scene "dev/play_frame": a plain backdrop with the girl's body,
// the HUD with its bars and widget, and a column of buttons that drive the
// frame by hand (eat a food that changes her, a starvation step, day or night,
// each stomach cut-scene, the death scene). Its `demo` setting starts it in a
// prepared state for screenshots: "night", "cutscene", "starve" or
// "transform" (fed until she changes, so the morph plays).
#include <string>

#include "game/play/play_scene.hpp"

namespace rudoz {

class PlayFrameDemo : public PlayScene {
    RUDOZ_NODE(PlayFrameDemo, PlayScene)
public:
    static void bind_type(TypeBuilder<PlayFrameDemo>& t);
    using PlayScene::PlayScene;

    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", FRONT_FOLDER}}; }
    std::vector<std::string> day_night_players() const override { return {"BG/bganim"}; }

    const std::string& demo() const { return demo_; }
    void set_demo(const std::string& d) { demo_ = d; }

    void _on_Eat_pressed();
    void _on_Starve_pressed() { check_transformation("anorexia"); }
    void _on_DayNight_pressed();
    void _on_Cutscene_pressed();
    void _on_Death_pressed();
    void _on_Hungry_pressed();

protected:
    void ready() override;

private:
    void set_clock(int64_t day_val);
    // Feeds her until her form changes, so the morph plays.
    void eat_until_she_changes();
    std::string demo_;
    size_t next_food_ = 0;
    size_t next_scene_ = 0;
};

}  // namespace rudoz
