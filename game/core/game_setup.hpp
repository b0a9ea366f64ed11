#pragma once
// Everything the game installs in a scene tree before its first scene: the
// network hub, the rules singletons with the current language's texts, and the
// Globals overlay that carries scene changes. The app calls it once; a test
// calls it on a fresh tree to run the game headless.
#include <memory>

#include "engine/net/http_client.hpp"

namespace rudoz {

class SceneTree;
class Model;

struct GameServices {
    std::unique_ptr<HttpClient> http;  // offline when empty
};

Model& install_game(SceneTree& tree, GameServices services = {});

}  // namespace rudoz
