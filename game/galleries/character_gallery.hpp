#pragma once
// The character gallery `character_gallery` (scene
// "game/character/character_gallery"): a carousel of the girl's 62 forms in
// route order, five pictures at a time with the chosen form in the centre. A
// form never reached shows its silhouette; the centre's route is named with a
// one-line hint of how it is reached; Start plays a new stretch of the game
// in a form already reached. The gallery menu's Form button opens it.
//
// Nodes: %textures (the five slots "-2" .. "2", picture rects), %Type,
// %Description, controller/Left, controller/Right, Start, Menu.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas_item.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/texture_rect.hpp"

namespace rudoz {

class CharacterGallery : public Node2D {
    RUDOZ_NODE(CharacterGallery, Node2D)
public:
    static void bind_type(TypeBuilder<CharacterGallery>& t);
    using Node2D::Node2D;

    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr const char* ACTION_BOX = "game/widgets/action_box";
    static constexpr const char* MENU_QUESTION = "Are you sure you want to return to Main Menu?";

    // The route caption of a form key ("healthy2" -> "APPLE", "rot1" -> "ROT").
    static std::string form_type(const std::string& form);
    // The hint line of a caption; empty for an unknown one.
    static std::string type_description(const std::string& type);

    std::vector<std::string> form_order;
    int64_t centre = 0;
    std::string chosen_form;

    bool seen(const std::string& form) const;
    void _on_Right_pressed();
    void _on_Left_pressed();
    void refill();
    void _on_start_pressed();
    void _on_menu_pressed();
    void _action_done(const Variant& code, bool confirmed);

    TextureRect* slot(int k) const;  // -2 .. 2
    BaseButton* left_arrow() const { return left_; }
    BaseButton* right_arrow() const { return right_; }
    bool sliding() const { return sliding_; }

protected:
    void ready() override;

private:
    struct Look {
        Vector2 position;
        Vector2 scale;
    };
    void slide(int from, int to, int towards);
    void update_arrows();
    void show_type();
    std::array<TextureRect*, 5> slots_{};
    std::array<Look, 5> base_{};
    BaseButton* left_ = nullptr;
    BaseButton* right_ = nullptr;
    bool sliding_ = false;
    std::shared_ptr<Tween> tween_;
};

}  // namespace rudoz
