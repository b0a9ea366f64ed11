/*
 * Keeps a number within two bounds and shows it as a bar or a draggable slider. New values pass
 * through clamp_value, which snaps and limits them, and ratio turns the result into the fraction
 * that both draw methods use. HSlider goes the other way with value_at, from pointer position to
 * value, and hands that to set_value. Only set_value emits; moving a bound can change the value
 * silently.
 */
#include "engine/ui/range_controls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/utf8.hpp"

namespace rudoz {

// --- Range ----------------------------------------------------------------------------

void Range::bind_type(TypeBuilder<Range>& t) {
    t.property("min_value", &Range::min_value, &Range::set_min_value)
        .property("max_value", &Range::max_value, &Range::set_max_value)
        .property("step", &Range::step, &Range::set_step)
        .property("value", &Range::value, &Range::set_value)
        .signal("value_changed", &Range::value_changed);
}

void Range::set_min_value(double v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    value_ = clamp_value(value_);
}

void Range::set_max_value(double v) {
    max_ = v < min_ ? min_ : v;
    value_ = clamp_value(value_);
}

// Steps count from the minimum, and the limit comes last. On 0..10 with step 4, 9 snaps to 8,
// while 10 rounds up to 12 and is cut back to 10, so the maximum can be reached even when it is
// not on a step. std::clamp needs min_ <= max_, which both setters maintain.
double Range::clamp_value(double v) const {
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    return std::clamp(v, min_, max_);
}

void Range::set_value(double v) {
    v = clamp_value(v);
    // The comparison follows the snapping, so dragging within one step emits nothing: with step 1,
    // 40.2 and 40.4 are both 40.
    if (v == value_) return;
    value_ = v;
    value_changed.emit(v);
}

// Equal bounds give 0 rather than a division by zero.
double Range::ratio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

// --- ProgressBar ------------------------------------------------------------------------

void ProgressBar::bind_type(TypeBuilder<ProgressBar>& t) {
    t.property("texture_under", &ProgressBar::texture_under, &ProgressBar::set_texture_under)
        .property("texture_progress", &ProgressBar::texture_progress, &ProgressBar::set_texture_progress)
        .property("show_percentage", &ProgressBar::show_percentage, &ProgressBar::set_show_percentage);
}

ProgressBar::ProgressBar() {
    // The default step of 1 would round 33.4 to 33; with 0 the bar can stand at fractions.
    set_step(0);
    set_mouse_filter(MouseFilter::Ignore);
    set_texture_under("ui/progress_under");
    set_texture_progress("ui/progress_over");
    set_size(under_.size());
}

void ProgressBar::draw(Canvas& canvas) {
    const Rect2 box{{0, 0}, size()};
    const double r = std::clamp(ratio(), 0.0, 1.0);
    if (under_) canvas.draw_texture(under_.texture(), box);
    else canvas.draw_rect(box, Color{0.1, 0.09, 0.11, 0.9});
    const Rect2 fill{{0, 0}, {size().x * r, size().y}};
    // The source region is cut by the same ratio as the bar: at 0.25 the left quarter of the
    // picture fills the left quarter of the box, so it is uncovered, not squeezed.
    if (over_) canvas.draw_texture_region(over_.texture(), fill, Rect2{{0, 0}, {r, 1}}, COLOR_WHITE);
    else canvas.draw_rect(fill, Color{0.43, 1.0, 0.07, 1});
    if (!show_percentage_) return;
    TextSpan span;
    // This shows the ratio, not the value, rounded to the nearest whole number: 0.996 reads as
    // 100%.
    span.text = utf8_to_u32(std::to_string(int(std::lround(r * 100))) + "%");
    TextLayoutOptions o;
    o.font_size = int(std::max(10.0, size().y * 0.55));
    TextLayout l = layout_text({span}, o, font_metrics());
    draw_text_layout(canvas, l, (size() - l.size) * 0.5, COLOR_WHITE);
}

// --- HSlider ------------------------------------------------------------------------------

void HSlider::bind_type(TypeBuilder<HSlider>& t) {
    t.property("texture_track", &HSlider::texture_track, &HSlider::set_texture_track)
        .property("texture_grabber", &HSlider::texture_grabber, &HSlider::set_texture_grabber)
        .property("texture_grabber_hover", &HSlider::texture_grabber_hover, &HSlider::set_texture_grabber_hover);
}

HSlider::HSlider() {
    set_texture_track("ui/slider_track");
    set_texture_grabber("ui/slider_grabber_normal");
    set_texture_grabber_hover("ui/slider_grabber_hover");
    set_size(Vector2{track_.size().x, std::max(track_.size().y, grabber_.size().y)});
}

// The grabber's centre travels from half its width to the width minus that.
double HSlider::value_at(double local_x) const {
    const double half = grabber_.size().x * 0.5;
    // With a width of 220 and a grabber of 20, the span is 200 and x 60 gives 0.25, or 25 on
    // 0..100. The floor of 1 avoids dividing by zero when the grabber is as wide as the slider.
    const double span = std::max(1.0, size().x - 2 * half);
    const double r = std::clamp((local_x - half) / span, 0.0, 1.0);
    return min_value() + r * (max_value() - min_value());
}

void HSlider::gui_input(InputEvent& event) {
    Control::gui_input(event);
    if (is_left_button(event)) {
        // A press starts the drag and jumps to the pointer at once; a release ends the drag and
        // leaves the value alone.
        dragging_ = event.pressed;
        if (event.pressed) set_value(value_at(to_local(event.position).x));
    } else if (event.kind == InputEvent::Kind::MouseMotion && dragging_) {
        set_value(value_at(to_local(event.position).x));
    }
}

void HSlider::draw(Canvas& canvas) {
    const Vector2 ts = track_.size(), gs = grabber_.size();
    if (track_)
        canvas.draw_texture(track_.texture(), Rect2{{0, (size().y - ts.y) * 0.5}, {size().x, ts.y}});
    const double half = gs.x * 0.5;
    // The inverse of value_at: a ratio of 0.25 on that 220-wide slider puts the centre back at 60.
    // Both must use the same half width, or the grabber would drift from the pointer.
    const double cx = half + std::clamp(ratio(), 0.0, 1.0) * std::max(0.0, size().x - 2 * half);
    const TextureSlot& g = (is_hovered() || dragging_) && grabber_hover_ ? grabber_hover_ : grabber_;
    if (g) canvas.draw_texture(g.texture(), Rect2{{cx - half, (size().y - gs.y) * 0.5}, gs});
}

}  // namespace rudoz
