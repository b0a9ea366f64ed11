#pragma once
// Controls over a number between a minimum and a maximum. ProgressBar shows it
// as a filled bar; HSlider lets the player drag it, in steps.
#include "engine/ui/control.hpp"
#include "engine/ui/texture_prop.hpp"

namespace rudoz {

class Range : public Control {
    RUDOZ_NODE(Range, Control)
public:
    static void bind_type(TypeBuilder<Range>& t);
    using Control::Control;

    double min_value() const { return min_; }
    void set_min_value(double v);
    double max_value() const { return max_; }
    void set_max_value(double v);
    // 0 for any value; otherwise values snap to min + k * step.
    double step() const { return step_; }
    void set_step(double s) { step_ = s < 0 ? 0 : s; }
    double value() const { return value_; }
    // Clamps and snaps; emits "value_changed" when the value changes.
    void set_value(double v);
    void set_value_no_signal(double v) { value_ = clamp_value(v); }
    // Where the value lies between min and max, 0..1.
    double ratio() const;

    Signal<double> value_changed;

protected:
    double clamp_value(double v) const;

private:
    double min_ = 0, max_ = 100, step_ = 1, value_ = 0;
};

class ProgressBar : public Range {
    RUDOZ_NODE(ProgressBar, Range)
public:
    static void bind_type(TypeBuilder<ProgressBar>& t);
    ProgressBar();

    const std::string& texture_under() const { return under_.path(); }
    void set_texture_under(const std::string& p) { under_.set_path(p); }
    const std::string& texture_progress() const { return over_.path(); }
    void set_texture_progress(const std::string& p) { over_.set_path(p); }
    bool show_percentage() const { return show_percentage_; }
    void set_show_percentage(bool s) { show_percentage_ = s; }

    void draw(Canvas& canvas) override;

private:
    TextureSlot under_, over_;
    bool show_percentage_ = false;
};

class HSlider : public Range {
    RUDOZ_NODE(HSlider, Range)
public:
    static void bind_type(TypeBuilder<HSlider>& t);
    HSlider();

    const std::string& texture_track() const { return track_.path(); }
    void set_texture_track(const std::string& p) { track_.set_path(p); }
    const std::string& texture_grabber() const { return grabber_.path(); }
    void set_texture_grabber(const std::string& p) { grabber_.set_path(p); }
    const std::string& texture_grabber_hover() const { return grabber_hover_.path(); }
    void set_texture_grabber_hover(const std::string& p) { grabber_hover_.set_path(p); }

    void gui_input(InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    double value_at(double local_x) const;
    TextureSlot track_, grabber_, grabber_hover_;
    bool dragging_ = false;
};

}  // namespace rudoz
