/*
 * Holds the behaviour the controls share: dragging, hover and focus state, and anchoring within
 * the parent's area. The notify methods drop repeated calls, so the hooks and signals run only on
 * a change. Layout settles the control's own rectangle before placing its children, because
 * containers read that size.
 */
#include "engine/ui/control.hpp"

#include <algorithm>

namespace rudoz {

std::optional<MouseFilter> mouse_filter_from_name(std::string_view name) {
    if (name == "stop") return MouseFilter::Stop;
    if (name == "pass") return MouseFilter::Pass;
    if (name == "ignore") return MouseFilter::Ignore;
    return std::nullopt;
}

const char* mouse_filter_name(MouseFilter f) {
    return f == MouseFilter::Stop ? "stop" : f == MouseFilter::Pass ? "pass" : "ignore";
}

void Control::bind_type(TypeBuilder<Control>& t) {
    t.property("size", &Control::size, &Control::set_size)
        .property(
            "mouse_filter", PropType::String,
            [](const Control& c) { return Variant(mouse_filter_name(c.mouse_filter())); },
            [](Control& c, const Variant& v) {
                auto f = mouse_filter_from_name(v.str());
                // An unknown name leaves the filter as it was and returns false.
                if (f) c.set_mouse_filter(*f);
                return f.has_value();
            })
        .property("anchors_preset", &Control::anchors_preset, &Control::set_anchors_preset)
        .property("clip_contents", &Control::clip_contents, &Control::set_clip_contents)
        .property("draggable", &Control::draggable, &Control::set_draggable)
        .signal("mouse_entered", &Control::mouse_entered)
        .signal("mouse_exited", &Control::mouse_exited)
        .signal("drag_started", &Control::drag_started)
        .signal("drag_ended", &Control::drag_ended);
}

Vector2 Control::combined_size() const {
    Vector2 m = minimum_size();
    // Each axis is chosen by itself: a size of 100 by 20 with a minimum of 60 by 30 gives 100 by
    // 30.
    return Vector2{std::max(size_.x, m.x), std::max(size_.y, m.y)};
}

bool Control::has_point(Vector2 local) const { return Rect2{{0, 0}, size_}.has_point(local); }

void Control::gui_input(InputEvent& event) {
    if (!draggable_) return;
    if (is_left_button(event) && event.pressed && !dragging_) {
        dragging_ = true;
        // Keeps the grabbed spot under the pointer: a control at 100 grabbed at 130 stores -30,
        // and moving to 200 puts it at 170.
        drag_offset_ = global_position() - event.position;
        drag_started.emit();
    } else if (event.kind == InputEvent::Kind::MouseMotion && dragging_) {
        set_global_position(event.position + drag_offset_);
    } else if (is_left_button(event) && !event.pressed && dragging_) {
        // The flag and the final position are both set before the signal, so handlers of
        // drag_ended can test where the control landed.
        dragging_ = false;
        set_global_position(event.position + drag_offset_);
        drag_ended.emit();
    }
}

void Control::notify_hover(bool inside) {
    if (inside == hovered_) return;
    // Stored first, so a hook or handler that asks is_hovered() gets the new state.
    hovered_ = inside;
    on_hover_changed();
    if (inside) mouse_entered.emit();
    else mouse_exited.emit();
}

void Control::notify_focus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    on_focus_changed();
}

void Control::update_layout(Vector2 parent_area) {
    if (anchors_preset_ == "full_rect") {
        set_position(Vector2{0, 0});
        set_size(parent_area);
    } else if (anchors_preset_ == "center") {
        set_position((parent_area - size_) * 0.5);
    }
    layout_children();
}

}  // namespace rudoz
