#pragma once
// The command line of the `rudoz` executable. Development aids, not game features:
//   --headless        no window, fake clock (fixed 1/60 s frames, no sleeping)
//   --data-dir DIR    the per-user data folder to use instead of the usual one
//   --frames N        quit after N frames          --seconds S   quit after S seconds of frames
//   --lang CODE       start in this language ("eng", "chi", ...)
//   --scene PATH      start in this scene ("game/main_menu") instead of the first one
//   --screenshot FILE save the last frame as PNG (needs the window)
//   --help
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rudoz {

struct Options {
    bool headless = false;
    bool help = false;
    std::string data_dir;
    int64_t frames = -1;    // negative: no limit
    double seconds = -1;    // negative: no limit
    std::string lang;
    std::string scene;
    std::string screenshot;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // when options is empty: what was wrong, for the user
};

// `args` without the program name.
OptionsResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

}  // namespace rudoz
