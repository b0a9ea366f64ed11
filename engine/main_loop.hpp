#pragma once
// The frame loop of the program: real time capped at the tree's max_fps (60), or
// the fake clock's fixed 1/60 s frames with no sleeping (headless runs, tests).
// Runs until the tree asks to quit or a frame/time limit is reached.
#include <cstdint>
#include <functional>

#include "engine/scene_tree.hpp"

namespace rudoz {

struct LoopSettings {
    bool fake_clock = false;
    int64_t max_frames = -1;    // negative: no limit
    double max_seconds = -1;    // of frame time; negative: no limit
    std::function<void()> before_frame;  // the platform polls input here
    std::function<void()> after_frame;   // and draws here
};

// Answers the tree's exit code.
int run_main_loop(SceneTree& tree, const LoopSettings& settings);

}  // namespace rudoz
