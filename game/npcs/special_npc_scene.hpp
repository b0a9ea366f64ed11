#pragma once
// What the two special NPCs' scenes share, the gatekeeper at the entrance gate
// and the gift-giver at the end of the furthest street: the girl's front body,
// the NPC's body in its holder (his animated front scene, else his still
// scene), his talking animation while a slide types, the outline when the
// talk button is hovered, the return button's glow, and leaving by the return
// button with a save.
//
// Nodes beyond the play-scene pattern: "Character/Body/Character" (the girl),
// "Character/Body2/Character/hover" (the NPC's holder, whose material width
// draws the outline), "talk" over him, "return" with its glow "glow"; connect
// talk.pressed -> _on_talk_pressed, talk.mouse_entered/mouse_exited ->
// _on_talk_mouse_entered/_on_talk_mouse_exited, and return's three the same
// way as _on_return_pressed/_on_return_mouse_entered/_on_return_mouse_exited.
#include <string>
#include <vector>

#include "game/play/play_scene.hpp"

namespace rudoz {

class DialogueUi;

class SpecialNpcScene : public PlayScene {
    RUDOZ_NODE(SpecialNpcScene, PlayScene)
public:
    static void bind_type(TypeBuilder<SpecialNpcScene>& t);
    using PlayScene::PlayScene;

    static constexpr const char* HOLDER = "Character/Body2/Character/hover";
    static constexpr const char* STILL_FOLDER = "game/npc/special_npc/";
    static constexpr double OUTLINE = 3.0;

    // The NPC key ("stefano", "manly") and the name on his tag.
    virtual std::string npc_key() const = 0;
    virtual std::string tag() const = 0;
    // Where the return button leads.
    virtual std::string return_path() const = 0;
    // Talking, once the dialogue box is hidden.
    virtual void talk() = 0;

    void _on_talk_pressed();
    void _on_talk_mouse_entered() { set_outline(OUTLINE); }
    void _on_talk_mouse_exited() { set_outline(0.0); }
    void _on_return_pressed();
    void _on_return_mouse_entered() { set_return_glow(true); }
    void _on_return_mouse_exited() { set_return_glow(false); }

    // The NPC's body scene: the animated front scene when there is one.
    std::string npc_body_path() const;
    void draw_npc_body();
    double outline_width() const;

    std::vector<BodyHolder> body_holders() const override {
        return {{"Character/Body/Character", FRONT_FOLDER, true}};
    }
    std::vector<std::string> day_night_players() const override { return {"BG/AnimDeck"}; }

protected:
    void ready() override;
    void process(double delta) override;

    DialogueUi* dialogue() const;
    // Plays lines in the dialogue box with his tag.
    void say(const Variant& lines, const std::string& outcome, const Dictionary& choices = {});
    // His lines of a talk table, in the player's language.
    Variant lines(const std::string& table, const std::string& key) const;
    // Adds the NPC's key to the game record's list of first talks held.
    void first_talk_held();
    bool first_talk_done() const;

private:
    void set_outline(double width);
    void set_return_glow(bool on);
};

}  // namespace rudoz
