#pragma once
// Background music by scene. A scene asks for music by its root node's name; the
// table gives one of five tracks, and asking for the track that already plays
// changes nothing, so music runs on across scenes that share a track. Tracks
// change by a hard cut; a missing track file means silence.
//
// Music plays on the "BGM" bus, so the settings' BGM volume reaches it, and
// `clear_audio` forgets the last scene as well as stopping the music, so the next
// scene starts its track even when it is the one that played before.
#include <functional>
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class AudioOut;

class Sound : public Node {
    RUDOZ_NODE(Sound, Node)
public:
    static constexpr const char* MUSIC_BUS = "BGM";
    // The file of a track name ("bgm_level"); nothing when it is missing.
    using TrackFinder = std::function<std::optional<std::string>(const std::string& track)>;

    explicit Sound(AudioOut* out = nullptr);

    // scene name -> track name, 28 entries in the table's order.
    static const Dictionary& location_bgm();
    // Tracks are assets/audio/bgm/<track>.ogg of the source tree unless set otherwise.
    static TrackFinder default_track_finder();

    void set_audio_out(AudioOut* out);
    void set_track_finder(TrackFinder f) { find_track_ = std::move(f); }

    void play_bgm_for_scene(const std::string& scene_name);
    void clear_audio();

    // The last accepted request ("" at start and after clear_audio).
    std::string prev_scene;
    // The track now playing ("" while silent).
    const std::string& playing_track() const { return playing_; }

private:
    AudioOut* out_;
    TrackFinder find_track_;
    std::string playing_;
};

}  // namespace rudoz
