#pragma once
// The day transition overlay `daytransition`, one for the whole run under
// Progression, drawn above every scene and running while the game is paused.
// It answers the rules model's hooks: the day banner (`next_day`, which refuses
// a change while the last banner still plays), the area and route unlock
// notices, and the stomach cut-scenes of drinks; and it plays the eye blink
// after an upgrade and opens the upgrade popup.
//
// A cut-scene is a small state machine over `digest_key` and `cutscene_ended`:
//   idle -> covering ("fade-in") -> showing (instance, duration timer,
//   "fade-out") -> closing-cover ("fade-in") -> closing-uncover (game
//   unpaused, "fade-out") -> idle.
// The game stays paused from `play_cutscene` until the closing cover is done.
//
// Scene "game/daytransition"; nodes: Control/Anim ("intro"), Control/Current,
// Control/New, notifpos, sceneplayer (AnimDeck "fade-in"/"fade-out", BG, close,
// scene), cutscene_duration, eye_blink (TintPane/AnimDeck "sleep"),
// upgradepopup, and the developer buttons TestDay and Screenshot.
#include <string>

#include "engine/ui/control.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Model;
class Progression;

class DayTransition : public Control {
    RUDOZ_NODE(DayTransition, Control)
public:
    static void bind_type(TypeBuilder<DayTransition>& t);
    DayTransition();

    static constexpr const char* SCENE = "game/daytransition";
    static constexpr const char* NODE_NAME = "daytransition";
    // The looping cut-scenes stay this long unless closed.
    static constexpr double LOOPING_SECONDS = 13.0;
    // Above the scenes and their dialogs, below the scene-change fade.
    static constexpr int OVERLAY_Z = 3500;
    // Vertical distance between notices shown at the same time.
    static constexpr double NOTICE_ROW = 100.0;

    // Instances the overlay under the model's Progression and routes the
    // model's banner, notice and cut-scene hooks to it.
    static DayTransition* install(Model& model);
    static DayTransition* of(const Node& node);

    int64_t test_day = 1;
    Variant digest_key;
    bool cutscene_ended = false;

    bool next_day(int64_t current, int64_t next);
    void _on_notif_popup(const std::string& info, const std::string& type);
    void play_cutscene(const std::string& key);
    void _on_upgrade_popup();
    void _on_upgrade_done();

    // "07": a day number with a leading zero below 10.
    static std::string two_digits(int64_t n);
    // The notice text for an area name or a route key.
    static std::string notice_text(const std::string& info, const std::string& type, const std::string& language);

    // The scene's handlers.
    void _on_TestDay_pressed();
    void _on_Screenshot_pressed();
    void _on_AnimDeck_animation_finished(const std::string& name);
    void _on_cutscene_duration_timeout() { end_cutscene(); }
    void _on_close_pressed() { end_cutscene(); }

    bool cutscene_busy() const { return !digest_key.is_null() || cutscene_ended; }
    Node* cutscene_instance() const;

protected:
    void ready() override;

private:
    void end_cutscene();
    void show_cutscene();
    void set_player_controls(bool on);
    // Plays the scene player's "fade-in"; without one, its end is handled at once.
    void player_fade_in();
    bool showing_ = false;
};

}  // namespace rudoz
