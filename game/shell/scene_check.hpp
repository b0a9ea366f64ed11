#pragma once
// Checks on a scene file's data before anything is made from it: which node
// types and scene classes it names, and whether they are all ones the game has
// registered. Content packs use it so that a pack can only arrange what the game
// already knows how to make.
#include <string>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz {

// Every "type" and "script" named in the scene's node tree, in order, once each.
std::vector<std::string> scene_classes(const Variant& scene);
// The named classes the node type registry does not know.
std::vector<std::string> unknown_scene_classes(const Variant& scene);
// Scene paths the tree instances ("instance").
std::vector<std::string> scene_instances(const Variant& scene);

}  // namespace rudoz
