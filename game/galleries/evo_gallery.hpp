#pragma once
// The evolution panel `evo_gallery` (scene "game/character/evo_gallery"): how
// far the girl has come along her leading route. The form before, the form now
// and the form after as pictures, one star per form of the route with the
// reached ones lit, the route's counter against its top threshold and what is
// still missing to the next form. It slides in over a dimmed backdrop and out
// again; the gallery menu's Evolution button and the panel's close button
// toggle it.
//
// Nodes: Panel with close, Display/Prev, Display/Current, Display/Next (the
// pictures), Tier (the star row), StarFull and StarEmpty (templates, a number
// label as first child), Route (bar), NextForm (Foodlevel, currlvl/Label,
// nextlvl with nextlvl/Label), Current (Label2) and the test buttons TestPrev,
// TestNext, Refresh; and filter, the backdrop.
#include <memory>
#include <optional>
#include <string>

#include "engine/tween.hpp"
#include "engine/ui/control.hpp"

namespace rudoz {

class EvoGallery : public Control {
    RUDOZ_NODE(EvoGallery, Control)
public:
    static void bind_type(TypeBuilder<EvoGallery>& t);
    EvoGallery() { set_mouse_filter(MouseFilter::Ignore); }

    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double HIDDEN_RISE = 760;
    static constexpr int64_t MAX_AMOUNT = 999999;
    static constexpr const char* ACTIVE_STAR = "ui/new_ui/evo_gallery/active_star";
    static constexpr const char* DISABLED_STAR = "ui/new_ui/evo_gallery/disabled_star";
    // A form's picture ("character_selection/healthy3").
    static std::string picture(const std::string& form);

    void show_panel();
    void update_current();
    void redraw();

    void _on_test_prev_pressed();
    void _on_test_next_pressed();
    void _on_refresh_pressed() { update_current(); }

    // The route shown last, empty for none.
    std::string shown_route;
    int64_t displayed_place = 0;
    bool shown = false;
    bool sliding = false;

    Vector2 shown_place() const { return shown_place_; }
    Vector2 hidden_place() const { return shown_place_ - Vector2{0, HIDDEN_RISE}; }

protected:
    void ready() override;

private:
    void set_picture(const char* path, const std::string& form);
    Control* panel_ = nullptr;
    Control* filter_ = nullptr;
    Vector2 shown_place_;
    std::shared_ptr<Tween> tween_;
};

}  // namespace rudoz
