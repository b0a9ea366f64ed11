#pragma once
// The story table: arc name -> node key -> node, read by the story reader.
// The game ships one arc, "sample1", in data/story/dscript.json.
#include <string>

#include "engine/variant.hpp"

namespace rudoz {

class DScript {
public:
    // Loads the shipped table through the game's file lookup (a content pack's
    // table before the game's); a missing or damaged file is logged once and
    // leaves an empty story.
    DScript();
    explicit DScript(const std::string& path);

    static std::string default_path();
    static constexpr const char* ARC = "sample1";
    static constexpr const char* START = "prologue";

    Variant story;
};

}  // namespace rudoz
