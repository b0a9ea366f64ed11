/*
 * Plays keyed animations on a sprite's child nodes and changes their textures by skin. Inline data
 * and shared files both go through skeleton_from_variant, and the parsed result reaches the sprite
 * through install, which drops the running tracks and reapplies the chosen skin. After that
 * engine_process advances the tracks, writes their values to the nodes and emits the completions
 * last. Parsed data is held through pointers to const, so many sprites can share it.
 */
#include "engine/standins/skeleton_sprite.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/easing.hpp"
#include "engine/frame_steps.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/resource_paths.hpp"
#include "engine/node_property.hpp"

namespace rudoz {

namespace {
constexpr double EPSILON = 1e-9;

// Skeleton files are assets, found through the game's one lookup (content
// packs included).
std::optional<std::string> find_file(const std::string& rel) {
    auto file = ResourcePaths::active().find(rel + ".json");
    if (!file) return std::nullopt;
    return file->string();
}

// Shared skeleton files are read once per run; a hundred scenes share one.
std::map<std::string, std::shared_ptr<const SkeletonData>>& file_cache() {
    // Entries stay for the whole run, so a file edited while the game runs is not read again once
    // it has loaded.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const SkeletonData> skeleton_from_variant(const Variant& v, std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    // Null counts as an empty skeleton, not an error, so assigning null clears a sprite's
    // animations and skins.
    if (v.is_null()) return data;
    if (!v.is_dict()) {
        error = "skeleton data must be an object";
        return nullptr;
    }
    const Variant& anims = v["animations"];
    if (!anims.is_null() && !anims.is_dict()) {
        error = "skeleton animations must be an object";
        return nullptr;
    }
    for (const auto& [key, a] : anims.dict()) {
        // Bone paths default to the sprite itself rather than to its parent.
        Variant fixed = a;
        if (fixed["tracks"].is_array())
            for (Variant& track : fixed.edit("tracks").edit_arr())
                if (track.is_dict() && !track.has("node")) track.set("node", ".");
        std::string why;
        auto anim = animation_from_variant(fixed, why);
        // One bad animation rejects the whole skeleton; callers then keep the data they already
        // had.
        if (!anim) {
            error = "animation '" + key.to_string() + "': " + why;
            return nullptr;
        }
        data->animations[key.to_string()] = std::make_shared<const Animation>(std::move(*anim));
    }
    const Variant& skins = v["skins"];
    if (!skins.is_null() && !skins.is_dict()) {
        error = "skeleton skins must be an object";
        return nullptr;
    }
    for (const auto& [name, parts] : skins.dict()) {
        if (!parts.is_dict()) {
            error = "skin '" + name.to_string() + "' must map parts to pictures";
            return nullptr;
        }
        data->skins[name] = parts;
    }
    return data;
}

void SkeletonSprite::bind_type(TypeBuilder<SkeletonSprite>& t) {
    t.property(
         "skeleton", PropType::Variant, [](const SkeletonSprite& s) { return s.skeleton(); },
         [](SkeletonSprite& s, const Variant& v) {
             s.set_skeleton(v);
             return true;
         })
        .copy_and_prepare(
            [](const SkeletonSprite& from, SkeletonSprite& to) {
                // The data read from `from.skeleton_` is what reading it again would give.
                to.skeleton_ = from.skeleton_;
                // skeleton_data_ is used here, not data_, because data_ may have come from a
                // skeleton file loaded after the inline value.
                to.skeleton_data_ = from.skeleton_data_;
                to.skeleton_file_.clear();
                to.install(from.skeleton_data_);
            },
            [](const Variant& v) -> std::function<bool(SkeletonSprite&)> {
                std::string error;
                auto data = skeleton_from_variant(v, error);
                // Malformed data still yields a setter, so the error is logged for each sprite it
                // is applied to, with that sprite's path.
                if (!data)
                    return [&v](SkeletonSprite& s) {
                        s.set_skeleton(v);  // says why, naming the node
                        return true;
                    };
                return [&v, data = std::move(data)](SkeletonSprite& s) {
                    s.skeleton_ = v;
                    s.skeleton_data_ = data;
                    s.skeleton_file_.clear();
                    s.install(data);
                    return true;
                };
            })
        .property("skeleton_file", &SkeletonSprite::skeleton_file, &SkeletonSprite::set_skeleton_file)
        .property(
            "skin", PropType::String, [](const SkeletonSprite& s) { return Variant(s.skin()); },
            [](SkeletonSprite& s, const Variant& v) {
                if (!v.is_string()) return false;
                // Scene files may name the skin before the data arrives.
                s.skin_ = v.str();
                // Has no effect while the data lacks this skin; install calls it again when new
                // data comes in.
                s.apply_skin();
                return true;
            })
        .property("time_scale", &SkeletonSprite::time_scale, &SkeletonSprite::set_time_scale)
        .signal("animation_completed", &SkeletonSprite::animation_completed)
        .method("set_animation", [](SkeletonSprite& s, const Array& a) {
            // Missing arguments fall back to an empty name, looping, and track 0.
            s.set_animation(a.empty() ? "" : a[0].as_string(), a.size() > 1 ? a[1].as_bool(true) : true,
                            a.size() > 2 ? int(a[2].as_int()) : 0);
        });
}

void SkeletonSprite::install(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Running entries hold animations of the old data and would go on playing them, so they are
    // dropped.
    tracks_.clear();
    if (!skin_.empty()) apply_skin();
}

void SkeletonSprite::set_skeleton(const Variant& v) {
    std::string error;
    auto data = skeleton_from_variant(v, error);
    if (!data) {
        log_error("skeleton " + path() + ": " + error);
        return;
    }
    // Reached only when parsing succeeded, so a bad value leaves the sprite's data, tracks and
    // properties as they were.
    skeleton_ = v;
    skeleton_data_ = data;
    skeleton_file_.clear();
    install(std::move(data));
}

void SkeletonSprite::set_skeleton_file(const std::string& rel) {
    // The name is stored before the lookup, so skeleton_file() returns the requested name even
    // when loading fails. An empty name clears only this field and leaves the installed data in
    // place.
    skeleton_file_ = rel;
    if (rel.empty()) return;
    auto file = find_file(rel);
    if (!file) {
        log_error("skeleton " + path() + ": no skeleton file '" + rel + "'");
        return;
    }
    // Cached by the file found, so a content pack's own file is never
    // answered with the game's.
    auto cached = file_cache().find(*file);
    if (cached != file_cache().end()) {
        install(cached->second);
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = parse_json_variant(ss.str());
    if (!parsed) {
        log_error("skeleton " + path() + ": unreadable skeleton file '" + rel + "'");
        return;
    }
    std::string error;
    auto data = skeleton_from_variant(*parsed, error);
    if (!data) {
        log_error("skeleton file '" + rel + "': " + error);
        return;
    }
    // Failures are not cached: a missing or malformed file is looked up and logged again on the
    // next request.
    file_cache()[*file] = data;
    install(std::move(data));
}

bool SkeletonSprite::has_animation(const std::string& name) const { return data_->animations.count(name) > 0; }

std::vector<std::string> SkeletonSprite::animation_names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : data_->animations) out.push_back(name);
    return out;
}

double SkeletonSprite::animation_length(const std::string& name) const {
    auto it = data_->animations.find(name);
    return it == data_->animations.end() ? 0.0 : it->second->length;
}

bool SkeletonSprite::set_animation(const std::string& name, bool loop, int track) {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log_error("skeleton " + path() + ": no animation '" + name + "'");
        return false;
    }
    TrackEntry& e = tracks_[track];
    // The entry is replaced even when the same animation is already playing, which restarts it and
    // clears done.
    e = TrackEntry{name, it->second, 0.0, loop, false};
    // Applied at once, so the nodes show the first pose without waiting for the next process step.
    apply_track(e);
    return true;
}

