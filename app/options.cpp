/*
 * Turns the argument list into an Options value in one pass from left to right, stopping at the
 * first argument it cannot accept. Values are checked before the pass goes on, and a failure comes
 * back as an empty optional with a message, leaving the printing to the caller. A repeated option
 * keeps its last value.
 */
#include "app/options.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/resource_paths.hpp"

namespace rudoz {

namespace {
// The end check refuses trailing text, so "12x" and "1.5" fail, and a number too large for int64_t
// fails through ec. "-1" parses but is refused by the sign test.
bool parse_count(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// strtod also takes exponents, so "1e3" is 1000; it reads "inf" and "nan" too, which isfinite then
// refuses.
bool parse_seconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}

bool is_language_code(const std::string& s) {
    if (s.size() < 2 || s.size() > 8) return false;
    for (char c : s)
        if (!std::islower(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

std::string usage_text() {
    return "usage: rudoz [--headless] [--data-dir DIR] [--frames N] [--seconds S] [--lang CODE] [--scene PATH]\n"
           "             [--screenshot FILE]\n";
}

OptionsResult parse_options(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the next argument so the loop does not read it as an option. Whatever
        // stands there is taken: in "--lang --help" the value is "--help", which is_language_code
        // refuses.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // The pass goes on after this, so a bad argument later still gives an error.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return {std::nullopt, "--data-dir needs a folder"};
            o.data_dir = v;
        } else if (a == "--frames") {
            if (!value(v) || !parse_count(v, o.frames))
                return {std::nullopt, "--frames needs a whole number of frames, 0 or more"};
        } else if (a == "--seconds") {
            if (!value(v) || !parse_seconds(v, o.seconds))
                return {std::nullopt, "--seconds needs a number of seconds, 0 or more"};
        } else if (a == "--lang") {
            if (!value(v) || !is_language_code(v)) return {std::nullopt, "--lang needs a language code such as eng or chi"};
            o.lang = v;
        } else if (a == "--scene") {
            if (!value(v) || !ResourcePaths::is_safe_relative(v))
                return {std::nullopt, "--scene needs a scene path such as game/main_menu (a file under assets/scenes/, without .json)"};
            o.scene = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return {std::nullopt, "--screenshot needs a file name"};
            o.screenshot = v;
        } else {
            return {std::nullopt, "unknown argument '" + a + "'"};
        }
    }
    return {o, ""};
}

}  // namespace rudoz
