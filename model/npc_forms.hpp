#pragma once
// The street NPCs' own forms: seven routes of three stages each, with
// thresholds of their own. The rules that move the NPCs' counters are members
// of Transform (npc_forms.cpp).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/variant.hpp"
#include "model/routes.hpp"

namespace rudoz::npc_forms {

inline constexpr size_t STAGES = 3;

// Thresholds of an NPC route's stages, ascending; empty for a route that no
// NPC counts ("liquid", "centipede", ...).
std::span<const int> thresholds(Route r);
bool is_npc_route(Route r);
// The highest threshold (0 for a route without NPC stages).
int cap(Route r);
// The route and stage of an NPC form key ("healthy3" -> healthy, 3); false for
// BASE, for the girl-only stages ("default4") and any other text.
bool parse(std::string_view form, Route& route, size_t& stage);

// npc_forms: NPC route -> {threshold: form key}, routes in NPC counter order.
const Dictionary& table();

}  // namespace rudoz::npc_forms
