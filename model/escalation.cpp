/*
 * Decides what a begging street shows as disruption grows: a guide, a warning, a capture or a
 * failed pursuit. Each check counts one visit in the current tier's record, then compares the tier
 * percent, that count and the shared cooldown with their limits. Past this gate the tier's risk
 * level and the random draws choose the prompt. The check itself never raises the risk; raise_risk
 * does that separately, so the caller has to report a declined warning or a failed pursuit.
 */
#include "model/escalation.hpp"

#include "model/globals.hpp"
#include "model/progression.hpp"

namespace rudoz::escalation {

namespace {

// The tier's dictionary; a damaged one is left alone by readers and rebuilt by writers.
const Dictionary* tier_dict(const Variant& darray, std::string_view tier) {
    const Variant* t = darray.find(Key(tier));
    return t && t->is_dict() && !t->dict().empty() ? &t->dict() : nullptr;
}

Dictionary* tier_dict(Variant& darray, std::string_view tier) {
    // Testing through the const overload first means that a missing or damaged tier is not created
    // here. set_risk and add_visits then change nothing; disruption_check is the one that restores
    // the entry.
    return tier_dict(std::as_const(darray), tier) ? &darray.edit(Key(tier)).edit_dict() : nullptr;
}

std::string coloured(const std::string& text) { return std::string("[color=") + Globals::green + "]" + text + "[/color]"; }

}  // namespace

TierState tier_state(const Variant& darray, std::string_view tier) {
    const Dictionary* t = tier_dict(darray, tier);
    if (!t) return {};
    // The record {80: 2, street: 61} reads as threshold 80 and risk 2. Taking the first entry is
    // valid because tier_dict turns away empty dictionaries.
    const auto& [key, risk] = *t->begin();
    return {key.is_int() ? key.as_int() : 0, risk.as_int()};
}

void set_risk(Variant& darray, std::string_view tier, int64_t risk) {
    if (Dictionary* t = tier_dict(darray, tier)) t->begin()->second = Variant(risk);
}

int64_t visits(const Variant& darray, std::string_view tier, std::string_view street) {
    const Dictionary* t = tier_dict(darray, tier);
    if (!t) return 0;
    const Variant* v = t->find(Key(street));
    return v ? v->as_int() : 0;
}

int64_t add_visits(Variant& darray, std::string_view tier, std::string_view street, int64_t by) {
    Dictionary* t = tier_dict(darray, tier);
    if (!t) return 0;
    Variant& v = (*t)[Key(street)];
    v = Variant(v.as_int() + by);
    return v.as_int();
}

Check disrupt_tick(Progression& progression, const Street& street, begging::Draws& draws) {
    // Lowering comes before the check, so a cooldown of 15 reaches 0 on the fifteenth tick and
    // that same tick may prompt again.
    if (progression.disruption_popup > 0) --progression.disruption_popup;
    return disruption_check(progression, street, draws);
}

Check disruption_check(Progression& progression, const Street& street, begging::Draws& draws) {
    Check out;
    if (street.leaving) return out;
    Variant& darray = progression.darray;
    const std::string tier = progression.tier;
    if (!tier_dict(darray, tier)) {  // a damaged entry starts over; the other tiers keep theirs
        const Variant fresh = progression.reset_darrays();
        // reset_darrays knows only tier1 to tier6; with another key there is nothing to restore
        // and the check ends before counting.
        if (!fresh.has(Key(tier))) return out;
        if (!darray.is_dict()) darray = Dictionary{};
        darray.set(Key(tier), fresh[Key(tier)]);
    }
    const int64_t percent = progression.get_tier_percent();
    const int64_t count = add_visits(darray, tier, street.key, 1);
    const TierState state = tier_state(darray, tier);

    // The guide does not depend on the gate below, so one check can return both a guide and a
    // prompt.
    if (percent >= GUIDE_PERCENT && !street.guide_done) {
        out.guide = true;
        out.percent = percent;
        out.threshold = state.threshold;
    }
    // Both limits are strict: with threshold 80 it takes 81 percent and a 61st visit.
    if (!(percent > state.threshold && count > VISITS_BEFORE_WARNING && progression.disruption_popup == 0))
        return out;
    out.gate_passed = true;
    // Set before the draws, so a passed gate that ends without a prompt also costs the full
    // cooldown.
    progression.disruption_popup = PROMPT_COOLDOWN;

    if (state.risk == 0) {
        // A count of 61 falls to between 21 and 31, so at least 30 more visits pass before the
        // gate can open again.
        add_visits(darray, tier, street.key, -draws.range(30, 40));
        out.prompt = Progression::ELVL0;
        return out;
    }
    if (pursuers_come(draws, state.risk)) {
        // The pursuers fail only if the form's own tier differs from the current one and the form
        // is not ALWAYS_CAUGHT; otherwise they capture.
        if (street.own_tier != tier && street.form != ALWAYS_CAUGHT) {
            out.stop_timer = true;
            out.prompt = Progression::FLVL;
        } else {
            out.prompt = Progression::ELVL4;
        }
        return out;
    }
    if (draws.range(0, 4) == 0) out.prompt = risk_check(darray, tier, street.key, state.risk, draws);
    return out;
}

bool pursuers_come(begging::Draws& draws, int64_t risk) {
    // Higher risk narrows both ranges, so a 0 grows likelier: at risk 4 the first draw spans 0 to
    // 7 and the second 0 to 1, or 0 to 3 after a first 0. Risk 0 and 1 still use up both draws but
    // never bring the pursuers.
    const int64_t x = draws.range(0, 15 - 2 * risk);
    const int64_t second = x == 0 ? draws.range(0, 3) : draws.range(0, 5 - risk);
    return second == 0 && risk > 1;
}

std::string risk_check(Variant& darray, std::string_view tier, std::string_view street, int64_t risk,
                       begging::Draws& draws) {
    // From risk 4 on there are no more warnings, only the pursuers.
    if (visits(darray, tier, street) <= VISITS_BEFORE_WARNING || risk < 1 || risk > 3) return "";
    add_visits(darray, tier, street, -draws.range(30, 40));
    return "lvl" + std::to_string(risk);
}

void raise_risk(Progression& progression) {
    const std::string tier = progression.tier;
    set_risk(progression.darray, tier, tier_state(progression.darray, tier).risk + 1);
}

bool is_warning(std::string_view code) {
    // ELVL4 and FLVL are left out because they are outcomes of a pursuit, not warnings.
    return code == Progression::ELVL0 || code == Progression::ELVL1 || code == Progression::ELVL2 ||
           code == Progression::ELVL3;
}

std::string guide_text(int64_t percent, int64_t threshold) {
    return "Your " + coloured("Disruption Level") + " is currently at " + coloured(std::to_string(percent) + "%") +
           ", as people are beginning to notice you on the street. Do not allow this to exceed " +
           coloured(std::to_string(threshold) + "%") + ", or you risk being caught by the local police.\n" +
           coloured("(Check the top-right of the screen.)");
}

}  // namespace rudoz::escalation
