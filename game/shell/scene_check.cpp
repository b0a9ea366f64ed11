/*
 * Walks a scene's node data depth first and gathers names from it without making a node. The class
 * and instance lists share one walker and one duplicate filter. Instanced scenes are listed by
 * path but not opened, so their classes need a check of their own.
 */
#include "game/shell/scene_check.hpp"

#include <algorithm>

#include "engine/type_info.hpp"

namespace rudoz {

namespace {
void walk(const Variant& node, const std::function<void(const Variant&)>& visit, int depth = 0) {
    // The root is depth 0, so levels 0 to 256 are visited; the cap bounds the recursion on deeply
    // nested data.
    if (!node.is_dict() || depth > 256) return;
    visit(node);
    for (const Variant& c : node["children"].arr()) walk(c, visit, depth + 1);
}

void add_once(std::vector<std::string>& out, const std::string& s) {
    if (!s.empty() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
}
}  // namespace

std::vector<std::string> scene_classes(const Variant& scene) {
    std::vector<std::string> out;
    walk(scene["root"], [&](const Variant& n) {
        add_once(out, n["type"].as_string());
        add_once(out, n["script"].as_string());
    });
    return out;
}

std::vector<std::string> unknown_scene_classes(const Variant& scene) {
    std::vector<std::string> out;
    // The answer depends on what is registered at the time of the call, so registration must come
    // first.
    for (const std::string& c : scene_classes(scene))
        if (!node_types().find(c)) out.push_back(c);
    return out;
}

std::vector<std::string> scene_instances(const Variant& scene) {
    std::vector<std::string> out;
    walk(scene["root"], [&](const Variant& n) { add_once(out, n["instance"].as_string()); });
    return out;
}

}  // namespace rudoz
