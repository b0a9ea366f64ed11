/*
 * Draws progress along the leading route from the form counters and slides the panel in and out.
 * update_current() reads the model to pick the route and the displayed place, and redraw() turns
 * these into pictures, stars, bars and labels. The developer buttons move only the displayed place
 * and then redraw, so the stars and bars keep showing the real progress. Opening refreshes the
 * data first, and `sliding` blocks further toggles until the tween's last step records the new
 * state.
 */
#include "game/galleries/evo_gallery.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/galleries/gallery_found.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "text/translate.hpp"

namespace rudoz {

void EvoGallery::bind_type(TypeBuilder<EvoGallery>& t) {
    t.method("show_panel", &EvoGallery::show_panel)
        .method("update_current", &EvoGallery::update_current)
        .handler("_on_test_prev_pressed", &EvoGallery::_on_test_prev_pressed)
        .handler("_on_test_next_pressed", &EvoGallery::_on_test_next_pressed)
        .handler("_on_refresh_pressed", &EvoGallery::_on_refresh_pressed);
}

std::string EvoGallery::picture(const std::string& form) { return "character_selection/" + form; }

void EvoGallery::ready() {
    panel_ = get_node_as<Control>("Panel");
    filter_ = get_node_as<Control>("filter");
    if (!panel_ || !filter_) {
        log_error("evolution panel: the scene lacks its panel or backdrop");
        return;
    }
    // The two stars are templates: they stay hidden, and redraw() makes visible copies of them.
    for (const char* t : {"Panel/StarFull", "Panel/StarEmpty"})
        if (Node* n = get_node(t)) n->set("visible", Variant(false));
    // The scene's own panel position must be read before the panel is moved, since hidden_place()
    // is derived from it. A shown y of 40 gives a hidden y of -720.
    shown_place_ = panel_->position();
    panel_->set_position(hidden_place());
    panel_->show();
    filter_->set_modulate(Color{1, 1, 1, 0});
    filter_->hide();
    // The test buttons are for developers.
    const Globals* g = globals_of(*this);
    for (const char* b : {"Panel/TestPrev", "Panel/TestNext", "Panel/Refresh"})
        if (Node* n = get_node(b)) n->set("visible", Variant(g && g->dev_mode));
    if (auto* close = get_node_as<BaseButton>("Panel/close")) close->pressed.connect(this, [this] { show_panel(); });
    Translate::translate_nodes(language_of(*this), *this);
    update_current();
}

// Toggles the panel, and ignores the call during a slide or in a new game. `shown` changes only
// when the slide has finished, so `opening` is fixed here and captured for the callback.
void EvoGallery::show_panel() {
    const Globals* g = globals_of(*this);
    if (!panel_ || !filter_ || (g && g->new_game) || sliding) return;
    filter_->show();
    sliding = true;
    if (tween_) tween_->kill();
    tween_ = create_tween();
    const bool opening = !shown;
    if (opening) update_current();
    tween_->tween_property(panel_, "position", to_variant(opening ? shown_place_ : hidden_place()), SLIDE_SECONDS)
        .trans(Trans::Spring)
        .ease(Ease::Out);
    // The fade runs beside the slide. The callback after them hides the backdrop on closing, once
    // it has become fully transparent.
    tween_->parallel().tween_property(filter_, "modulate",
                                      to_variant(opening ? Color{0.4, 0.4, 0.4, 1} : Color{1, 1, 1, 0}), FADE_SECONDS);
    tween_->tween_callback([this, opening] {
        sliding = false;
        shown = opening;
        if (!opening) filter_->hide();
    });
}

// Chooses the route and the place to display, resetting any place picked with the test buttons.
void EvoGallery::update_current() {
    Model* m = Model::of(*this);
    if (!m) return;
    Transform& t = m->transform();
    bool any = false;
    for (const auto& [r, value] : t.form_counter.entries()) any = any || value != 0;
    // With all counters at zero there is no leading route. The empty name tells redraw() to show
    // just the current form.
    if (!any) {
        shown_route.clear();
        redraw();
        return;
    }
    shown_route = t.get_top_result();
    const Route route = *route_from_name(shown_route);
    std::string form = t.current_form;
    // The base form belongs to no route, so the route's first form stands in for it.
    if (form == Transform::BASE) form = forms::form_key(route, 1);
    const std::vector<std::string> on_route = gallery::route_forms(route);
    const auto at = std::find(on_route.begin(), on_route.end(), form);
    // If the form is not on this route, find() returns the end and the place equals the route's
    // length; redraw() checks for that and falls back to the current form.
    displayed_place = int64_t(at - on_route.begin());
    redraw();
}

void EvoGallery::set_picture(const char* path, const std::string& form) {
    auto* pic = get_node_as<TextureRect>(path);
    if (!pic) return;
    // An empty form or one without a texture clears the picture, so the neighbours vanish at
    // either end of the route.
    const bool has = !form.empty() && textures().exists(picture(form));
    pic->set_texture(has ? picture(form) : std::string());
}

void EvoGallery::redraw() {
    Model* m = Model::of(*this);
    if (!m) return;
    Transform& t = m->transform();
    // Everything is first reset to the look without a route, so the early return below leaves no
    // neighbours, stars or bars from an earlier draw.
    set_picture("Panel/Display/Prev", "");
    set_picture("Panel/Display/Next", "");
    set_picture("Panel/Display/Current", t.current_form);
    for (const char* box : {"Panel/Current", "Panel/NextForm", "Panel/Tier"})
        if (Node* n = get_node(box)) n->set("visible", Variant(false));
    if (shown_route.empty()) return;

    const Route route = *route_from_name(shown_route);
    const std::vector<std::string> on_route = gallery::route_forms(route);
    const auto th = forms::thresholds(route);
    const int64_t count = int64_t(on_route.size());

    std::string reached = t.get_active_form_key();
    int64_t threshold = t.get_active_form_threshold();
    int64_t next_threshold = t.get_next_form_value(shown_route, reached, true);
    // Before the first form is reached, progress is measured from the route's first threshold to
    // its second; a route with a single threshold gets 0 as the next one.
    if (reached == Transform::BASE) {
        reached = on_route.front();
        threshold = th[0];
        next_threshold = th.size() > 1 ? th[1] : 0;
    }
    const int64_t counter = t.form_counter.get(route);
    // Both amounts count from the reached form's threshold. With thresholds 10 and 25 and a
    // counter of 14, 4 of 15 are gathered. The clamp gives 0 for a counter below the threshold,
    // and `needed` becomes 0 when the next threshold is not above it.
    const int64_t gathered = std::clamp<int64_t>(counter - threshold, 0, MAX_AMOUNT);
    const int64_t needed = std::clamp<int64_t>(next_threshold - threshold, 0, MAX_AMOUNT);
    const auto at = std::find(on_route.begin(), on_route.end(), reached);
    const bool on = at != on_route.end();
    const int64_t reached_place = on ? int64_t(at - on_route.begin()) : 0;

    // Stars.
    Node* row = get_node("Panel/Tier");
    Node* full = get_node("Panel/StarFull");
    Node* empty = get_node("Panel/StarEmpty");
    if (row && full && empty) {
        for (Node* old : row->children()) old->queue_free();
        for (int64_t i = 1; i <= count; ++i) {
            // Places count from 0 and stars from 1: a reached place of 1 on a route of four fills
            // stars 1 and 2 and leaves 3 and 4 empty.
            auto star = (i <= reached_place + 1 ? full : empty)->duplicate();
            star->set_name("star" + std::to_string(i));
            // The copy inherits the template's hidden state, so it has to be shown explicitly.
            star->set("visible", Variant(true));
            if (Node* number = star->child(0)) number->set("text", Variant(std::to_string(i)));
            row->add_child_node(std::move(star));
        }
    }

    // Pictures: the displayed form and its neighbours on the route.
    std::string displayed = displayed_place < count ? on_route[size_t(displayed_place)] : t.current_form;
    if (displayed == Transform::BASE) displayed = reached;
    set_picture("Panel/Display/Current", displayed);
    // The neighbours are those of the displayed form, which the test buttons can move away from
    // the reached one.
    if (auto prev = t.get_next_form(shown_route, displayed, false)) set_picture("Panel/Display/Prev", *prev);
    if (auto next = t.get_next_form(shown_route, displayed, true)) set_picture("Panel/Display/Next", *next);

    // Bars and labels.
    if (auto* bar = get_node_as<ProgressBar>("Panel/Route")) {
        bar->set_min_value(0);
        bar->set_max_value(t.get_total_of_form(shown_route));
        bar->set_value(double(counter));
    }
    if (auto* bar = get_node_as<ProgressBar>("Panel/NextForm/Foodlevel")) {
        bar->set_min_value(0);
        bar->set_max_value(double(needed));
        bar->set_value(double(gathered));
    }
    if (auto* l = get_node_as<Label>("Panel/NextForm/currlvl/Label")) l->set_text(std::to_string(reached_place + 1));
    // At place 1 of four forms the labels read 2 and 3. At the last place both read 4 and the star
    // changes to the active one.
    const bool more = on && reached_place + 1 < count;
    if (auto* pic = get_node_as<TextureRect>("Panel/NextForm/nextlvl")) pic->set_texture(more ? DISABLED_STAR : ACTIVE_STAR);
    if (auto* l = get_node_as<Label>("Panel/NextForm/nextlvl/Label"))
        l->set_text(std::to_string(more ? reached_place + 2 : count));
    if (auto* l = get_node_as<Label>("Panel/Current/Label2"))
        l->set_text(std::to_string(gathered) + "/" + std::to_string(needed));
    for (const char* box : {"Panel/Current", "Panel/NextForm", "Panel/Tier"})
        if (Node* n = get_node(box)) n->set("visible", Variant(true));
}

// Stops at place 0 and does nothing without a route; the model is not touched.
void EvoGallery::_on_test_prev_pressed() {
    if (shown_route.empty() || displayed_place <= 0) return;
    --displayed_place;
    redraw();
}

void EvoGallery::_on_test_next_pressed() {
    if (shown_route.empty()) return;
    // The last place is the number of thresholds minus one, so a route with four thresholds stops
    // at place 3.
    const int64_t last = int64_t(forms::thresholds(*route_from_name(shown_route)).size()) - 1;
    if (displayed_place >= last) return;
    ++displayed_place;
    redraw();
}

}  // namespace rudoz
