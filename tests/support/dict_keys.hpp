#pragma once
// The keys of a dictionary value as text, in their stored order: saved
// records are compared key by key, order included.
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz::test_support {

inline std::vector<std::string> keys_of(const Variant& v) {
    std::vector<std::string> out;
    for (const auto& [k, _] : v.dict()) out.push_back(k.to_string());
    return out;
}

}  // namespace rudoz::test_support
