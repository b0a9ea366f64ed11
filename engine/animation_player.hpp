#pragma once
// Plays named animations (see animation.hpp) forwards or backwards, following the
// tree's pause (per its process mode) and the time scale. `animation_finished`
// carries the name when a non-looping play reaches its end in either direction.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.hpp"
#include "engine/node.hpp"
#include "engine/node_property.hpp"

namespace rudoz {

class AnimationPlayer : public Node {
    RUDOZ_NODE(AnimationPlayer, Node)
public:
    static void bind_type(TypeBuilder<AnimationPlayer>& t);
    using Node::Node;

    void add_animation(const std::string& name, Animation anim);
    bool remove_animation(const std::string& name);
    bool has_animation(const std::string& name) const { return animations_.count(name) > 0; }
    const Animation* animation(const std::string& name) const;
    std::vector<std::string> animation_names() const;  // sorted

    // Starts `name` from its beginning (from its end for play_backwards). Playing
    // the animation that already plays, in the same direction, carries on. An empty
    // name replays the last one. Unknown names log and change nothing.
    void play(const std::string& name = "");
    void play_backwards(const std::string& name = "");
    // Stops where it is; the properties keep their current values.
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& current_animation() const;   // "" when stopped
    const std::string& assigned_animation() const { return assigned_; }  // the last one played
    double current_position() const { return position_; }
    double current_length() const;
    // Jumps to `seconds` of the assigned animation and applies its values there.
    void seek(double seconds);
    // Played when the player enters the tree ("" for none).
    const std::string& autoplay() const { return autoplay_; }
    void set_autoplay(const std::string& name) { autoplay_ = name; }

    Signal<std::string> animation_started;
    Signal<std::string> animation_finished;

protected:
    void ready() override;
    void engine_process(double scaled_delta) override;
    void copy_state_to(Node& copy) const override;

private:
    void start(const std::string& name, bool backwards);
    void apply_values(const Animation& anim, double t);
    void fire_calls(const Animation& anim, double from, double to, bool include_from);
    Node* track_target(const AnimationTrack& track);
    // One log line per track that cannot work (missing node, property, method, bad value).
    void report_bad_tracks(const std::string& name, const Animation& anim);

    std::map<std::string, std::shared_ptr<const Animation>> animations_;  // shared by duplicates
    std::string assigned_;
    std::string autoplay_;
    double position_ = 0;
    bool playing_ = false;
    bool backwards_ = false;
    bool fresh_ = false;  // calls keyed exactly at the start still due
};

}  // namespace rudoz
