/*
 * Keeps one linear volume per bus; index() turns a name into the position shared by NAMES and
 * volumes_, with the Master at 0.
 */
#include "engine/audio/audio_buses.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log.hpp"

namespace rudoz {

int AudioBuses::index(std::string_view bus) const {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == bus) return int(i);
    return -1;
}

bool AudioBuses::set_volume(std::string_view bus, double linear) {
    int i = index(bus);
    if (i < 0) {
        log_warning("Unknown audio bus: " + std::string(bus));
        return false;
    }
    // std::clamp would let a NaN through, so non-finite input becomes full volume first.
    if (!std::isfinite(linear)) linear = 1.0;
    volumes_[size_t(i)] = std::clamp(linear, 0.0, 1.0);
    return true;
}

double AudioBuses::volume(std::string_view bus) const {
    int i = index(bus);
    return i < 0 ? -1.0 : volumes_[size_t(i)];
}

double AudioBuses::volume_db(std::string_view bus) const { return linear_to_db(volume(bus)); }

double AudioBuses::effective(std::string_view bus) const {
    int i = index(bus);
    if (i < 0) return 0.0;
    // The Master is not applied to itself: with Master and BGM both at 0.5, this gives 0.5 for
    // Master and 0.25 for BGM.
    return i == 0 ? volumes_[0] : volumes_[0] * volumes_[size_t(i)];
}

double AudioBuses::linear_to_db(double linear) {
    // Also catches the -1 that volume() returns for an unknown bus.
    if (linear <= 0.0) return -std::numeric_limits<double>::infinity();
    return 20.0 * std::log10(linear);
}

double AudioBuses::db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace rudoz
