#pragma once
// A skeleton sprite: named animations on numbered tracks, skins, and a signal
// each time an animation completes a pass. The "skeleton" is data: keyed
// transforms of the sprite's child pictures (bones are plain child nodes), so
// richer animation data can replace it later without touching the callers.
//
// Skeleton data (inline in "skeleton" or in a shared file named by
// "skeleton_file", assets/<path>.json):
//   {"animations": {"idle": {"length": 2, "tracks": [
//        {"node": "Body", "prop": "position:y", "keys": [[0, 0], [1, -6], [2, 0]], "trans": "sine"}]}},
//    "skins": {"night": {"Body": "characters/raven_night"}}}
// Track "node" paths are relative to the skeleton sprite ("." is the sprite).
// A skin sets the "texture" of each named child. Tracks apply in track order,
// so a higher track wins where two animate the same property.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/canvas_item.hpp"

namespace rudoz {

struct SkeletonData {
    std::map<std::string, std::shared_ptr<const Animation>> animations;
    Dictionary skins;  // skin name -> {child path: texture path}
};

class SkeletonSprite : public Node2D {
    RUDOZ_NODE(SkeletonSprite, Node2D)
public:
    static void bind_type(TypeBuilder<SkeletonSprite>& t);
    using Node2D::Node2D;

    const Variant& skeleton() const { return skeleton_; }
    void set_skeleton(const Variant& data);
    const std::string& skeleton_file() const { return skeleton_file_; }
    void set_skeleton_file(const std::string& path);
    bool has_animation(const std::string& name) const;
    std::vector<std::string> animation_names() const;        // sorted
    double animation_length(const std::string& name) const;  // 0.0 for an unknown name

    // Starts `name` from its beginning on `track`; false (and a log line) for an
    // unknown name, leaving the track as it was.
    bool set_animation(const std::string& name, bool loop = true, int track = 0);
    void clear_track(int track);
    void clear_tracks();
    // What a track plays: its animation's name ("" when empty), the time within
    // the current pass and the pass's end time (0.0 when empty).
    std::string get_animation_name(int track = 0) const;
    double get_animation_time(int track = 0) const;
    double get_animation_duration(int track = 0) const;
    bool get_animation_loop(int track = 0) const;

    const std::string& skin() const { return skin_; }
    // Switches to a skin of the data; false (and a log line) for an unknown one.
    bool set_skin(const std::string& name);

    // Multiplies the tree's time for this sprite (1 = normal speed).
    double time_scale() const { return time_scale_; }
    void set_time_scale(double s) { time_scale_ = s < 0 ? 0 : s; }

    // (track, animation name) each time a looping animation ends a pass, and once
    // when a one-shot animation reaches its end.
    Signal<int, std::string> animation_completed;

protected:
    void engine_process(double scaled_delta) override;
    void copy_state_to(Node& copy) const override;

private:
    struct TrackEntry {
        std::string name;
        std::shared_ptr<const Animation> anim;
        double time = 0;
        bool loop = true;
        bool done = false;
    };
    void install(std::shared_ptr<const SkeletonData> data);
    void apply_track(const TrackEntry& entry);
    void apply_skin();
    const TrackEntry* entry(int track) const;

    Variant skeleton_;
    std::string skeleton_file_;
    std::shared_ptr<const SkeletonData> data_ = std::make_shared<SkeletonData>();
    // What `skeleton_` reads as, kept so copies need not read it again.
    std::shared_ptr<const SkeletonData> skeleton_data_ = data_;
    std::map<int, TrackEntry> tracks_;
    std::string skin_;
    double time_scale_ = 1.0;
};

// Reads skeleton data; nullptr (and `error` says why) when it is malformed.
std::shared_ptr<const SkeletonData> skeleton_from_variant(const Variant& v, std::string& error);

}  // namespace rudoz
