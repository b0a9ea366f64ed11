/*
 * Counts scaled time from play() up to length_ and shows or hides the node to match; a call to
 * stop() hides it without emitting finished.
 */
#include "engine/standins/video_player.hpp"

namespace rudoz {

void VideoPlayer::bind_type(TypeBuilder<VideoPlayer>& t) {
    t.property("length", &VideoPlayer::length, &VideoPlayer::set_length)
        .property("autoplay", &VideoPlayer::autoplay, &VideoPlayer::set_autoplay)
        .signal("finished", &VideoPlayer::finished)
        .method("play", &VideoPlayer::play)
        .method("stop", &VideoPlayer::stop);
}

void VideoPlayer::ready() {
    if (autoplay_) play();
}

void VideoPlayer::play() {
    position_ = 0;
    playing_ = true;
    show();
}

void VideoPlayer::stop() {
    playing_ = false;
    hide();
}

void VideoPlayer::engine_process(double scaled_delta) {
    if (!playing_) return;
    position_ += scaled_delta;
    if (position_ < length_) return;
    position_ = length_;
    // Stopping comes before the signal, so a handler that calls play() leaves the node shown and
    // running again.
    stop();
    finished.emit();
}

}  // namespace rudoz
