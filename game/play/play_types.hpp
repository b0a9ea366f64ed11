#pragma once
// Registers the play frame's scene classes (HUD, stat bars, disruption widget,
// play-scene pattern, day overlay, game-over screen, developer scene) once,
// and installs the run-long day overlay under Progression.
namespace rudoz {
class Model;
void register_play_types();
void install_play(Model& model);
}  // namespace rudoz
