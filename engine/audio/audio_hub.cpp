/*
 * Links nodes to the sound output of the run. The hub, looked up as an autoload through a node's
 * tree, polls the output, while sound players resolve an asset path to a file and hand it over.
 */
#include "engine/audio/audio_hub.hpp"

#include "engine/audio/audio_out.hpp"
#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace rudoz {

void AudioHub::engine_process(double) {
    if (out_) out_->poll();
}

AudioOut* AudioHub::of(const Node& node) {
    SceneTree* t = node.tree();
    AudioHub* hub = t ? t->autoload<AudioHub>(AUTOLOAD_NAME) : nullptr;
    return hub ? hub->out() : nullptr;
}

void SoundPlayer::bind_type(TypeBuilder<SoundPlayer>& t) {
    t.property("stream", &SoundPlayer::get_stream, &SoundPlayer::set_stream);
    t.property("bus", &SoundPlayer::get_bus, &SoundPlayer::set_bus);
    t.method("play", [](SoundPlayer& self, const Array&) { self.play(); });
}

bool SoundPlayer::play() {
    AudioOut* out = AudioHub::of(*this);
    // A node outside a tree gets a null output and leaves here, so tree() can be used below.
    if (!out || stream.empty()) return false;
    auto file = tree()->resources().find_any(stream, {".ogg", ".wav"});
    if (!file) {
        if (!reported_) log_warning("Sound not found: " + stream);
        reported_ = true;
        return false;
    }
    return out->play_sound(file->string(), bus);
}

}  // namespace rudoz
