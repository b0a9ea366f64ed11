#pragma once
// The base of the UI controls: a rectangle (position from CanvasItem, size here)
// that takes mouse input. Mouse filter: Stop takes the event and keeps it from
// the controls below, Pass takes it and lets it go on, Ignore is never hit. The
// Gui finds the control under the pointer top-most first (the one drawn last).
#include <optional>
#include <string>

#include "engine/canvas_item.hpp"
#include "engine/input_event.hpp"

namespace rudoz {

enum class MouseFilter { Stop, Pass, Ignore };

class Control : public CanvasItem {
    RUDOZ_NODE(Control, CanvasItem)
public:
    static void bind_type(TypeBuilder<Control>& t);
    using CanvasItem::CanvasItem;
    Control* as_control() final { return this; }
    const Control* as_control() const final { return this; }

    Vector2 size() const { return size_; }
    void set_size(Vector2 s) { size_ = Vector2{s.x < 0 ? 0 : s.x, s.y < 0 ? 0 : s.y}; }
    // The least size the content needs (text, a picture); containers use the larger of the two.
    virtual Vector2 minimum_size() const { return {0, 0}; }
    Vector2 combined_size() const;
    Rect2 rect() const { return Rect2{position(), size_}; }

    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    // "" (none), "full_rect" (fills the parent control or the canvas) or "center".
    const std::string& anchors_preset() const { return anchors_preset_; }
    void set_anchors_preset(const std::string& p) { anchors_preset_ = p; }
    bool clip_contents() const { return clip_contents_; }
    void set_clip_contents(bool c) { clip_contents_ = c; }
    // While held with the left button, the control follows the pointer.
    bool draggable() const { return draggable_; }
    void set_draggable(bool d) { draggable_ = d; }
    bool is_dragging() const { return dragging_; }
    bool is_hovered() const { return hovered_; }
    bool has_focus() const { return focused_; }

    // Canvas point -> this control's local coordinates.
    Vector2 to_local(Vector2 canvas_point) const { return global_transform().inverse().apply(canvas_point); }
    // Whether a local point is on the control: its rectangle (or click mask).
    virtual bool has_point(Vector2 local) const;

    // Called by the Gui. Mouse positions in events are canvas coordinates.
    virtual void gui_input(InputEvent& event);
    virtual bool wants_focus() const { return false; }
    void notify_hover(bool inside);
    void notify_focus(bool focused);
    // Places anchored controls and the children of containers; runs before every
    // draw and hit test, parents first.
    void update_layout(Vector2 parent_area);

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> drag_started;
    Signal<> drag_ended;

protected:
    virtual void layout_children() {}
    virtual void on_hover_changed() {}
    virtual void on_focus_changed() {}

private:
    Vector2 size_;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    std::string anchors_preset_;
    bool clip_contents_ = false;
    bool draggable_ = false;
    bool dragging_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    Vector2 drag_offset_;
};

// "stop" / "pass" / "ignore".
std::optional<MouseFilter> mouse_filter_from_name(std::string_view name);
const char* mouse_filter_name(MouseFilter f);

// A left-button event (press or release).
inline bool is_left_button(const InputEvent& e) { return e.kind == InputEvent::Kind::MouseButton && e.button == 1; }

}  // namespace rudoz
