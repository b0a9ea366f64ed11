#pragma once
// What the girl's body becomes: one counter per route, moved by every food
// through the drain matrix; the leading route's counter picks her form. Also
// keeps the five street NPCs' counters, forms and hunger stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/variant.hpp"
#include "model/route_counters.hpp"
#include "model/routes.hpp"

namespace rudoz {

class Model;

class Transform : public Node, public RouteKeyConstants {
    RUDOZ_NODE(Transform, Node)
public:
    explicit Transform(Model& model);
    // What the singleton does once every singleton exists.
    void on_create();

    static constexpr const char* BASE = "healthy0";

    // Saved as "form_counter" and "current_form".
    RouteCounters form_counter;
    std::string current_form = BASE;

    // Applies a food's route units, or one unit of a route key, then clamps
    // every counter to its route's range. Any other id is logged and ignored.
    void update_health_levels(std::string_view id);
    // The form of the current counters; stores it in `current_form` and
    // records it in the progress facts' "formindex".
    std::string get_active_form_key();
    // The threshold of that form (0 for BASE); changes nothing.
    int get_active_form_threshold() const;
    std::string get_top_result() const;
    Route top_route() const;

    int get_total_of_form(std::string_view route) const;
    std::optional<std::string> get_first_form(std::string_view route) const;
    // The route's form after (or before) `form`; a form outside the route
    // stands after its last one. Nothing past either end.
    std::optional<std::string> get_next_form(std::string_view route, std::string_view form, bool next = true) const;
    // The threshold of that form, 0 past either end.
    int get_next_form_value(std::string_view route, std::string_view form, bool next = true) const;
    std::optional<std::string> get_route(std::string_view form) const;
    std::optional<std::string> get_form_key(std::string_view form) const { return get_route(form); }
    // Route key -> its form keys in threshold order.
    Dictionary get_phases() const;
    RouteCounters reset_counters() const;

    // The drain target of a unit of `source` with `blocked` routes left
    // alone, over the girl's counters or, given an NPC key, that NPC's; empty
    // when there is none.
    std::string _get_priority_reduction_target(std::string_view source, const std::vector<std::string>& blocked,
                                               const std::string* npc = nullptr) const;
    std::optional<Route> priority_reduction_target(Route source, const RouteCounters& levels) const;
    // One unit of growth of a counter.
    static void grow(int& level);

    // NPCs. Keyed by "crippled", "oldwoman", "pregnant", "starving", "youngboy".
    static const std::vector<std::string>& npc_keys();
    static const std::vector<Route>& npc_routes();
    static constexpr int npc_satiation = 100;
    static constexpr int npc_thirstmax = 100;
    Dictionary npc_counter;    // saved as "npc_counter"
    Dictionary npc_curr_form;  // saved as "npc_curr_form"
    Dictionary npc_anorexia;
    Dictionary reset_npc_counters() const;
    Dictionary reset_npc_forms() const;
    // The NPC hunger and thirst stores: after a new game's reset (and on
    // Continue) they are the game record's own "npc_hunger"/"npc_thirst".
    Dictionary& npc_hunger();
    Dictionary& npc_thirst();
    void link_npc_stores_to_record(bool linked) { npc_stores_linked_ = linked; }

    // NPC forms (npc_forms.cpp). An unknown NPC key is logged and changes nothing.
    // NPC route -> {threshold: form key}.
    static const Dictionary& npc_forms();
    // One step of an NPC's counters for an item code or an NPC route key.
    void npc_update_health_lvls(std::string_view id, std::string_view npc);
    // The NPC's form for its counters; stores it in `npc_curr_form` and records
    // "<npc>_<form>" in the progress facts' "formindex".
    std::optional<std::string> get_npc_active_form_key(std::string_view npc);
    // The threshold of that form (0 for BASE); changes nothing.
    int get_npc_active_form_threshold(std::string_view npc) const;
    std::optional<std::string> get_npc_top_result(std::string_view npc) const;
    int get_npc_total_of_form(std::string_view route) const;
    std::optional<std::string> get_npc_next_form(std::string_view route, std::string_view form, bool next = true) const;
    int get_npc_next_form_value(std::string_view route, std::string_view form, bool next = true) const;
    std::optional<std::string> get_npc_form_key(std::string_view form) const;
    // Feeding: the food's hunger and thirst fill the NPC's stores (held to their
    // limits), then one step and the new form, which is answered.
    std::optional<std::string> feed_npc(std::string_view npc, std::string_view code);
    // Hunger ticks an NPC spends at 0 before it takes an "anorexia" step.
    static constexpr int64_t NPC_STARVATION_TICKS = 30;
    // One check of the HUD's hunger timer for every NPC; answers the NPCs that
    // took a starvation step (the HUD announces each).
    std::vector<std::string> npc_hunger_tick();

private:
    void record_form(const std::string& entry);
    bool is_npc(std::string_view npc) const;
    RouteCounters npc_levels(std::string_view npc) const;
    Route npc_top_route(std::string_view npc) const;
    Model& model_;
    bool npc_stores_linked_ = false;
    Dictionary own_npc_hunger_;
    Dictionary own_npc_thirst_;
};

}  // namespace rudoz
