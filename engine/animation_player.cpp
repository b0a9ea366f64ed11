/*
 * Plays a node's named animations by moving a play head each step, setting the tracked properties
 * and calling the methods whose keys it passes. start chooses the animation, shows its first pose
 * and leaves calls at the starting time to the first engine_process, which fresh_ tells to include
 * them. Within a step the calls run before the values are applied. A call may stop, switch or free
 * the player, so the code after the calls checks that it is still there and playing the same
 * animation.
 */
#include "engine/animation_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"

namespace rudoz {

namespace {
// current_animation returns a reference, so the empty name needs an object that outlives the call.
const std::string NO_NAME;
constexpr double EPSILON = 1e-9;
}  // namespace

void AnimationPlayer::bind_type(TypeBuilder<AnimationPlayer>& t) {
    t.property("autoplay", &AnimationPlayer::autoplay, &AnimationPlayer::set_autoplay)
        .signal("animation_started", &AnimationPlayer::animation_started)
        .signal("animation_finished", &AnimationPlayer::animation_finished)
        .method("play", [](AnimationPlayer& p, const Array& a) { p.play(a.empty() ? "" : a[0].as_string()); })
        .method("play_backwards",
                [](AnimationPlayer& p, const Array& a) { p.play_backwards(a.empty() ? "" : a[0].as_string()); })
        .method("stop", &AnimationPlayer::stop);
}

void AnimationPlayer::add_animation(const std::string& name, Animation anim) {
    animations_[name] = std::make_shared<const Animation>(std::move(anim));
}

// Removing the assigned animation ends its play without animation_finished; assigned_ keeps the
// name.
bool AnimationPlayer::remove_animation(const std::string& name) {
    if (name == assigned_) playing_ = false;
    return animations_.erase(name) > 0;
}

const Animation* AnimationPlayer::animation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AnimationPlayer::animation_names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : animations_) out.push_back(name);
    return out;
}

const std::string& AnimationPlayer::current_animation() const { return playing_ ? assigned_ : NO_NAME; }

double AnimationPlayer::current_length() const {
    const Animation* a = animation(assigned_);
    return a ? a->length : 0.0;
}

void AnimationPlayer::play(const std::string& name) { start(name, false); }

void AnimationPlayer::play_backwards(const std::string& name) { start(name, true); }

// An empty name means the animation last assigned. One already playing in the same direction is
// left running, not restarted; after a stop or the end it starts over. A change of direction jumps
// to the end where the new direction begins.
void AnimationPlayer::start(const std::string& wanted, bool backwards) {
    const std::string name = wanted.empty() ? assigned_ : wanted;
    const Animation* anim = animation(name);
    if (!anim) {
        log_error("animation player " + path() + ": no animation '" + name + "'");
        return;
    }
    if (playing_ && name == assigned_ && backwards == backwards_) return;
    report_bad_tracks(name, *anim);
    assigned_ = name;
    backwards_ = backwards;
    playing_ = true;
    fresh_ = true;
    position_ = backwards ? anim->length : 0.0;
    NodeRef<Node> self(this);
    apply_values(*anim, position_);
    if (self) animation_started.emit(name);
}

void AnimationPlayer::stop() { playing_ = false; }

// Moves the play head and sets the values, playing or not, without firing the calls in between.
void AnimationPlayer::seek(double seconds) {
    const Animation* anim = animation(assigned_);
    if (!anim) return;
    position_ = std::clamp(seconds, 0.0, anim->length);
    apply_values(*anim, position_);
}

void AnimationPlayer::ready() {
    if (!autoplay_.empty()) play(autoplay_);
}

// The copy shares the animations themselves, which are const; add_animation on either player puts
// a new object in its own map only. What was playing, and where, is not copied here.
void AnimationPlayer::copy_state_to(Node& copy) const {
    static_cast<AnimationPlayer&>(copy).animations_ = animations_;
}

// Logs at most one fault a track and stops nothing: play goes on with the tracks that work.
void AnimationPlayer::report_bad_tracks(const std::string& name, const Animation& anim) {
    for (size_t i = 0; i < anim.tracks.size(); ++i) {
        const AnimationTrack& track = anim.tracks[i];
        const std::string where = "animation player " + path() + ", animation '" + name + "', track " +
                                  std::to_string(i) + ": ";
        Node* target = track_target(track);
        if (!target) {
            log_error(where + "no node at '" + track.node + "'");
            continue;
        }
        if (track.is_method_track()) {
            for (const auto& c : track.calls)
                if (!target->type_info().method(c.method)) {
                    log_error(where + target->type_name() + " has no method '" + c.method + "'");
                    break;
                }
            continue;
        }
        PropertyPath prop;
        std::string error;
        if (!resolve_property(*target, track.property, prop, error)) {
            log_error(where + error);
            continue;
        }
        for (const auto& k : track.keys)
            if (normalize_value(prop.type(), k.value).is_null()) {
                log_error(where + "'" + track.property + "' cannot take " + k.value.to_string());
                break;
            }
    }
}

