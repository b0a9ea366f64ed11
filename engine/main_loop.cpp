#include "engine/main_loop.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace rudoz {

namespace {
// A stall (a debugger, a slow disk) must not turn into one giant step.
constexpr double MAX_FRAME_DELTA = 0.25;
}  // namespace

int run_main_loop(SceneTree& tree, const LoopSettings& s) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    bool first = true;
    int64_t frames = 0;
    double seconds = 0;
    while (!tree.quit_requested()) {
        if (s.max_frames >= 0 && frames >= s.max_frames) break;
        if (s.max_seconds >= 0 && seconds >= s.max_seconds - 1e-9) break;
        if (s.before_frame) s.before_frame();
        double delta = SceneTree::FIXED_STEP;
        if (!s.fake_clock && first) {
            // The first frame is drawn at once, not a frame's time after start-up
            // (which already took longer than that); it steps one fixed frame.
            last = clock::now();
            first = false;
        } else if (!s.fake_clock) {
            const double min_frame = tree.max_fps() > 0 ? 1.0 / tree.max_fps() : 0.0;
            auto now = clock::now();
            double elapsed = std::chrono::duration<double>(now - last).count();
            if (elapsed < min_frame) {
                std::this_thread::sleep_for(std::chrono::duration<double>(min_frame - elapsed));
                now = clock::now();
                elapsed = std::chrono::duration<double>(now - last).count();
            }
            last = now;
            delta = std::min(elapsed, MAX_FRAME_DELTA);
        }
        tree.frame(delta);
        if (s.after_frame) s.after_frame();
        ++frames;
        seconds += delta;
    }
    return tree.exit_code();
}

}  // namespace rudoz
