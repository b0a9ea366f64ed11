#pragma once
// The begging streets ("main", "mall", "empty", "busy", "nightclub", "dark"):
// one script for six scenes, branching on the root's name. Passers-by cross
// on two lanes; one that reaches the girl may drop coins into her cup (or a
// food into her begging box), may make a remark, and raises the public
// disruption. The cup keeps its coins per street in the game record until she
// wraps up. The disrupt timer runs the pursuit: warnings, capture or the
// pursuers' failure (street_pursuit.cpp); wrapping up empties the cup into the
// wallet and goes to the map.
//
// Scene "game/locations/<street>" nodes (besides the play-scene parts):
//   BG (day, night, bganim, and bg_anim on "busy"), BG/Walkers, BG/Walkers2
//   (the lanes), BG/Character with Girl (body holder: Anim "transform",
//   button "change"), Box, Box2, Cup, FoodLayer, CoinLayer and ReceiveZone
//   (an Area2D); walkers (the hidden templates, group "walkers");
//   WalkerLeft, WalkerRight, WalkerLeft2, WalkerRight2 (markers);
//   UI (ShowBox, ShowCup, left, right, leftglow, rightglow); Hovers;
//   BG_Dialogues; Warning (the police overlay, shown while a warning is up);
//   Wallet (bg/day, bg/night, cup, Coins, Amount, money/Label, End, WrapUp,
//   HideCup, mouse_area, Anim "intro"); SfxCoin; the timers Timer (walkers),
//   LevelTimer, FreeCoinTimer and DisruptTimer.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/rng.hpp"
#include "game/play/play_scene.hpp"

namespace rudoz {

class Area2D;
class Timer;
class Globals;
class Progression;

class LevelScene : public PlayScene {
    RUDOZ_NODE(LevelScene, PlayScene)
public:
    static void bind_type(TypeBuilder<LevelScene>& t);
    using PlayScene::PlayScene;

    static constexpr const char* GIRL = "BG/Character/Girl";
    static constexpr double WALK_SECONDS = 3.0;
    static constexpr double COIN_FALL = 700, FOOD_FALL = 140;
    static constexpr int MAX_DRAWN = 10;  // coins of one denomination drawn in the cup view
    // The cup view's parallax: the cup and its coins move by a tenth of the
    // pointer's distance from the middle of the screen, the backdrop by a
    // fifteenth. The backdrop is drawn larger round the middle by more than that
    // reach, so its edges never come into sight.
    static constexpr double CUP_PARALLAX = 10, BACKDROP_PARALLAX = 15;
    static constexpr double BACKDROP_SCALE = 1.08;
    static const std::vector<std::string>& begging_poses();

    // --- The pattern's declarations ---
    std::vector<BodyHolder> body_holders() const override { return {{GIRL, LEVEL_FOLDER}}; }
    std::vector<std::string> day_night_players() const override;
    std::string arrow_group() const override { return "UI"; }
    bool saves_after_move() const override { return true; }
    std::vector<std::string> gameover_hides() const override {
        return {"Wallet", "dialogue_ui", "consumption_system"};
    }
    std::string location_key() const override { return name(); }
    std::string body_path(const std::string& folder, const std::string& form) const override;
    void on_action(const Variant& code, bool confirmed) override;

    // --- Street state, fresh at every visit ---
    int64_t secs = 0;
    bool freecoin = true;
    std::map<int64_t, int64_t> visible_coins;
    int64_t curr_idx = 0;
    std::string temp_tier;
    bool leaving = false;

    // --- Handlers ---
    void _on_timer_timeout();
    void _on_level_timer_timeout() { ++secs; }
    void _on_free_coin_timer_timeout() { freecoin = true; }
    void _on_receive_area_entered(Area2D* area);
    void _on_show_cup_pressed();
    void _on_hide_cup_pressed();
    void _on_show_box_pressed();
    // Pointing at the cup or box button outlines the cup or the box it opens.
    void _on_show_box_mouse_entered();
    void _on_show_box_mouse_exited();
    void _on_show_cup_mouse_entered();
    void _on_show_cup_mouse_exited();
    void _on_change_pressed();
    void _on_new_walker_test_pressed() { create_walker(); }
    void _on_Inventory_pressed() { open_panel(false); }
    void _on_time_update(const std::string& cycle, bool fresh);
    void _on_disrupt_timer_timeout();
    void _on_wrap_up_pressed() { wrap_up(); }
    void _on_animation_player_animation_finished(const std::string& name);

    // --- Operations ---
    void create_walker();
    void arrival(bool is_walker);
    void new_random_coin();
    void create_coin(int64_t denom);
    void render_coin(int64_t denom);
    void check_can_coins();
    void update_amount();
    void drop_food();
    void spawn_item(const Variant& record);
    void box_visibility(bool owned);
    void update_wallet_scene(bool animate, const std::string& cycle);
    void update_form(const std::string& form = "");
    int64_t cup_total() const;

    // --- The pursuit (street_pursuit.cpp) ---
    void disruption_check();
    void leave_scene();
    void wrap_up();
    size_t prompts_waiting() const { return pending_.size(); }

    Rng& rng() const;

protected:
    void ready() override;
    void process(double delta) override;

private:
    struct Prompt {
        std::string code, text;
        bool notice = false;
        std::string confirm, decline;
        double countdown = 0;
    };
    void queue_prompt(Prompt p);
    void show_next_prompt();
    void set_warning_visible(bool on);
    Timer* timer(const char* name) const;
    Dictionary& cup() const;
    void cup_parallax();
    // Where the cup view's layers rest with the pointer in the middle: the cup
    // and its coins where the scene puts them, the larger backdrop centred.
    Vector2 cup_rest_, coins_rest_;
    static Vector2 backdrop_rest();

    std::deque<Prompt> pending_;
    bool wrapping_ = false;
};

}  // namespace rudoz
