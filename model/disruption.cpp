// Progression: the disruption value, its tiers and the drift by place.
#include <cmath>
#include <string>

#include "engine/scene_tree.hpp"
#include "model/digest.hpp"
#include "model/disruption_tables.hpp"
#include "model/form_tables.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "model/transform.hpp"

namespace rudoz {

namespace {

// The number of a tier key ("tier3" -> 3), 0 for any other text.
int parse_tier(std::string_view key) {
    if (key.size() != 5 || !key.starts_with("tier")) return 0;
    // Only a single digit fits the length test. "tier7" gives 7 and "tierx" gives 72, both outside
    // 1 to 6, so they answer 0, which the tables meet with 0.0, an empty icon or no forms.
    const int n = key[4] - '0';
    return n >= 1 && n <= disruption::TIER_COUNT ? n : 0;
}

std::string tier_key(int n) { return "tier" + std::to_string(n); }

bool allows(int tier, std::string_view form) {
    Route r;
    size_t stage;
    // The parse must stay on the left: r and stage hold no value until it succeeds.
    return forms::parse_form_key(form, r, stage) && disruption::tier_allows(tier, r, stage);
}

}  // namespace

const std::vector<std::string>& Progression::eventkeys() {
    static const std::vector<std::string> keys = {ELVL0, ELVL1, ELVL2, ELVL3, ELVL4, FLVL};
    return keys;
}

double Progression::max_values(std::string_view tier_key) { return disruption::max_value(parse_tier(tier_key)); }

std::string Progression::tiers(std::string_view tier_key) {
    return std::string(disruption::tier_icon(parse_tier(tier_key)));
}

Array Progression::tier_forms(std::string_view key) {
    // Stages count from 1. Tier 6 and an unknown key admit no form, so both give an empty list.
    Array out;
    const int n = parse_tier(key);
    for (Route r : COUNTER_ORDER)
        for (size_t s = 1; s <= forms::thresholds(r).size(); ++s)
            if (disruption::tier_allows(n, r, s)) out.emplace_back(forms::form_key(r, s));
    return out;
}

int Progression::disrupt_ref(std::string_view form) {
    Route r;
    size_t stage;
    return forms::parse_form_key(form, r, stage) ? disruption::base_rate(r, stage) : 1;
}

double Progression::disrupt_loc(std::string_view place) { return disruption::place_drift(place).value_or(0.0); }

int Progression::tier_number() const {
    const int n = parse_tier(tier);
    return n == 0 ? 1 : n;  // a broken tier key counts as the first tier
}

// Searches from the top tier down, so the highest tier that admits the form wins: default stage 6
// passes tier4 (from 6) but not tier5 (from 10) and answers "tier4". Tiers 1 and 2 admit every
// stage in the tables, so TIER1 is left for keys that name none.
std::string Progression::get_form_tier(std::string_view form) const {
    for (int n = disruption::TIER_COUNT; n >= 1; --n)
        if (allows(n, form)) return tier_key(n);
    return TIER1;
}

int Progression::get_tier_percent() const {
    const double max = max_values(tier);
    // A broken tier key has a maximum of 0, so this also prevents a division by zero.
    if (max <= 0) return 0;
    return int(std::trunc(value / max * 100.0));
}

// A pause_dv other than 0 freezes the value, yet update_tier still gets the amount. Tier 1 has no
// tier below it, so its value stops at 0; in higher tiers it may go negative, which is what
// update_tier takes as the sign to step down.
void Progression::add_value(double amount) {
    if (model_.digest().pause_dv == 0) value += amount;
    if (tier_number() == 1) value = std::clamp(value, 0.0, max_values(TIER1));
    update_tier(amount);
}

void Progression::update_tier(double amount) {
    const int n = tier_number();
    const std::string& form = model_.transform().current_form;
    const double max = disruption::max_value(n);
    // Climbing needs a gain of at least 1 and a form the next tier admits; the surplus is dropped.
    // Default stage 2 at 322 in tier 2 is held at 320, since tier 3 starts at stage 3.
    if (value >= max && amount >= 1) {
        if (n < disruption::TIER_COUNT && allows(n + 1, form)) {
            tier = tier_key(n + 1);
            value = 0;
        } else {
            value = std::clamp(value, -9999.0, max);
        }
    }
    // The lower tier starts full: from 1 in tier 3, a loss of 3 leads to tier 2 at 320.
    if (value < 0 && amount < 0 && n > 1) {
        tier = tier_key(n - 1);
        value = disruption::max_value(n - 1);
    }
}

void Progression::update_disruption() {
    const std::string& form = model_.transform().current_form;
    int rate = form == Transform::BASE ? 0 : disrupt_ref(form);
    const std::string own = get_form_tier(form);
    const int k = parse_tier(own);
    const int64_t c = own == TIER1 ? 5 : 10;
    // The random extra point skips forms with a negative rate, so they keep lowering the value.
    // Anomaly stage 3 has rate 2 and tier 5: it adds 10, or 15 with the extra point.
    if (model_.globals().rng.randi_range(0, c) == 0 && rate >= 0) rate += 1;
    add_value(double(rate * k));
}

// The threshold must be the first key of each tier, because escalation reads the first entry as
// threshold and risk; street counters are added behind it.
Variant Progression::reset_darrays() const {
    Dictionary d;
    const int thresholds[] = {80, 50, 70, 40, 60, 70};
    for (int n = 1; n <= disruption::TIER_COUNT; ++n)
        d.set(tier_key(n), Dictionary{{Key(thresholds[n - 1]), Variant(int64_t(0))}});
    return Variant(std::move(d));
}

void Progression::_on_AntiDisrupt_timeout() { anti_disrupt_->set_wait_time(drift_step()); }

double Progression::drift_step() {
    const Globals& g = model_.globals();
    if (!g.active || g.new_game) return anti_disrupt_->wait_time();
    std::optional<std::string> scene;
    if (model_.hooks.current_scene)
        scene = model_.hooks.current_scene();
    else if (tree() && tree()->current_scene())
        scene = tree()->current_scene()->name();
    const double next = scene && *scene == "mainscene" ? 1.3 : 3.0;
    // Without a known scene nothing drifts. The mall gives -1 + 3 = +2, the main scene -1 - 2 =
    // -3.
    if (model_.globals().rng.randi_range(0, 1) == 0 && scene) add_value(-1.0 + disrupt_loc(*scene));
    return next;
}

}  // namespace rudoz
