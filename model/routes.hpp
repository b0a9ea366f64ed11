#pragma once
// The thirteen transformation routes. `Route` values follow the counter order
// (the key order of the form table and of the saved counters), which decides
// ties of the leading route; the drain matrix walks its own column order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rudoz {

enum class Route : uint8_t {
    Default,
    Healthy,
    Unhealthy,
    Liquid,
    Parasite,
    Anomaly,
    Anorexia,
    Centipede,
    Leech,
    Fetus,
    Alien,
    Rot,
    Vampire,
};

inline constexpr size_t ROUTE_COUNT = 13;

// clang-format off
// Counter order: Route's own order.
inline constexpr std::array<Route, ROUTE_COUNT> COUNTER_ORDER = {
    Route::Default, Route::Healthy, Route::Unhealthy, Route::Liquid, Route::Parasite,
    Route::Anomaly, Route::Anorexia, Route::Centipede, Route::Leech, Route::Fetus,
    Route::Alien, Route::Rot, Route::Vampire,
};

// Drain column order: the order of every row of the drain matrix.
inline constexpr std::array<Route, ROUTE_COUNT> DRAIN_ORDER = {
    Route::Healthy, Route::Unhealthy, Route::Liquid, Route::Parasite, Route::Anomaly,
    Route::Anorexia, Route::Centipede, Route::Leech, Route::Fetus, Route::Default,
    Route::Alien, Route::Rot, Route::Vampire,
};
// clang-format on

inline constexpr size_t route_index(Route r) { return size_t(r); }

// The route key ("healthy").
std::string_view route_name(Route r);
// The route of a route key, or nothing for any other text.
std::optional<Route> route_from_name(std::string_view name);

// Route key constants, under the names the rest of the game uses.
namespace routes {
inline constexpr const char* HEALTHY = "healthy";
inline constexpr const char* LIQUID = "liquid";
inline constexpr const char* UNHEALTHY = "unhealthy";
inline constexpr const char* PARASITE = "parasite";
inline constexpr const char* ANOMALY = "anomaly";
inline constexpr const char* ANOREXIA = "anorexia";
inline constexpr const char* CENTIPEDE = "centipede";
inline constexpr const char* LEECH = "leech";
inline constexpr const char* FETUS = "fetus";
inline constexpr const char* DEFAULT = "default";
inline constexpr const char* ALIEN = "alien";
inline constexpr const char* ROT = "rot";
inline constexpr const char* VAMPIRE = "vampire";
}  // namespace routes

// The route key constants as members, for the singletons that carry them under
// these names (Content.HEALTHY, Transform.VAMPIRE, ...).
struct RouteKeyConstants {
    static constexpr const char* HEALTHY = routes::HEALTHY;
    static constexpr const char* LIQUID = routes::LIQUID;
    static constexpr const char* UNHEALTHY = routes::UNHEALTHY;
    static constexpr const char* PARASITE = routes::PARASITE;
    static constexpr const char* ANOMALY = routes::ANOMALY;
    static constexpr const char* ANOREXIA = routes::ANOREXIA;
    static constexpr const char* CENTIPEDE = routes::CENTIPEDE;
    static constexpr const char* LEECH = routes::LEECH;
    static constexpr const char* FETUS = routes::FETUS;
    static constexpr const char* DEFAULT = routes::DEFAULT;
    static constexpr const char* ALIEN = routes::ALIEN;
    static constexpr const char* ROT = routes::ROT;
    static constexpr const char* VAMPIRE = routes::VAMPIRE;
};

}  // namespace rudoz
