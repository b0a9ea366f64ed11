/*
 * Wraps the process environment; reads return a copy, because a later change to the environment
 * may invalidate the pointer getenv gives.
 */
#include "engine/environment.hpp"

#include <cstdlib>

#include "engine/log.hpp"

namespace rudoz {

std::optional<std::string> env_get(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    // A variable set to nothing yields an empty string, not nullopt.
    return std::string(v);
}

bool env_set(const std::string& name, const std::string& value) {
    if (name.empty() || name.find('=') != std::string::npos) {
        log_error("cannot set the environment variable '" + name + "'");
        return false;
    }
    return ::setenv(name.c_str(), value.c_str(), 1) == 0;
}

}  // namespace rudoz
