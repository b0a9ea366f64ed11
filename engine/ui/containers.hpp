#pragma once
// Controls that place their children: VBoxContainer and HBoxContainer in a row
// with a separation, GridContainer in columns, ScrollContainer showing a part of
// its first child and scrolling it. Children are placed before every draw and
// hit test at their own size (or the least size their content needs).
#include "engine/ui/control.hpp"

namespace rudoz {

class BoxContainer : public Control {
    RUDOZ_NODE(BoxContainer, Control)
public:
    static void bind_type(TypeBuilder<BoxContainer>& t);
    explicit BoxContainer(bool vertical = true) : vertical_(vertical) { set_mouse_filter(MouseFilter::Pass); }

    int separation() const { return separation_; }
    void set_separation(int s) { separation_ = s; }
    // "begin", "center", "end": where the row sits along the container.
    const std::string& alignment() const { return alignment_; }
    void set_alignment(const std::string& a) { alignment_ = a; }
    bool vertical() const { return vertical_; }

    Vector2 minimum_size() const override;

protected:
    void layout_children() override;

private:
    bool vertical_;
    int separation_ = 4;
    std::string alignment_ = "begin";
};

class VBoxContainer : public BoxContainer {
    RUDOZ_NODE(VBoxContainer, BoxContainer)
public:
    VBoxContainer() : BoxContainer(true) {}
};

class HBoxContainer : public BoxContainer {
    RUDOZ_NODE(HBoxContainer, BoxContainer)
public:
    HBoxContainer() : BoxContainer(false) {}
};

class GridContainer : public Control {
    RUDOZ_NODE(GridContainer, Control)
public:
    static void bind_type(TypeBuilder<GridContainer>& t);
    GridContainer() { set_mouse_filter(MouseFilter::Pass); }

    int columns() const { return columns_; }
    void set_columns(int c) { columns_ = c < 1 ? 1 : c; }
    int h_separation() const { return h_sep_; }
    void set_h_separation(int s) { h_sep_ = s; }
    int v_separation() const { return v_sep_; }
    void set_v_separation(int s) { v_sep_ = s; }

    Vector2 minimum_size() const override;

protected:
    void layout_children() override;

private:
    Vector2 arrange(bool place) const;
    int columns_ = 1, h_sep_ = 4, v_sep_ = 4;
};

class ScrollContainer : public Control {
    RUDOZ_NODE(ScrollContainer, Control)
public:
    static void bind_type(TypeBuilder<ScrollContainer>& t);
    ScrollContainer() { set_clip_contents(true); }

    // Pixels the content is scrolled up by, 0..max_scroll().
    int scroll_vertical() const { return scroll_; }
    void set_scroll_vertical(int s);
    // The content's height (the scroll bar's range) and the most it can scroll.
    int scroll_range() const;
    int max_scroll() const;
    void scroll_to_top() { set_scroll_vertical(0); }
    int wheel_step() const { return wheel_step_; }
    void set_wheel_step(int s) { wheel_step_ = s; }

    void gui_input(InputEvent& event) override;

protected:
    void layout_children() override;

private:
    Control* content() const;
    int scroll_ = 0;
    int wheel_step_ = 40;
};

}  // namespace rudoz
