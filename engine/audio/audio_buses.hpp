#pragma once
// The three audio buses. Volumes are linear (0 = silent, 1 = full); the decibel
// form is what a mixer shows. A bus's output is its volume times the Master's.
#include <array>
#include <string>
#include <string_view>

namespace rudoz {

class AudioBuses {
public:
    static constexpr std::array<std::string_view, 3> NAMES = {"Master", "BGM", "SFX"};

    // Unknown bus names are ignored (logged) and read as -1.
    bool set_volume(std::string_view bus, double linear);
    double volume(std::string_view bus) const;
    double volume_db(std::string_view bus) const;  // -infinity when silent
    double effective(std::string_view bus) const;  // bus * Master (Master alone for "Master")

    static double linear_to_db(double linear);
    static double db_to_linear(double db);

private:
    int index(std::string_view bus) const;
    std::array<double, 3> volumes_{1.0, 1.0, 1.0};
};

}  // namespace rudoz
