#pragma once
// The food viewer (`food_viewer`): the selected food's picture, title,
// description and two rating words (how strongly it feeds hunger and thirst,
// coloured by strength), above the row of action buttons whose first label the
// host sets ("Consume", "Give", "Store", "Retrieve", "Clone").
//
// Scene "game/widgets/food_viewer"; nodes: Title, PicBox, Desc, Count, Hunger
// and Thirst (each with a Label for its word), ColumnBox with Consume (its
// caption Consume/Label), Inspect, Discard and Instant.
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/widgets/item_cell.hpp"

namespace rudoz {

class FoodViewer : public Control {
    RUDOZ_NODE(FoodViewer, Control)
public:
    static void bind_type(TypeBuilder<FoodViewer>& t);
    FoodViewer() { set_mouse_filter(MouseFilter::Pass); }

    // Places where a gift's ratings stay hidden (the scenes of NPCs and animals).
    static bool hides_ratings(const std::string& scene_root);
    // The description's letters, smaller for the longest descriptions, which
    // would otherwise run under the action buttons.
    static constexpr int DESC_SIZE = 19;
    static constexpr int SMALLEST_DESC_SIZE = 12;
    static std::string get_rating_color(const std::string& word);

    void reset_viewer();
    void update_viewer(const ItemCell* cell);

    // Whether Instant (eat at once) is offered; the host turns it off where the
    // girl is not the one eating (give mode, storage, cloner).
    bool show_instant() const { return show_instant_; }
    void set_show_instant(bool s) { show_instant_ = s; }

    void set_action_label(const std::string& text);
    std::string action_label() const;

    Label* title() const { return title_; }
    TextureRect* pic_box() const { return pic_; }
    RichTextLabel* desc() const { return desc_; }
    Label* count() const { return count_; }
    Control* hunger() const { return hunger_; }
    Control* thirst() const { return thirst_; }
    Label* hunger_word() const { return hunger_word_; }
    Label* thirst_word() const { return thirst_word_; }
    Control* column() const { return column_; }
    BaseButton* consume_button() const { return consume_; }
    BaseButton* inspect_button() const { return inspect_; }
    BaseButton* discard_button() const { return discard_; }
    BaseButton* instant_button() const { return instant_; }

protected:
    void ready() override;

private:
    void translate();
    bool show_instant_ = true;
    Label* title_ = nullptr;
    TextureRect* pic_ = nullptr;
    RichTextLabel* desc_ = nullptr;
    Label* count_ = nullptr;
    Control* hunger_ = nullptr;
    Control* thirst_ = nullptr;
    Label* hunger_word_ = nullptr;
    Label* thirst_word_ = nullptr;
    Control* column_ = nullptr;
    BaseButton* consume_ = nullptr;
    BaseButton* inspect_ = nullptr;
    BaseButton* discard_ = nullptr;
    BaseButton* instant_ = nullptr;
};

}  // namespace rudoz
