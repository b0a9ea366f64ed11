// Progression: the difficulty curve, the notes and the saved progress block.
#include "model/progression.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "model/coin_amount_list.hpp"
#include "model/digest.hpp"
#include "model/globals.hpp"
#include "model/item_catalogue.hpp"
#include "model/model.hpp"
#include "model/transform.hpp"
#include "model/vender.hpp"

namespace rudoz {

Progression::Progression(Model& model) : Node("Progression"), model_(model) {
    day_timer_ = make_child<Timer>("DayTimer");
    day_timer_->timeout.connect(this, &Progression::_on_day_timer_timeout);
    anti_disrupt_ = make_child<Timer>("AntiDisrupt");
    anti_disrupt_->timeout.connect(this, &Progression::_on_AntiDisrupt_timeout);
    progress_timer_ = make_child<Timer>("Timer");
    progress_timer_->timeout.connect(this, &Progression::_on_timer_timeout);
    static_timer_ = make_child<Timer>("StaticTimer");
    static_timer_->timeout.connect(this, &Progression::_on_static_timer_timeout);
    darray = reset_darrays();
    notes = reset_notes();
    default_notes.set("notes", Dictionary{});
    other_data = reset_other_data();
    cloner_queue = Variant(Dictionary{});
}

void Progression::on_create() {
    // The first drift comes after 5 s, the following ones every 3 s.
    anti_disrupt_->start(5.0);
    anti_disrupt_->set_wait_time(3.0);
    day_timer_->start(1.0);
    progress_timer_->start(1.0);
    static_timer_->start(1.0);
    darray = reset_darrays();
}

void Progression::_on_timer_timeout() {
    if (model_.globals().active) update_progress();
}

int64_t Progression::custom_bucket_curve(int64_t x, double y, int64_t z) {
    const double e = double(std::max<int64_t>(x - 6, 0));
    const double speed = std::max(y, 0.01);
    const double s = e * speed;
    if (s <= 0) return 0;
    if (s <= 25) return std::max<int64_t>(int64_t(std::floor(std::pow(s, 0.66))), 1) * z;
    if (s <= 50) return (7 + int64_t(std::floor(0.5 * std::pow(s - 23, 1.2)))) * z;
    return (35 + int64_t(std::floor(2.2 * std::pow(s - 50, 0.9)))) * z;
}

void Progression::update_progress() {
    const auto route = model_.transform().get_route(model_.transform().current_form);
    const double speed = route == std::optional<std::string>("default")   ? DEFAULT
                         : route == std::optional<std::string>("healthy") ? PERFECT
                                                                          : BASE;
    MeterRecord& data = model_.digest().data;
    const int64_t plus = std::clamp<int64_t>(custom_bucket_curve(DAY, speed), -64, 9999);
    data.hunger_rateplus = plus;
    data.thirst_rateplus = plus;
    const int64_t growth = std::abs(custom_bucket_curve(DAY));
    data.hunger_maxbaseplus = growth * 10;
    data.thirst_maxbaseplus = growth * 8;
}

std::string Progression::translate(std::string_view text) const {
    return model_.hooks.translate_text ? model_.hooks.translate_text(text) : std::string(text);
}

void Progression::new_note(const std::string& key, std::optional<std::string> text) {
    if (!notes.is_dict()) notes = reset_notes();
    if (text) {
        notes[key] = Variant(Dictionary{{"text", Variant(*text)}, {"seen", false}, {"locnode", Variant()}});
        return;
    }
    if (const Variant* fixed = note_refs.find(key); fixed && !notes.has(key)) notes[key] = *fixed;
}

void Progression::get_daily_random_food_hint_note_from_route(std::optional<std::string> route) {
    Rng& rng = model_.globals().rng;
    rng.randomize();
    const std::string title = "fday" + std::to_string(DAY);
    if (!notes.is_dict()) notes = reset_notes();
    for (auto& [key, note] : notes.dict())
        if (key.is_string() && key.as_string().starts_with("fday") && key.as_string() != title) note["seen"] = true;
    if (notes.has(title)) return;

    std::optional<Route> wanted;
    if (route) {
        wanted = route_from_name(*route);
        if (!wanted) {
            log_warning("hint note: '" + *route + "' is not a route key; no note today");
            return;
        }
    } else {
        wanted = COUNTER_ORDER[size_t(rng.below(ROUTE_COUNT))];
    }

    std::vector<int64_t> amounts;
    for (const auto& [amount, id] : model_.vender().dynamiclist.entries()) {
        const FoodUnits& u = food_units(id);
        if (!u.plain() && u.route == *wanted) amounts.push_back(amount);
    }
    rng.shuffle(amounts);
    if (amounts.size() > 5) amounts.resize(5);
    if (amounts.empty()) return;

    std::string day_line = translate("Day %s");
    if (auto at = day_line.find("%s"); at != std::string::npos) day_line.replace(at, 2, std::to_string(DAY));
    std::string text = day_line + translate("\n\nHey! \n\nYou may try these coin combinations:\n");
    for (int64_t a : amounts) text += std::string("[color=") + Globals::green + "]" + std::to_string(a) + "[/color]\n";
    static const char* const WORDS[] = {"intriguing", "interesting", "satisfying", "gratifying", "consuming"};
    const char* word = WORDS[rng.below(5)];
    text += translate(std::string("\nI find these ones particularly ") + word + "!\n\n~Sophia");
    new_note(title, text);
    if (model_.hooks.update_save) model_.hooks.update_save();
}

Variant Progression::get_data() const {
    Dictionary d;
    d.set("value", Variant(value));
    d.set("tier", Variant(tier));
    d.set("notes", notes);
    d.set("day", Variant(DAY));
    d.set("dayval", Variant(DAY_VAL));
    d.set("darray", darray);
    d.set("other_data", other_data);
    d.set("cloner_queue", cloner_queue);
    return Variant(std::move(d));
}

void Progression::sync_data(const Variant& block) {
    const Variant fresh = reset_data();
    auto pick = [&](const char* key) -> const Variant& {
        if (block.has(key)) return block[key];
        log_warning(std::string("progress block lacks '") + key + "'; using a new game's value");
        return fresh[key];
    };
    value = pick("value").as_float();
    tier = pick("tier").as_string(TIER1);
    notes = pick("notes");
    DAY = pick("day").as_int(1);
    DAY_VAL = pick("dayval").as_int();
    darray = pick("darray");
    other_data = pick("other_data");
    cloner_queue = pick("cloner_queue");
    if (!notes.is_dict()) notes = reset_notes();
    if (!other_data.is_dict()) other_data = reset_other_data();
    if (!cloner_queue.is_dict()) cloner_queue = Variant(Dictionary{});
    if (!darray.is_dict()) darray = reset_darrays();
}

Variant Progression::reset_data() const {
    Dictionary d;
    d.set("day", Variant(int64_t(model_.globals().STARTER_DAY)));
    d.set("dayval", Variant(int64_t(0)));
    d.set("value", Variant(int64_t(0)));
    d.set("tier", TIER1);
    d.set("notes", reset_notes());
    d.set("darray", reset_darrays());
    d.set("other_data", reset_other_data());
    d.set("cloner_queue", Dictionary{});
    return Variant(std::move(d));
}

}  // namespace rudoz
