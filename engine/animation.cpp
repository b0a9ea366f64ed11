/*
 * Turns a scene file's animation object into sorted tracks, and works out a track's value at a
 * given time to set it on a node. Reading stops at the first fault and gives no animation, so a
 * value track read here has at least one key, in time order. Applying first tries a path over
 * plain doubles and falls back to Variants where a value does not fit it. The two paths choose the
 * same key and blend, so a change to one has to be made in the other.
 */
#include "engine/animation.hpp"

#include <algorithm>

#include "engine/easing.hpp"
#include "engine/log.hpp"
#include "engine/node_property.hpp"
#include "engine/property_numbers.hpp"

namespace rudoz {

namespace {
// Fills in only what the track names: without "trans" and "ease" the defaults of AnimationTrack
// stay, a linear blend. An unknown name fails the track, and the caller puts the track's number
// before the message.
bool read_easing(const Variant& track, AnimationTrack& out, std::string& error) {
    if (track.has("trans")) {
        auto t = parse_trans(track["trans"].str());
        if (!t) {
            error = "unknown transition '" + track["trans"].as_string() + "'";
            return false;
        }
        out.trans = *t;
    }
    if (track.has("ease")) {
        auto e = parse_ease(track["ease"].str());
        if (!e) {
            error = "unknown ease '" + track["ease"].as_string() + "'";
            return false;
        }
        out.ease = *e;
        // "ease" alone reads as a gentle quadratic curve rather than a straight line.
        if (!track.has("trans")) out.trans = Trans::Quad;
    }
    return true;
}
}  // namespace

std::optional<Animation> animation_from_variant(const Variant& v, std::string& error) {
    if (!v.is_dict()) {
        error = "an animation must be an object";
        return std::nullopt;
    }
    Animation anim;
    if (v.has("length")) {
        // Zero is accepted, but lasts only for an animation that does not loop, as the hold below
        // lifts a loop to MIN_STEP. Without a length the default of 1 second stays.
        if (!v["length"].is_number() || v["length"].as_float() < 0) {
            error = "animation length must be a number of seconds";
            return std::nullopt;
        }
        anim.length = v["length"].as_float();
    }
    anim.loop = v["loop"].as_bool(false);
    if (anim.loop && anim.length < MIN_STEP) {
        // A loop shorter than this would wrap many times a frame and mean nothing on screen.
        log_warning("looping animation length " + std::to_string(anim.length) + " s held at " +
                    std::to_string(MIN_STEP) + " s");
        anim.length = MIN_STEP;
    }
    const Variant& tracks = v["tracks"];
    if (!tracks.is_null() && !tracks.is_array()) {
        error = "animation tracks must be a list";
        return std::nullopt;
    }
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Variant& t = tracks.at(i);
        const std::string where = "track " + std::to_string(i) + ": ";
        if (!t.is_dict()) {
            error = where + "must be an object";
            return std::nullopt;
        }
        AnimationTrack track;
        if (t.has("node")) track.node = t["node"].as_string();
        track.discrete = t["discrete"].as_bool(false);
        if (!read_easing(t, track, error)) {
            error = where + error;
            return std::nullopt;
        }
        // "calls" decides the kind of track: property stays empty, which is what is_method_track
        // tests, and "prop" or "keys" beside it are not read.
        if (t.has("calls")) {
            for (const Variant& c : t["calls"].arr()) {
                if (!c.is_array() || c.size() < 2 || !c.at(0).is_number() || !c.at(1).is_string() ||
                    (c.size() > 2 && !c.at(2).is_array())) {
                    error = where + "a call key is [time, \"method\", [args]]";
                    return std::nullopt;
                }
                track.calls.push_back({c.at(0).as_float(), c.at(1).str(), c.size() > 2 ? c.at(2).arr() : Array{}});
            }
            std::stable_sort(track.calls.begin(), track.calls.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        } else {
            track.property = t["prop"].as_string();
            if (track.property.empty()) {
                error = where + "needs a \"prop\" or \"calls\"";
                return std::nullopt;
            }
            for (const Variant& k : t["keys"].arr()) {
                // The value's type cannot be checked yet, since the target node is not known;
                // AnimationPlayer::report_bad_tracks does that when play starts.
                if (!k.is_array() || k.size() != 2 || !k.at(0).is_number()) {
                    error = where + "a key is [time, value]";
                    return std::nullopt;
                }
                track.keys.push_back({k.at(0).as_float(), k.at(1)});
            }
            if (track.keys.empty()) {
                error = where + "has no keys";
                return std::nullopt;
            }
            // The stable sort keeps keys of equal time as written, and the last of them wins once
            // that time is reached, so two keys at 0.5 make a jump.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        anim.tracks.push_back(std::move(track));
    }
    return anim;
}

namespace {
// A key's value as the plain numbers of a property of this type, as
// normalize_value would read it; false where it would answer null.
bool numbers_of(PropType type, const Variant& v, double* out) {
    switch (type) {
        case PropType::Float:
            if (!v.is_number()) return false;
            out[0] = v.as_float();
            return true;
        case PropType::Vector2: {
            Vector2 p;
            if (!from_variant(v, p)) return false;
            out[0] = p.x, out[1] = p.y;
            return true;
        }
        case PropType::Color: {
            Color c;
            if (!from_variant(v, c)) return false;
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            return true;
        }
        default: return false;
    }
}

// apply_track_value for a property that takes plain numbers: the same key or
// blend, without Variants; false (nothing written) where a value is not of the
// property's type, for the general path to handle as it does.
bool apply_track_numbers(Node& target, const AnimationTrack& track, const PropertyPath& prop, double t) {
    constexpr double EPSILON = 1e-9;
    const auto& keys = track.keys;
    const PropType type = prop.type();
    double v[4];
    // Times at or past the last key hold its value; taking them here also leaves the branch below
    // a next key to read.
    if (t >= keys.back().time - EPSILON) {
        if (!numbers_of(type, keys.back().value, v)) return false;
    } else if (t > keys.front().time) {
        // Finds the last key at or before t: with keys at 0, 0.2 and 0.4, t = 0.3 ends at i = 1.
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= t + EPSILON) ++i;
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        if (!numbers_of(type, a.value, v)) return false;
        double vb[4];
        // If the next key's value does not fit the type, v keeps this key's value and the track
        // steps, as in the general path.
        if (!track.discrete && b.time > a.time && t > a.time + EPSILON && numbers_of(type, b.value, vb)) {
            // From 620 at 0 to 540 at 0.4, t = 0.1 gives the fraction 0.25; if the eased value is
            // 0.25 too, the result is 620 + (540 - 620) * 0.25 = 600.
            const double e = ease_value(track.trans, track.ease, (t - a.time) / (b.time - a.time));
            for (int k = 0; k < number_count(prop); ++k) v[k] = v[k] + (vb[k] - v[k]) * e;
        }
    } else if (!numbers_of(type, keys.front().value, v)) {
        return false;
    }
    // Reached only once the value was read, so a false answer leaves the target untouched for the
    // general path.
    write_numbers(target, prop, v);
    return true;
}
}  // namespace

void apply_track_value(Node& target, const AnimationTrack& track, double t) {
    constexpr double EPSILON = 1e-9;
    if (track.keys.empty()) return;
    PropertyPath prop;
    std::string error;
    // The message is dropped, as this runs on each step of a playing animation and
    // report_bad_tracks logs the fault when play starts.
    if (!resolve_property(target, track.property, prop, error)) return;
    if (takes_numbers(prop) && apply_track_numbers(target, track, prop, t)) return;
    const auto& keys = track.keys;
    const Variant* value = &keys.front().value;
    // Declared outside the branches because value may point to it until set_property.
    Variant blended;
    if (t >= keys.back().time - EPSILON) {
        value = &keys.back().value;
    } else if (t > keys.front().time) {
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= t + EPSILON) ++i;
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        value = &a.value;
        const PropType type = prop.type();
        if (!track.discrete && is_continuous(type) && b.time > a.time && t > a.time + EPSILON) {
            Variant va = normalize_value(type, a.value), vb = normalize_value(type, b.value);
            if (!va.is_null() && !vb.is_null()) {
                blended = interpolate_value(type, va, vb, ease_value(track.trans, track.ease, (t - a.time) / (b.time - a.time)));
                value = &blended;
            }
        }
    }
    set_property(target, prop, *value, error);
}

}  // namespace rudoz
