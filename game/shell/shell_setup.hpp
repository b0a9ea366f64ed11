#pragma once
// Installs the shell in a scene tree whose rules singletons are installed: the
// node types of the shell for scene files, the singletons `Sound` (music through
// `audio`, which must outlive the tree) and `Spine`, and the way content packs
// are laid over the assets.
namespace rudoz {

class AudioOut;
class SceneTree;

void install_shell(SceneTree& tree, AudioOut* audio);

}  // namespace rudoz
