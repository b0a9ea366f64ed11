/*
 * Runs a list of steps one after another, each holding tweeners that share one clock. The building
 * methods append to the last step through add(), and the modifiers change the tweener that last()
 * finds. On each frame step() adds time to the current step, run_step() brings its tweeners up to
 * that time, and the surplus passes to the next step once all are finished. Property tweeners look
 * up their property and starting value when they first run, so they see the results of earlier
 * steps. kill() empties the list, so code that runs callbacks must check done_ before touching
 * steps_ again.
 */
#include "engine/tween.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/property_numbers.hpp"
#include "engine/scene_tree.hpp"

namespace rudoz {

// has_owner_ remembers that there was an owner, so that a deleted one can be told from a tween
// made without any.
Tween::Tween(SceneTree* tree, Node* owner) : tree_(tree), owner_(owner), has_owner_(owner != nullptr) {}

double Tween::Step::length() const {
    double len = 0;
    for (const auto& t : tweeners) len = std::max(len, t.delay + t.duration);
    return len;
}

Tween::Tweener& Tween::add(Tweener t) {
    // Defaults are copied here, so changing them later does not affect tweeners already added.
    t.trans = default_trans_;
    t.ease = default_ease_;
    // Once all steps have run, even a parallel tweener needs a new step, because step() does not
    // go back to a finished one.
    if (steps_.empty() || !(join_next_ || parallel_all_) || current_ >= steps_.size()) steps_.emplace_back();
    join_next_ = false;
    steps_.back().tweeners.push_back(std::move(t));
    return steps_.back().tweeners.back();
}

// Null before the first tweener and right after chain() has opened an empty step; the modifiers
// then change nothing.
Tween::Tweener* Tween::last() {
    if (steps_.empty() || steps_.back().tweeners.empty()) return nullptr;
    return &steps_.back().tweeners.back();
}

Tween& Tween::tween_property(Node* target, std::string_view property, Variant to, double duration) {
    Tweener t;
    t.kind = Tweener::Kind::Property;
    t.target = NodeRef<Node>(target);
    t.property = std::string(property);
    t.to = std::move(to);
    t.duration = std::max(0.0, duration);
    if (!target) {
        log_error("tween_property: no target node for '" + t.property + "'");
        t.broken = true;
    }
    add(std::move(t));
    return *this;
}

Tween& Tween::tween_interval(double seconds) {
    Tweener t;
    t.kind = Tweener::Kind::Interval;
    t.duration = std::max(0.0, seconds);
    add(std::move(t));
    return *this;
}

Tween& Tween::tween_callback(std::function<void()> fn) {
    Tweener t;
    t.kind = Tweener::Kind::Callback;
    t.callback = std::move(fn);
    add(std::move(t));
    return *this;
}

Tween& Tween::from(Variant value) {
    if (Tweener* t = last()) {
        t->from = std::move(value);
        t->has_from = true;
    }
    return *this;
}

Tween& Tween::delay(double seconds) {
    if (Tweener* t = last()) t->delay = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::trans(Trans tr) {
    if (Tweener* t = last()) t->trans = tr;
    return *this;
}

Tween& Tween::ease(Ease e) {
    if (Tweener* t = last()) t->ease = e;
    return *this;
}

Tween& Tween::parallel() {
    join_next_ = true;
    return *this;
}

Tween& Tween::set_parallel(bool on) {
    parallel_all_ = on;
    return *this;
}

Tween& Tween::chain() {
    join_next_ = false;
    // The next tweener opens a new step even under set_parallel.
    if (!steps_.empty() && !steps_.back().tweeners.empty()) steps_.emplace_back();
    // An empty step does no harm when it is run: its length is 0, so it passes all its time on.
    return *this;
}

void Tween::kill() {
    done_ = true;
    steps_.clear();
}

bool Tween::can_advance() const {
    if (done_) return false;
    if (has_owner_) {
        Node* o = owner_.get();
        // With an owner, its own process mode decides; the tree's pause is asked directly only for
        // tweens without one.
        return o && o->can_process();
    }
    return tree_ && !tree_->paused();
}

void Tween::start_property(Tweener& t) {
    t.started = true;
    Node* n = t.target.get();
    std::string error;
    if (!n || !resolve_property(*n, t.property, t.path, error)) {
        if (n) log_error("tween on " + n->path() + ": " + error);
        // A broken tweener writes nothing but still uses up its delay and duration, so the steps
        // after it keep their timing.
        t.broken = true;
        return;
    }
    const PropType type = t.path.type();
    Variant current;
    get_property(*n, t.path, current);
    // Both ends are brought to the property's own type, so that they can be blended. A null result
    // means the value does not fit.
    t.from = normalize_value(type, t.has_from ? t.from : current);
    Variant to = normalize_value(type, t.to);
    if (t.from.is_null() || to.is_null()) {
        log_error("tween on " + n->path() + ": property '" + t.property + "' cannot take " + t.to.to_string());
        t.broken = true;
        return;
    }
    t.to = std::move(to);
    if (takes_numbers(t.path)) {
        // The same values as numbers: the frames then write them without a Variant.
        const int count = number_count(t.path);
        for (int i = 0; i < count; ++i) {
            t.from_numbers[i] = count == 1 ? t.from.as_float() : t.from.at(size_t(i)).as_float();
            t.to_numbers[i] = count == 1 ? t.to.as_float() : t.to.at(size_t(i)).as_float();
        }
        // Stays 0 for other properties, which sends apply_property() down the Variant path.
        t.numbers = count;
    }
}

void Tween::apply_property(Tweener& t, double local) {
    Node* n = t.target.get();
    if (!n || t.broken) return;
    // A duration of 0 counts as complete, which avoids a division by zero and sets the target
    // value at once.
    const double progress = t.duration > 0 ? std::clamp(local / t.duration, 0.0, 1.0) : 1.0;
    if (t.numbers > 0) {
        // The blend interpolate_value makes, on plain numbers.
        double v[4];
        if (progress >= 1.0) {
            std::copy(t.to_numbers, t.to_numbers + t.numbers, v);
        } else {
            const double e = ease_value(t.trans, t.ease, progress);
            // From 10 to 20 with an eased progress of 0.5 this gives 15.
            for (int i = 0; i < t.numbers; ++i) v[i] = t.from_numbers[i] + (t.to_numbers[i] - t.from_numbers[i]) * e;
        }
        write_numbers(*n, t.path, v);
        return;
    }
    // The last frame lands exactly on the target value.
    Variant v = progress >= 1.0 ? t.to
                                : interpolate_value(t.path.type(), t.from, t.to, ease_value(t.trans, t.ease, progress));
    std::string error;
    set_property(*n, t.path, v, error);
}

bool Tween::run_step(size_t si) {
    constexpr double EPSILON = 1e-9;  // so sixty 1/60 s frames finish a 1 s tweener
    for (size_t i = 0; i < steps_[si].tweeners.size(); ++i) {
        // Looked up afresh each time: a callback may add tweeners.
        const double time = steps_[si].time;
        Tweener& t = steps_[si].tweeners[i];
        if (t.finished || time + EPSILON < t.delay) continue;
        const double local = time - t.delay;
        const bool at_end = local + EPSILON >= t.duration;
        switch (t.kind) {
            case Tweener::Kind::Property:
                if (!t.started) start_property(t);
                // At the end the full duration is passed, not local, which the tolerance may leave
                // a hair short. Progress is then exactly 1.
                apply_property(t, at_end ? t.duration : local);
                t.finished = at_end;
                break;
            case Tweener::Kind::Interval:
                t.finished = at_end;
                break;
            case Tweener::Kind::Callback: {
                t.finished = true;
                // Called through a copy, since kill() clears steps_ and would destroy the function
                // while it runs. Added tweeners may also move the vector, so t is not used after
                // the call.
                auto fn = t.callback;  // the callback may kill this tween
                if (fn) fn();
                if (done_) return false;
                break;
            }
        }
    }
    return true;
}

bool Tween::step(double scaled_delta) {
    if (done_) return false;
    if (has_owner_ && !owner_.get()) {
        kill();
        return false;
    }
    // Answers true because a held tween is still alive.
    if (!can_advance()) return true;  // held by the pause
    total_time_ += scaled_delta;
    double left = scaled_delta;
    while (current_ < steps_.size()) {
        steps_[current_].time += left;
        if (!run_step(current_)) return false;
        const Step& s = steps_[current_];
        const double len = s.length();
        bool all_done = true;
        for (const auto& t : s.tweeners) all_done = all_done && t.finished;
        if (!all_done) return true;
        // With a step of 0.3 s and frames of 0.2 s, the second frame reaches 0.4 and hands 0.1 to
        // the next step.
        left = std::max(0.0, s.time - len);  // carried into the next step
        ++current_;
    }
    // Set before the signal, so is_running() is already false in the handlers.
    done_ = true;
    finished.emit();
    return false;
}

}  // namespace rudoz
