#pragma once
// The autoload "Audio": the sound output of the run, reachable from any node,
// polled once a frame (so the end of a track is delivered on the main thread).
// `SoundPlayer` nodes play one-shot sounds through it, by asset path.
#include <string>

#include "engine/node.hpp"

namespace rudoz {

class AudioOut;

class AudioHub : public Node {
    RUDOZ_NODE(AudioHub, Node)
public:
    static constexpr const char* AUTOLOAD_NAME = "Audio";
    explicit AudioHub(AudioOut* out = nullptr) : out_(out) {}
    AudioOut* out() const { return out_; }
    static AudioOut* of(const Node& node);

protected:
    void enter_tree() override { set_process_mode(ProcessMode::Always); }
    void engine_process(double) override;

private:
    AudioOut* out_;
};

// A one-shot sound ("SfxCoinslot"): `stream` is an asset path without its
// extension ("audio/sfx/coinslot"), found as .ogg or .wav under the asset roots.
class SoundPlayer : public Node {
    RUDOZ_NODE(SoundPlayer, Node)
public:
    static void bind_type(TypeBuilder<SoundPlayer>& t);
    std::string stream;
    std::string bus = "SFX";
    // False when there is no output or the sound cannot be found (logged once).
    bool play();
    const std::string& get_stream() const { return stream; }
    void set_stream(const std::string& s) { stream = s; }
    const std::string& get_bus() const { return bus; }
    void set_bus(const std::string& b) { bus = b; }

private:
    bool reported_ = false;
};

}  // namespace rudoz