// Looked up anew at each use, so a target freed or added since the start is noticed.
Node* AnimationPlayer::track_target(const AnimationTrack& track) { return get_node(track.node); }

void AnimationPlayer::apply_values(const Animation& anim, double t) {
    for (const AnimationTrack& track : anim.tracks) {
        if (track.is_method_track() || track.keys.empty()) continue;
        Node* target = track_target(track);
        if (!target) continue;
        apply_track_value(*target, track, t);
    }
}

// Collects the due calls before making them, since a call may change the tree. From 0.38 to 0.40 a
// key at 0.40 fires; the next step starts at 0.40 and leaves it out. include_from takes in a key
// exactly on from, such as one at 0 when play begins.
void AnimationPlayer::fire_calls(const Animation& anim, double from, double to, bool include_from) {
    struct Due { double time; const AnimationTrack* track; const AnimationTrack::Call* call; };
    std::vector<Due> due;
    const bool forward = from <= to;
    for (const AnimationTrack& track : anim.tracks)
        for (const auto& c : track.calls) {
            // Half-open (from, to], both ends nudged the same way, so a key hit by
            // one frame's end is not hit again by the next frame's start.
            const bool past_from = forward ? c.time > from + (include_from ? -EPSILON : EPSILON)
                                           : c.time < from - (include_from ? -EPSILON : EPSILON);
            const bool before_to = forward ? c.time <= to + EPSILON : c.time >= to - EPSILON;
            if (past_from && before_to) due.push_back({c.time, &track, &c});
        }
    // Calls run in the order the play head meets them, across tracks; equal times keep the order
    // of the tracks.
    std::stable_sort(due.begin(), due.end(),
                     [forward](const Due& a, const Due& b) { return forward ? a.time < b.time : a.time > b.time; });
    NodeRef<Node> self(this);
    for (const Due& d : due) {
        if (!self) return;
        Node* target = track_target(*d.track);
        // A missing method was reported when the play started.
        if (target && target->type_info().method(d.call->method)) target->call(d.call->method, d.call->args);
    }
}

void AnimationPlayer::engine_process(double scaled_delta) {
    if (!playing_) return;
    auto it = animations_.find(assigned_);
    if (it == animations_.end()) {
        playing_ = false;
        return;
    }
    // Held here: a method key may replace or remove the animation under us.
    const std::string name = assigned_;
    const std::shared_ptr<const Animation> held = it->second;
    const Animation& a = *held;
    NodeRef<Node> self(this);
    const double prev = position_;
    const bool include_start = fresh_;
    // Cleared before the calls, as one of them may start another animation, which sets fresh_ for
    // itself.
    fresh_ = false;
    double pos = backwards_ ? prev - scaled_delta : prev + scaled_delta;
    const bool at_end = backwards_ ? pos <= EPSILON : pos >= a.length - EPSILON;
    if (!at_end) {
        position_ = pos;
        fire_calls(a, prev, pos, include_start);
        if (self && playing_ && assigned_ == name) apply_values(a, pos);
        return;
    }
    const double end = backwards_ ? 0.0 : a.length;
    if (a.loop && a.length > 0) {
        // Finish this pass, then carry on from the other end.
        fire_calls(a, prev, end, include_start);
        if (!self || !playing_ || assigned_ != name) return;
        // At length 1, a step from 0.95 to 1.05 leaves over = 0.05; backwards from 0.05 to -0.05
        // the position becomes 0.95. fmod drops whole passes: at length 0.5, a pos of 1.7 leaves
        // 0.2, and the calls of the passes between are not fired.
        const double over = std::fmod(backwards_ ? -pos : pos - a.length, a.length);
        const double start = backwards_ ? a.length : 0.0;
        position_ = backwards_ ? a.length - over : over;
        fire_calls(a, start, position_, true);
        if (self && playing_ && assigned_ == name) apply_values(a, position_);
        return;
    }
    position_ = end;
    fire_calls(a, prev, end, include_start);
    if (!self || !playing_ || assigned_ != name) return;
    apply_values(a, end);
    // Cleared before the signal, so a handler that plays the same animation again gets a real
    // start, not the early return in start. Nothing here touches the player after the signal, as a
    // handler may have freed it.
    playing_ = false;
    animation_finished.emit(name);
}

}  // namespace rudoz
