#pragma once
// Scenes as data. A scene path "game/hud" names the file assets/scenes/game/hud.json
// (through ResourcePaths, so content packs can add or replace scenes). Files are
// parsed once and cached; each `instance` builds a fresh node tree.
//
// File format:
//   {"root": NODE, "connections": [[from_node_path, signal, handler], ...]}
//   NODE = {"type": "Node2D", "name": "machine", "script": "VendingMachine",
//           "props": {"position": [912, 380], "modulate": "#191919e0"},
//           "groups": ["machine"], "unique": true,
//           "animations": {"toggle": ANIMATION},        (AnimationPlayer only; see animation.hpp)
//           "children": [NODE, ...]}
//        | {"instance": "game/hud", "name": "hud", "props": {...}, "groups": [...], "children": [...]}
// "script" names a registered scene class (a node type derived from "type", which
// may then be left out). The first build of a file checks it whole and records a
// plan of it (types, resolved properties, animations, nested scenes); later
// instances are made from the plan. Shipped scene files and the registered
// types do not change while the game runs; reload_current_scene clears the
// cache, plans included, to pick up edited files. Connections run from a node (path relative to the root,
// "." for the root) to a handler of the root's class, registered by name with
// TypeBuilder::handler. Anything wrong (bad JSON, unknown key, type, property,
// signal or handler, wrong handler arguments) fails the whole instance with one
// log line naming the file and the node.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/resource_paths.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class SceneLoader {
public:
    explicit SceneLoader(const ResourcePaths& paths) : paths_(paths) {}

    // "game/hud" -> "scenes/game/hud.json".
    static std::string file_for(std::string_view scene_path);
    bool exists(std::string_view scene_path) const;
    // A new node tree of the scene; nullptr (after one log line) on any failure.
    std::unique_ptr<Node> instance(std::string_view scene_path);
    // The same from JSON text; `scene_path` names it in messages and is recorded
    // as the root's scene file.
    std::unique_ptr<Node> instance_from_text(std::string_view text, std::string_view scene_path);
    void clear_cache() { cache_.clear(); }
    size_t cached_count() const { return cache_.size(); }

private:
    struct Plan;
    struct Packed {
        std::string scene_path;
        std::string file;  // for messages
        Variant data;
        // Recorded by the first build that succeeds; `data` outlives it.
        mutable std::shared_ptr<const Plan> plan;
    };
    friend class SceneBuilder;
    std::shared_ptr<const Packed> load(std::string_view scene_path, std::string& error);
    static std::shared_ptr<const Packed> parse(std::string_view text, std::string scene_path, std::string file,
                                               std::string& error);
    std::unique_ptr<Node> build(const Packed& packed, std::vector<std::string>& chain, std::string& error);
    // The tree of a scene asked for directly (not nested in another); a missing
    // `packed` or a failed build logs `error` once and answers nullptr.
    std::unique_ptr<Node> build_outermost(const Packed* packed, std::string_view scene_path, std::string& error);

    const ResourcePaths& paths_;
    std::map<std::string, std::shared_ptr<const Packed>, std::less<>> cache_;
};

}  // namespace rudoz
