#pragma once
// Environment variables of the running process.
#include <optional>
#include <string>

namespace rudoz {

std::optional<std::string> env_get(const std::string& name);  // nullopt when unset
// Sets (replacing) a variable; false for an empty name or one containing '='.
bool env_set(const std::string& name, const std::string& value);

}  // namespace rudoz