void SkeletonSprite::clear_track(int track) { tracks_.erase(track); }
void SkeletonSprite::clear_tracks() { tracks_.clear(); }

// The pointer is valid only until that track is cleared or new data is installed.
const SkeletonSprite::TrackEntry* SkeletonSprite::entry(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

std::string SkeletonSprite::get_animation_name(int track) const {
    const TrackEntry* e = entry(track);
    return e ? e->name : std::string();
}
double SkeletonSprite::get_animation_time(int track) const {
    const TrackEntry* e = entry(track);
    return e ? e->time : 0.0;
}
double SkeletonSprite::get_animation_duration(int track) const {
    const TrackEntry* e = entry(track);
    return e ? e->anim->length : 0.0;
}
bool SkeletonSprite::get_animation_loop(int track) const {
    const TrackEntry* e = entry(track);
    return e && e->loop;
}

bool SkeletonSprite::set_skin(const std::string& name) {
    // Checked before skin_ changes, so an unknown name keeps the current skin.
    if (!data_->skins.has(name)) {
        log_error("skeleton " + path() + ": no skin '" + name + "'");
        return false;
    }
    skin_ = name;
    apply_skin();
    return true;
}

void SkeletonSprite::apply_skin() {
    const Variant* parts = data_->skins.find(skin_);
    if (!parts) return;
    for (const auto& [part, picture] : parts->dict()) {
        // Parts are looked up by path from this sprite; a part with no matching node is skipped
        // silently, while a texture that cannot be set is logged.
        Node* target = get_node(part.to_string());
        std::string error;
        if (target && !set_property(*target, "texture", picture, error))
            log_error("skeleton " + path() + ": skin '" + skin_ + "': " + error);
    }
}

void SkeletonSprite::apply_track(const TrackEntry& e) {
    for (const AnimationTrack& track : e.anim->tracks) {
        // Method tracks are not run here, and a track without keys has no value to apply.
        if (track.is_method_track() || track.keys.empty()) continue;
        // Nodes are looked up afresh each time, so children may be added, replaced or removed
        // while an animation plays.
        if (Node* target = get_node(track.node)) apply_track_value(*target, track, e.time);
    }
}

void SkeletonSprite::engine_process(double scaled_delta) {
    const double dt = scaled_delta * time_scale_;
    if (tracks_.empty()) return;
    // A completion handler may destroy this sprite; the reference lets the loop at the end notice
    // before it touches a member.
    NodeRef<Node> self(this);
    // Completions are gathered first: a handler may set or clear tracks.
    std::vector<std::pair<int, std::string>> completed;
    for (auto& [number, e] : tracks_) {
        // A finished track keeps its entry but stops writing. Its last pose remains until
        // something else sets those properties, and a lower track that is still running then takes
        // over any they share.
        if (e.done) continue;
        const double length = e.anim->length;
        double t = e.time + dt;
        // With no length there is nothing to advance through: a looping entry completes on every
        // step, a one-shot entry once.
        if (length <= 0) {
            e.time = 0;
            completed.emplace_back(number, e.name);
            if (!e.loop) e.done = true;
        } else if (e.loop) {
            // With a length of 2, a time of 1.9 and a step of 0.3, t is 2.2: one completion is
            // recorded and the new pass starts at 0.2. MIN_STEP keeps a very short animation from
            // completing a huge number of times in one frame.
            const double step = std::max(length, MIN_STEP);
            for (int n = 0; t >= step - EPSILON; ++n) {
                if (n == MAX_CATCH_UP) {
                    // Past MAX_CATCH_UP passes the rest are dropped without completions, so a long
                    // stall cannot flood the handlers, yet the time still lands at the right place
                    // within a pass.
                    t = std::fmod(t, step);
                    break;
                }
                t -= step;
                completed.emplace_back(number, e.name);
            }
            // EPSILON lets a pass end slightly early, which can leave t just below zero.
            e.time = std::max(0.0, t);
        } else if (t >= length - EPSILON) {
            // Held at the exact end so that the last keys apply in full: length 0.5, time 0.48 and
            // a step of 0.05 give 0.5, not 0.53.
            e.time = length;
            e.done = true;
            completed.emplace_back(number, e.name);
        } else {
            e.time = t;
        }
        apply_track(e);
    }
    for (const auto& [number, name] : completed) {
        // Tested before each emit, since any earlier handler in this loop may have removed the
        // sprite.
        if (!self) return;
        animation_completed.emit(number, name);
    }
}

void SkeletonSprite::copy_state_to(Node& copy) const {
    auto& c = static_cast<SkeletonSprite&>(copy);
    c.skeleton_file_ = skeleton_file_;
    // Assigned directly because install would clear the tracks. The copy carries on from the same
    // times, sharing the animations but keeping its own track entries.
    c.data_ = data_;
    c.tracks_ = tracks_;
    c.skin_ = skin_;
}

}  // namespace rudoz
