/*
 * Reads the story table from a JSON file into one Variant, which stays an empty dictionary unless
 * the whole load succeeds.
 */
#include "game/story/dscript.hpp"

#include <fstream>
#include <sstream>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/resource_paths.hpp"

namespace rudoz {

std::string DScript::default_path() {
    auto file = ResourcePaths::active().find_data("story/dscript.json");
    // When the lookup finds nothing, this relative path is still tried, and it gives the error
    // message a name to show.
    return file ? file->string() : std::string("story/dscript.json");
}

DScript::DScript() : DScript(default_path()) {}

DScript::DScript(const std::string& path) : story(Dictionary{}) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log_error("story table not found: " + path);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<Variant> parsed = parse_json_variant(text.str());
    if (!parsed || !parsed->is_dict()) {
        log_error("story table is not a JSON object: " + path);
        return;
    }
    // Reached only with a parsed dictionary, so readers need not handle another type after
    // loading.
    story = std::move(*parsed);
}

}  // namespace rudoz
