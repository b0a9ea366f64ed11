/*
 * Registers the node types, adds the two singletons to the tree and points both music lookup and
 * pack mounting at this tree's resource paths.
 */
#include "game/shell/shell_setup.hpp"

#include "engine/scene_tree.hpp"
#include "game/shell/dlc_loader.hpp"
#include "game/shell/shell_types.hpp"
#include "game/shell/sound.hpp"
#include "game/shell/spine.hpp"

namespace rudoz {

void install_shell(SceneTree& tree, AudioOut* audio) {
    register_shell_types();
    auto* sound = tree.add_autoload("Sound", std::make_unique<Sound>(audio));
    ResourcePaths& paths = tree.resources();
    // Replaces the finder Sound was built with, which asks the active paths rather than this
    // tree's own.
    sound->set_track_finder([&paths](const std::string& track) -> std::optional<std::string> {
        auto file = paths.find("audio/bgm/" + track + ".ogg");
        if (!file) return std::nullopt;
        return file->string();
    });
    tree.add_autoload("Spine", std::make_unique<Spine>());
    // The tree's asset roots, while the tree lasts.
    DlcLoader::set_mounter([&paths, alive = life_of(tree.root())](const std::filesystem::path& dir) {
        // The mounter can be called after the tree is gone, so the life test must come before
        // paths is touched; it then answers false.
        return alive.alive() && paths.add_root(dir);
    });
}

}  // namespace rudoz
