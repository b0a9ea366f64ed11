#pragma once
// A drop-down list: a box showing a text (the picked item's, or one set by the
// code such as "SELECT"), opening a list of items on a click; picking an item
// emits "item_selected" with its index. While open it takes every click: one
// outside the list closes it. A long list can show `max_visible_items` rows at
// a time and scroll with the wheel (0 shows every row).
#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace rudoz {

class OptionButton : public Control {
    RUDOZ_NODE(OptionButton, Control)
public:
    static void bind_type(TypeBuilder<OptionButton>& t);
    OptionButton();

    static constexpr double ITEM_HEIGHT = 44;

    void add_item(const std::string& text) { items_.push_back(text); }
    void clear() { items_.clear(); selected_ = -1; }
    const std::vector<std::string>& items() const { return items_; }
    void set_items(std::vector<std::string> items);
    int item_count() const { return int(items_.size()); }
    // -1 for none. `select` shows the item's text and emits nothing.
    int selected() const { return selected_; }
    void select(int index);
    const std::string& text() const { return text_; }
    void set_text(const std::string& t) { text_ = t; }
    int font_size() const { return font_size_; }
    void set_font_size(int s) { font_size_ = s > 0 ? s : 1; }
    Color font_color() const { return font_color_; }
    void set_font_color(const Color& c) { font_color_ = c; }
    bool disabled() const { return disabled_; }
    void set_disabled(bool d) { disabled_ = d; if (d) close(); }

    int max_visible_items() const { return max_visible_; }
    void set_max_visible_items(int n) { max_visible_ = n < 0 ? 0 : n; }
    // The first row shown while the list is open.
    int first_visible_item() const { return first_; }
    int visible_item_count() const;

    bool is_open() const { return open_; }
    void open();
    void close();
    // The list's rectangle, below the box, in local coordinates.
    Rect2 popup_rect() const;

    bool has_point(Vector2 local) const override;
    void gui_input(InputEvent& event) override;
    void draw(Canvas& canvas) override;

    Signal<int> item_selected;

private:
    int item_at(Vector2 local) const;
    std::vector<std::string> items_;
    int selected_ = -1;
    std::string text_;
    int font_size_ = 22;
    Color font_color_{0.95, 0.93, 0.86, 1};
    bool disabled_ = false;
    bool open_ = false;
    int hover_item_ = -1;
    int saved_z_ = 0;
    int max_visible_ = 0;
    int first_ = 0;
    TextureSlot box_normal_, box_hover_, arrow_, popup_;
};

}  // namespace rudoz
