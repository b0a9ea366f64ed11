#pragma once
// Frames run with a short real pause after each one, so that requests served on
// other threads (a local HTTP server, the client's worker) get time to answer.
#include <chrono>
#include <thread>

#include "engine/scene_tree.hpp"

namespace rudoz::test_support {

// Runs frames until `done()` holds or `max_frames` have run.
template <class Done>
void run_frames_until(SceneTree& tree, int max_frames, Done done, int pause_ms = 5) {
    for (int i = 0; i < max_frames && !done(); ++i) {
        tree.step_frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
    }
}

// Runs exactly `frames` frames.
inline void run_frames(SceneTree& tree, int frames, int pause_ms = 5) {
    const auto never = [] { return false; };
    run_frames_until(tree, frames, never, pause_ms);
}

}  // namespace rudoz::test_support
