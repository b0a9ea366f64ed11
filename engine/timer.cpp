/*
 * Counts time_left_ down by the scaled frame time and emits timeout when it runs out. start()
 * loads the count from wait_time_, and engine_process() either reloads it or ends the run. The
 * state is settled before each emit, so what a handler does with start() or stop() holds.
 */
#include "engine/timer.hpp"

#include "engine/log.hpp"

namespace rudoz {

void Timer::bind_type(TypeBuilder<Timer>& t) {
    t.property("wait_time", &Timer::wait_time, &Timer::set_wait_time)
        .property("one_shot", &Timer::one_shot, &Timer::set_one_shot)
        .property("autostart", &Timer::autostart, &Timer::set_autostart)
        .property("paused", &Timer::paused, &Timer::set_paused)
        .signal("timeout", &Timer::timeout)
        .method("start", [](Timer& self, const Array& args) { self.start(args.empty() ? -1 : args[0].as_float(-1)); })
        .method("stop", &Timer::stop);
}

void Timer::set_wait_time(double seconds) {
    // Written as a negation so that NaN is refused too; the old wait time stays.
    if (!(seconds > 0)) {
        log_error("timer " + name() + ": wait time must be above zero, got " + std::to_string(seconds));
        return;
    }
    if (seconds < MIN_STEP) {
        log_warning("timer " + name() + ": wait time " + std::to_string(seconds) + " s held at " +
                    std::to_string(MIN_STEP) + " s");
        seconds = MIN_STEP;
    }
    wait_time_ = seconds;
}

void Timer::start(double wait) {
    if (wait > 0) set_wait_time(wait);
    time_left_ = wait_time_;
    running_ = true;
}

void Timer::stop() {
    running_ = false;
    time_left_ = 0;
}

void Timer::ready() {
    // A timer already started by hand keeps the time it has left.
    if (autostart_ && !running_) start();
}

void Timer::engine_process(double scaled_delta) {
    if (!running_ || paused_) return;
    time_left_ -= scaled_delta;
    // Several cycles may end in one long frame (a high time scale): each one times out.
    // A hair of tolerance, so sixty 1/60 s frames make one second.
    constexpr double EPSILON = 1e-9;
    if (time_left_ > EPSILON) return;  // most frames: still counting down
    // A handler may delete this timer, so the loop tests self before it reads any member.
    NodeRef<Timer> self(this);
    for (int cycles = 0; self && running_ && time_left_ <= EPSILON; ++cycles) {
        if (cycles == MAX_CATCH_UP) {
            // Drops the remaining backlog and begins a full wait.
            time_left_ = wait_time_;
            break;
        }
        if (one_shot_) {
            running_ = false;
            time_left_ = 0;
        } else {
            // Adding keeps the overshoot. With a wait of 0.1 and a frame of 0.25, a fresh count
            // goes to -0.15, then -0.05, then 0.05: two timeouts.
            time_left_ += wait_time_;
        }
        timeout.emit();
    }
}

}  // namespace rudoz
