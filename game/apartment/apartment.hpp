#pragma once
// The apartment `game/locations/apartment`: the girl's rented home, one script
// for seven scenes "game/locations/<room>" told apart by their root names:
// "outdoor" (the block's door, and the landlord while the rent is unpaid),
// "livingroom", "bedroom" (the bed: sleeping ends the day), "bathroom",
// "kitchen" (the home storage), "veranda" and "landlord" (his room, where the
// rent is paid). The rooms' arrows follow `apartment_nav`, not the streets'
// table; walking writes the save after the scene change.
//
// The rent: 2000 yen paid to the landlord sets `rent_paid`, opens the living
// room's door and, the first time, the mall on the street map; the day change
// counts `rent_due` down and clears the rent when it runs out.
//
// Sleep is a two-step machine over `sleeping`: the eyes close ("sleep" on
// eye_blink/TintPane/AnimDeck) -> the eyes open (played backwards) with the
// night's effects applied -> idle (the blink hidden).
//
// Nodes: BG/bganim, locations (buttons, and groups holding a texture button
// each, named by what they lead to: "bed", "storage", "livingroom", "landlord"
// or another room), UI (left, right and their glows), Character/Body/Character
// (the girl's front, with Anim), in the landlord's room Character/Body2/
// Character/hover (his body) and Character/Body2/button, in "outdoor"
// locations/landlord/{StillSprite, hover}, in the bedroom eye_blink, and
// foodstorage, HUD, consumption_system, action_box, dialogue_ui.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/play_scene.hpp"

namespace rudoz {

class DialogueUi;

class Apartment : public PlayScene {
    RUDOZ_NODE(Apartment, PlayScene)
public:
    static void bind_type(TypeBuilder<Apartment>& t);
    using PlayScene::PlayScene;

    static constexpr int64_t RENT = 2000;
    static constexpr const char* ROOMS = "game/locations/";
    // What a night's sleep (or an upgrade) takes off disruption, both ends included.
    static constexpr int64_t CALM_MIN = 40;
    static constexpr int64_t CALM_MAX = 50;

    struct Neighbours {
        const char* left;   // null: no arrow
        const char* right;
    };
    // The rooms' arrows; nothing for a name that is no room.
    static std::optional<Neighbours> apartment_nav(std::string_view room);
    static bool is_room(std::string_view name) { return apartment_nav(name).has_value(); }

    // From the sleep answer until the eyes open again.
    bool sleeping = false;
    // The language whose talk tables the landlord speaks from, taken on creation.
    std::string dialogue_ref;

    void _on_location_pressed(const std::string& name);
    void _on_landlord_pressed();
    void _on_landlord_mouse_entered() { outline_landlord(3.0); }
    void _on_landlord_mouse_exited() { outline_landlord(0.0); }
    void _on_eye_blink_finished(const std::string& name);
    // Ends the day after an upgrade; the day overlay calls it on the current scene.
    void upgrade_done();

    // The play-scene pattern, as the rooms have it.
    std::vector<BodyHolder> body_holders() const override { return {{"Character/Body/Character", FRONT_FOLDER}}; }
    std::vector<std::string> day_night_players() const override;
    std::vector<std::string> gameover_hides() const override {
        return {"UI", "consumption_system", "dialogue_ui", "action_box"};
    }
    std::string arrow_group() const override { return "UI"; }
    Variant arrow_neighbours() const override;
    std::string neighbour_path(const std::string& key) const override { return ROOMS + key; }
    bool saves_after_move() const override { return true; }
    bool recompute_form_on_create() const override { return true; }
    std::string location_key() const override { return "apartment"; }
    void on_action(const Variant& code, bool confirmed) override;
    void on_dialogue_finished(const Variant& outcome) override;

protected:
    void ready() override;
    void process(double delta) override;

private:
    void bind_locations();
    void show_outdoor_landlord();
    void build_landlord();
    void talk(const char* table, const char* key, const Variant& outcome, bool with_choices,
              const Variant& follow_up = Variant());
    void pay_rent();
    void start_sleep();
    void wake_up();
    void outline_landlord(double width);
    void save();
    DialogueUi* dialogue() const;
};

}  // namespace rudoz
