/*
 * Copies the girl's hunger, thirst and form from the model onto the bars, labels and portrait, and
 * opens the pause menu after a save. Nothing is pushed here: the first fill happens on entering
 * the scene, and after that a repeating timer calls the same refresh. The hover flag is only read
 * during a refresh, so holding or releasing the inspect control changes the label text at the next
 * one, up to half a second later by the timer alone.
 */
#include "game/hud/stat_bars.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/timer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/hud/host_scene.hpp"
#include "game/menus/pause_menu.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"

namespace rudoz {

void PlayerStats::bind_type(TypeBuilder<PlayerStats>& t) {
    t.handler("_on_hover_clicked", &PlayerStats::_on_hover_clicked)
        .handler("_on_hover_released", &PlayerStats::_on_hover_released)
        .handler("_on_menu_pressed", &PlayerStats::_on_menu_pressed);
}

void PlayerStats::ready() {
    if (auto* menu = get_node_as<TextureButton>("menu")) menu->set_click_mask(true);
    update_ui();
    generate_ui_timer();
}

Timer* PlayerStats::generate_ui_timer(double wait_time) {
    return start_ui_timer(*this, wait_time, [this] { update_ui(); });
}

// A meter without a positive maximum reads "0%", which also avoids dividing by zero. For example
// 13 of 16 is 0.8125, times 100 is 81.25, rounded to "81%". The value is not clamped here, so 120
// of 100 gives "120%" while the bar stays full.
std::string PlayerStats::percent_text(int64_t value, int64_t max) {
    if (max <= 0) return "0%";
    const double hundredths = std::round(double(value) / double(max) * 100.0);
    return std::to_string(int64_t(hundredths)) + "%";
}

std::string PlayerStats::avatar_for(const std::string& form) {
    const std::string own = AVATAR_DIR + form;
    if (!form.empty() && textures().exists(own)) return own;
    return std::string(AVATAR_DIR) + "healthy0";
}

void PlayerStats::update_meter(const char* bar_name, int64_t value, int64_t max) {
    auto* bar = get_node_as<ProgressBar>(bar_name);
    auto* label = get_node_as<Label>(std::string(bar_name) + "/Label");
    if (bar) {
        bar->set_max_value(double(std::max<int64_t>(max, 0)));
        // The inner max keeps the upper bound at zero or more, because std::clamp is undefined
        // when its high bound lies below its low one.
        bar->set_value(double(std::clamp<int64_t>(value, 0, std::max<int64_t>(max, 0))));
    }
    if (label)
        label->set_text(hover ? std::to_string(value) + "/" + std::to_string(max) : percent_text(value, max));
}

void PlayerStats::update_ui() {
    Model* model = Model::of(*this);
    if (!model) return;
    const MeterRecord& d = model->digest().data;
    update_meter("Hunger", d.hunger_val, d.hunger_max);
    update_meter("Thirst", d.thirst_val, d.thirst_max);
    if (auto* avatar = get_node_as<TextureRect>("avatar")) {
        const std::string& form = model->transform().current_form;
        // An empty path marks the first refresh. Later ones look the file up again only for a new
        // form or changed asset roots, and avatar_for always returns some path, so the cache stays
        // filled.
        if (avatar_path_.empty() || form != avatar_form_ || textures().roots_stamp() != avatar_roots_) {
            avatar_form_ = form;
            avatar_roots_ = textures().roots_stamp();
            avatar_path_ = avatar_for(form);
        }
        avatar->set_texture(avatar_path_);
    }
}

void PlayerStats::_on_menu_pressed() {
    Globals* g = globals_of(*this);
    // No save and no menu while new_game is set.
    if (!g || g->new_game) return;
    if (Save* save = Save::of(*this)) save->update_save();
    if (auto* menu = get_node_as<PauseMenu>("PAUSEMENU"))
        menu->show_panel(true);
    else
        log_error("stat bars: no pause menu PAUSEMENU to open");
}

}  // namespace rudoz
