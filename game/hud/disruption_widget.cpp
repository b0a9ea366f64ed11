/*
 * Redraws the tier bar, badge, threshold marker, day and place effect from the model's
 * Progression, once in ready() and then on a repeating timer. The tier key picks the bar's
 * maximum, its picture and a row of the look table, which also supplies the info panel's title and
 * description. Just one number, prev_val, is carried from one refresh to the next, as the point
 * the bar's animation starts from. Pressing the inspect control fills and shows the info panel,
 * and releasing it hides the panel again.
 */
#include "game/hud/disruption_widget.hpp"

#include <cmath>

#include "engine/scene_tree.hpp"
#include "engine/timer.hpp"
#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/hud/host_scene.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "text/translate.hpp"

namespace rudoz {

namespace {

// Rows are found by position, tier1 first, so their order and number must match what tier_index()
// can return, 0 to 5.
const DisruptionWidget::TierLook LOOKS[] = {
    {"ui/new_ui/disruption/dark_full", "Dark", "#00EDE4",
     "The known or potential disruption is negligible and poses no meaningful risk to individuals, systems, or "
     "reality."},
    {"ui/new_ui/disruption/vlam_full", "Vlam", "#00EBFF",
     "The known or potential disruption is limited and may affect a small, localized group of individuals."},
    {"ui/new_ui/disruption/keneq_full", "Keneq", "#FBB90D",
     "The known or potential disruption may impact a population on the scale of a city or comparable urban area."},
    {"ui/new_ui/disruption/ehki_full", "Ekhi", "#FD4E11",
     "The known or potential disruption extends across regions or nations and may destabilize large-scale systems."},
    {"ui/new_ui/disruption/amida_full", "Amida", "#FD1111",
     "The known or potential disruption threatens the stability of the entire world."},
    {"ui/new_ui/disruption/obs_full", "Obscurum", "#FD11FA",
     "The known or potential disruption transcends the entire universe and may propagate across multiple "
     "dimensions or timelines."},
};

// "tier3" gives 2, the Keneq row. A key that matches none of the six gives 0, so the result is
// always a valid index into LOOKS.
int tier_index(std::string_view tier) {
    for (int n = 1; n <= 6; ++n)
        if (tier == "tier" + std::to_string(n)) return n - 1;
    return 0;
}

// Cuts toward zero instead of rounding: 0.125 gives "12%" and -0.125 gives "-12%".
std::string percent_of(double amount) { return std::to_string(int64_t(std::trunc(amount * 100.0))) + "%"; }

}  // namespace

void DisruptionWidget::bind_type(TypeBuilder<DisruptionWidget>& t) {
    t.handler("_on_hover_clicked", &DisruptionWidget::_on_hover_clicked)
        .handler("_on_hover_released", &DisruptionWidget::_on_hover_released)
        .handler("_on_TestAdd_pressed", &DisruptionWidget::_on_TestAdd_pressed)
        .handler("_on_TestSub_pressed", &DisruptionWidget::_on_TestSub_pressed);
}

const DisruptionWidget::TierLook& DisruptionWidget::progress_data(std::string_view tier) {
    return LOOKS[tier_index(tier)];
}

// 9 becomes "09", while 10 and negative days are left unpadded. Nothing is put between word and
// number, so day_word must end with its own space.
std::string DisruptionWidget::day_text(int64_t day, const std::string& day_word) {
    return day_word + (day >= 0 && day < 10 ? "0" : "") + std::to_string(day);
}

std::string DisruptionWidget::place_modifier(std::string_view place) {
    const double amount = Progression::disrupt_loc(place);
    // to_string() writes a minus sign but no plus, so the plus is added here: 0.25 reads "+25%",
    // -0.25 reads "-25%".
    if (amount > 0) return std::string("[color=") + Globals::red + "]+" + percent_of(amount) + "[/color]";
    return std::string("[color=") + Globals::green + "]" + percent_of(amount) + "[/color]";
}

void DisruptionWidget::ready() {
    Globals* g = globals_of(*this);
    // The tier is brought up to date before the first drawing, because update_ui() looks up the
    // bar's maximum, picture and badge by it.
    if (g) g->model().progression().update_tier();
    const bool dev = g && g->dev_mode;
    for (const char* b : {"TestAdd", "TestSub"})
        if (auto* button = get_node_as<CanvasItem>(b)) button->set_visible(dev);
    // Drawn once directly, as the timer's first call comes only after a full interval.
    update_ui();
    generate_ui_timer();
    if (auto* info = get_node_as<CanvasItem>("Info")) info->set_visible(false);
    Translate::translate_nodes(language_of(*this), *this);
}

Timer* DisruptionWidget::generate_ui_timer(double wait_time) {
    return start_ui_timer(*this, wait_time, [this] { update_ui(); });
}

void DisruptionWidget::update_ui() {
    Model* model = Model::of(*this);
    if (!model) return;
    const Progression& p = model->progression();
    auto* bar = get_node_as<ProgressBar>("ProgressBar");
    const double max = Progression::max_values(p.tier);
    if (bar) {
        bar->set_max_value(max);
        // The bar is put back to the last refreshed value and then runs to the new one in 0.5 s,
        // the timer's default interval, so one run ends about when the next begins. On the first
        // refresh prev_val is 0 and the bar fills from empty.
        bar->set_value(prev_val);
        bar->set_texture_progress(progress_data(p.tier).progress_texture);
        if (tree()) tree()->create_tween(bar)->tween_property(bar, "value", Variant(p.value), 0.5);
    }
    if (auto* badge = get_node_as<TextureRect>("PicBox")) badge->set_texture(picture_path(Progression::tiers(p.tier)));
    if (auto* marker = get_node_as<HSlider>("ProgressBar/HSlider")) {
        marker->set_max_value(100);
        // The marker stands at the first key of the tier's entry, which may be a number or text:
        // 40 and "40" both give 40. A tier without an entry, or with an empty one, puts it at 0.
        const Variant& entry = p.darray[Key(p.tier)];
        const auto keys = entry.is_dict() ? entry.dict().keys() : std::vector<Key>{};
        marker->set_value(keys.empty() ? 0.0 : double(keys.front().is_int() ? keys.front().as_int()
                                                                               : std::atoll(keys.front().to_string().c_str())));
    }
    // Read before prev_val takes the new value: the info panel shows the number the bar starts
    // this run from, with or without a bar in the scene.
    const double shown = bar ? bar->value() : prev_val;
    prev_val = p.value;
    if (auto* info_value = get_node_as<Label>("Info/Value"))
        info_value->set_text(std::to_string(int64_t(shown)) + "/" + std::to_string(int64_t(max)));
    if (auto* value = get_node_as<Label>("Value")) value->set_text(std::to_string(p.get_tier_percent()) + "%");
    const std::string lang = language_of(*this);
    if (auto* day = get_node_as<Label>("DayVBox/day"))
        day->set_text(day_text(p.DAY, Translate::translate_text(lang, "DAY ")));
    if (auto* daybar = get_node_as<ProgressBar>("DayVBox/RowBox/daybar")) {
        daybar->set_max_value(double(Progression::DAY_MAX));
        daybar->set_value(double(p.DAY_VAL));
    }
    // The name of the scene the widget sits in serves as the place key.
    if (auto* loc = get_node_as<RichTextLabel>("Info/LocationHBox/ColumnBox/Loc"))
        loc->set_text(place_modifier(host_scene_name(*this)));
}

void DisruptionWidget::_on_hover_clicked() {
    Model* model = Model::of(*this);
    if (!model) return;
    const TierLook& look = progress_data(model->progression().tier);
    const std::string lang = language_of(*this);
    // The title is translated before the colour tags go around it, so the lookup sees the bare
    // class name.
    if (auto* title = get_node_as<RichTextLabel>("Info/Title"))
        title->set_text(std::string("[color=") + look.color + "]" + Translate::translate_text(lang, look.title) +
                        "[/color]");
    if (auto* pic = get_node_as<TextureRect>("Info/PicBox"))
        if (auto* badge = get_node_as<TextureRect>("PicBox")) pic->set_texture(badge->texture());
    if (auto* desc = get_node_as<RichTextLabel>("Info/RichLabel")) desc->set_text(look.desc);
    if (auto* info = get_node_as<CanvasItem>("Info")) {
        // The description was just set in English from the look table, so the panel is translated
        // after it is filled and before it is shown.
        Translate::translate_nodes(lang, *info);
        info->set_visible(true);
    }
}

void DisruptionWidget::_on_hover_released() {
    if (auto* info = get_node_as<CanvasItem>("Info")) info->set_visible(false);
}

// Changes the model only; the widget follows at its next timed refresh.
void DisruptionWidget::_on_TestAdd_pressed() {
    if (Model* m = Model::of(*this)) m->progression().add_value(10);
}

void DisruptionWidget::_on_TestSub_pressed() {
    if (Model* m = Model::of(*this)) m->progression().add_value(-100);
}

}  // namespace rudoz
