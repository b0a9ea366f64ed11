#pragma once
// The public attention the girl draws (disruption value and tiers), the day
// clock with its daily events, the difficulty curve, the notes and the open
// store of progress facts; together the saved progress block.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/timer.hpp"
#include "engine/value_file.hpp"
#include "engine/variant.hpp"
#include "model/difficulty.hpp"
#include "model/routes.hpp"

namespace rudoz {

class Model;

class Progression : public Node {
    RUDOZ_NODE(Progression, Node)
public:
    explicit Progression(Model& model);
    // What the singleton does once every singleton exists.
    void on_create();

    // Disruption.
    static constexpr const char* TIER1 = "tier1";
    static constexpr const char* TIER2 = "tier2";
    static constexpr const char* TIER3 = "tier3";
    static constexpr const char* TIER4 = "tier4";
    static constexpr const char* TIER5 = "tier5";
    static constexpr const char* TIER6 = "tier6";
    static constexpr const char* ELVL0 = "lvl0";
    static constexpr const char* ELVL1 = "lvl1";
    static constexpr const char* ELVL2 = "lvl2";
    static constexpr const char* ELVL3 = "lvl3";
    static constexpr const char* ELVL4 = "lvl4";
    static constexpr const char* FLVL = "fail";
    static const std::vector<std::string>& eventkeys();

    std::string tier = TIER1;
    double value = 0.0;
    static constexpr double vrate = 1.0;
    Variant darray;
    int64_t disruption_popup = 0;
    Dictionary DFINAL;    // installed by the translation service
    Dictionary GAMEOVER;  // installed by the translation service

    static double max_values(std::string_view tier_key);
    static std::string tiers(std::string_view tier_key);
    // The forms tier n admits, in counter order.
    static Array tier_forms(std::string_view tier_key);
    // The base disruption of a form (1 for a form that has none).
    static int disrupt_ref(std::string_view form);
    // A place's drift amount, 0 for a place without one.
    static double disrupt_loc(std::string_view place);

    std::string get_form_tier(std::string_view form) const;
    int get_tier_percent() const;
    void add_value(double amount = vrate);
    void update_tier(double amount = 1.0);
    void update_disruption();
    Variant reset_darrays() const;
    // One drift step; answers the wait until the next one.
    double drift_step();
    void _on_AntiDisrupt_timeout();

    // Day clock.
    int64_t DAY = 1;
    int64_t DAY_VAL = 0;
    static constexpr int64_t DAY_MAX = 240;
    // Far past any real game; a saved day above it is held there.
    static constexpr int64_t MAX_SAVED_DAY = 1000000;
    static const std::vector<std::string>& entrance_items();
    Variant cloner_queue;  // job id -> {"item", "maxval", "val"}

    void _on_day_timer_timeout();
    void update_day(bool override_ = false);
    void update_foods();
    void _on_static_timer_timeout();
    // Announces what an NPC's first help unlocks (its areas, 2 s apart) or a route.
    void _notif_popup(const std::string& name);
    // Relays a stomach cut-scene key to the day overlay (hooks.play_stomach_scene).
    void _play_stomach_scene(const std::string& key);

    // Difficulty curve.
    static constexpr double BASE = difficulty::BASE;
    static constexpr double DEFAULT = difficulty::DEFAULT;
    static constexpr double PERFECT = difficulty::PERFECT;
    static int64_t custom_bucket_curve(int64_t x, double y = 0.9, int64_t z = -1);
    void update_progress();
    void _on_timer_timeout();

    // The child timers: the day tick, the drift, the difficulty curve and
    // play time, each repeating.
    Timer& day_timer() { return *day_timer_; }
    Timer& anti_disrupt() { return *anti_disrupt_; }
    Timer& progress_timer() { return *progress_timer_; }
    Timer& static_timer() { return *static_timer_; }

    // Notes and progress facts.
    Variant notes;
    Dictionary note_refs;      // installed by the translation service
    Dictionary default_notes;  // {"notes": {1..30: lore line}}, installed likewise
    Variant other_data;
    void new_note(const std::string& key, std::optional<std::string> text = std::nullopt);
    void get_daily_random_food_hint_note_from_route(std::optional<std::string> route = std::nullopt);
    Variant reset_notes() const { return Variant(Dictionary{}); }
    Variant reset_other_data() const { return Variant(default_notes); }

    // The progress block, saved as "progress".
    Variant get_data() const;
    // The same block written straight into a save's text, the notes and the
    // progress facts copied from their text of the last save where unchanged.
    void write_data(ValueFileWriter& out) const;
    void sync_data(const Variant& block);
    Variant reset_data() const;

    // The debug text box: each line added ends with a line break.
    std::string debug_text;
    void add_line(std::string_view text);

    // The number of the current tier (1..6); a broken tier key counts as the first.
    int tier_number() const;

private:
    std::string translate(std::string_view text) const;
    struct CurveCache {
        int64_t day = -1;
        std::string form;
        difficulty::DayCost cost;
    } curve_cache_;
    mutable ValueTextCache notes_text_;
    mutable ValueTextCache other_data_text_;
    Model& model_;
    Timer* day_timer_;
    Timer* anti_disrupt_;
    Timer* progress_timer_;
    Timer* static_timer_;
};

}  // namespace rudoz
