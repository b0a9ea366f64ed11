#pragma once
// A countdown node. One-shot timers stop after their timeout; repeating ones start
// the next cycle at once, whatever their handler does. Changing wait_time while
// running takes effect from the next cycle. Timers follow the tree's pause (per
// their process mode) and the global time scale.
#include "engine/frame_steps.hpp"
#include "engine/node.hpp"

namespace rudoz {

class Timer : public Node {
    RUDOZ_NODE(Timer, Node)
public:
    static void bind_type(TypeBuilder<Timer>& t);
    using Node::Node;

    double wait_time() const { return wait_time_; }
    // Must be > 0 (logged and ignored otherwise); a wait below MIN_STEP is held
    // there with a log line. At most MAX_CATCH_UP cycles end in one frame.
    void set_wait_time(double seconds);
    bool one_shot() const { return one_shot_; }
    void set_one_shot(bool v) { one_shot_ = v; }
    bool autostart() const { return autostart_; }  // start when the timer enters the tree
    void set_autostart(bool v) { autostart_ = v; }

    void start() { start(-1); }
    void start(double wait);                        // wait > 0 also sets wait_time
    void stop();
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? time_left_ : 0.0; }
    // A paused timer keeps its time left without counting down (independent of the tree's pause).
    bool paused() const { return paused_; }
    void set_paused(bool v) { paused_ = v; }

    Signal<> timeout;

protected:
    void ready() override;
    void engine_process(double scaled_delta) override;

private:
    double wait_time_ = 1.0;
    double time_left_ = 0.0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace rudoz
