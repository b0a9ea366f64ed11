#pragma once
// Everything the game installs in a scene tree before its first scene: the
// network hub, the rules singletons with the current language's texts, the save
// service over the data folder with the player's settings applied, music, and
// the Globals overlay that carries scene changes. The app calls it once; a test
// calls it on a fresh tree to run the game headless.
#include <filesystem>
#include <memory>

#include "engine/net/http_client.hpp"

namespace rudoz {

class AudioOut;
class SceneTree;
class SettingsSink;
class Model;

struct GameServices {
    std::unique_ptr<HttpClient> http;     // offline when empty; the tree takes it
    AudioOut* audio = nullptr;            // silent when null; must outlive the tree
    SettingsSink* settings_sink = nullptr;  // where window and volume settings go; none headless
    std::filesystem::path data_dir;       // the per-user folder when empty
};

Model& install_game(SceneTree& tree, GameServices services = {});

}  // namespace rudoz
