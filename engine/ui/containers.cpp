/*
 * Measures the visible child controls of rows, grids and a scrolled area and sets their positions,
 * leaving their sizes alone. The children are gathered afresh on each call, so nothing has to be
 * told when one is added or hidden. Rows and grids report what they measure as their minimum size,
 * which lets containers nest: asking a child for its combined size measures that child's own
 * children in turn. The scrolled area instead keeps an offset, held within what the content
 * overhangs; wheel events change it and the next layout moves the content by it.
 */
#include "engine/ui/containers.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rudoz {

namespace {
// The visible control children, in order.
std::vector<Control*> placed_children(const Node& n) {
    std::vector<Control*> out;
    // Skipping hidden children here means they take neither room nor a separation.
    for (size_t i = 0; i < n.child_count(); ++i)
        if (Control* c = n.child(i)->as_control(); c && c->visible()) out.push_back(c);
    return out;
}
}  // namespace

// --- BoxContainer --------------------------------------------------------------------

void BoxContainer::bind_type(TypeBuilder<BoxContainer>& t) {
    t.property("separation", &BoxContainer::separation, &BoxContainer::set_separation)
        .property("alignment", &BoxContainer::alignment, &BoxContainer::set_alignment);
}

Vector2 BoxContainer::minimum_size() const {
    double along = 0, across = 0;
    auto kids = placed_children(*this);
    for (Control* c : kids) {
        Vector2 s = c->combined_size();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // Three children have two gaps, so a separation of 4 adds 8. The empty check keeps the
    // unsigned size() - 1 from wrapping round.
    if (!kids.empty()) along += double(separation_) * double(kids.size() - 1);
    return vertical_ ? Vector2{across, along} : Vector2{along, across};
}

void BoxContainer::layout_children() {
    const Vector2 need = minimum_size();
    const double room = vertical_ ? size().y - need.y : size().x - need.x;
    // With 100 to spare, "center" starts at 50 and "end" at 100; any other text starts at 0. Room
    // is negative when the children outgrow the container, and the row then starts at 0 too.
    double at = alignment_ == "center" ? std::max(0.0, room * 0.5) : alignment_ == "end" ? std::max(0.0, room) : 0.0;
    for (Control* c : placed_children(*this)) {
        Vector2 s = c->combined_size();
        c->set_position(vertical_ ? Vector2{0, at} : Vector2{at, 0});
        at += (vertical_ ? s.y : s.x) + separation_;
    }
}

// --- GridContainer -------------------------------------------------------------------

void GridContainer::bind_type(TypeBuilder<GridContainer>& t) {
    t.property("columns", &GridContainer::columns, &GridContainer::set_columns)
        .property("h_separation", &GridContainer::h_separation, &GridContainer::set_h_separation)
        .property("v_separation", &GridContainer::v_separation, &GridContainer::set_v_separation);
}

Vector2 GridContainer::arrange(bool place) const {
    auto kids = placed_children(*this);
    const size_t cols = size_t(columns_);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give none.
    // set_columns() keeps the divisor at least 1.
    const size_t rows = (kids.size() + cols - 1) / cols;
    std::vector<double> widths(cols, 0), heights(rows, 0);
    for (size_t i = 0; i < kids.size(); ++i) {
        Vector2 s = kids[i]->combined_size();
        widths[i % cols] = std::max(widths[i % cols], s.x);
        heights[i / cols] = std::max(heights[i / cols], s.y);
    }
    double total_w = 0, total_h = 0;
    for (size_t c = 0; c < cols; ++c) total_w += widths[c] + (c ? h_sep_ : 0);
    for (size_t r = 0; r < rows; ++r) total_h += heights[r] + (r ? v_sep_ : 0);
    if (place) {
        double y = 0;
        for (size_t r = 0; r < rows; ++r) {
            double x = 0;
            // The second test ends a part-filled last row: with 7 children in 3 columns, row 2
            // stops after index 6.
            for (size_t c = 0; c < cols && r * cols + c < kids.size(); ++c) {
                kids[r * cols + c]->set_position(Vector2{x, y});
                x += widths[c] + h_sep_;
            }
            y += heights[r] + v_sep_;
        }
    }
    return Vector2{total_w, total_h};
}

Vector2 GridContainer::minimum_size() const { return arrange(false); }
void GridContainer::layout_children() { arrange(true); }

// --- ScrollContainer -------------------------------------------------------------------

void ScrollContainer::bind_type(TypeBuilder<ScrollContainer>& t) {
    t.property("scroll_vertical", &ScrollContainer::scroll_vertical, &ScrollContainer::set_scroll_vertical)
        .property("wheel_step", &ScrollContainer::wheel_step, &ScrollContainer::set_wheel_step)
        .method("scroll_to_top", &ScrollContainer::scroll_to_top);
}

Control* ScrollContainer::content() const {
    auto kids = placed_children(*this);
    return kids.empty() ? nullptr : kids.front();
}

int ScrollContainer::scroll_range() const {
    Control* c = content();
    // Rounded up so that the last fraction of a pixel can be scrolled into view.
    return c ? int(std::ceil(c->combined_size().y)) : 0;
}

// Content 300 high in a box of 120 can scroll 180. Never going below 0 also keeps the clamp bounds
// in order for the callers.
int ScrollContainer::max_scroll() const { return std::max(0, scroll_range() - int(size().y)); }

void ScrollContainer::set_scroll_vertical(int s) { scroll_ = std::clamp(s, 0, max_scroll()); }

void ScrollContainer::layout_children() {
    // The content may have shrunk or the box grown since the offset was set.
    scroll_ = std::clamp(scroll_, 0, max_scroll());
    if (Control* c = content()) c->set_position(Vector2{0, -double(scroll_)});
}

void ScrollContainer::gui_input(InputEvent& event) {
    Control::gui_input(event);
    if (event.kind == InputEvent::Kind::MouseWheel) {
        // A positive wheel value lowers the offset: 1 at a step of 40 goes from 100 to 60.
        set_scroll_vertical(scroll_ - int(event.wheel * wheel_step_));
        // Set even when the offset was already at its end, so Gui::handle() does not pass the
        // wheel on to an outer scroller.
        event.handled = true;
    }
}

}  // namespace rudoz
