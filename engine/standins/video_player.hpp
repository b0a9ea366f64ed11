#pragma once
// The video player stand-in: it "plays" for `length` seconds, showing whatever
// its children draw (a timed card: a picture, a caption), then hides them and
// emits `finished`. It follows the tree's pause and time scale like any node.
#include "engine/canvas_item.hpp"

namespace rudoz {

class VideoPlayer : public Node2D {
    RUDOZ_NODE(VideoPlayer, Node2D)
public:
    static void bind_type(TypeBuilder<VideoPlayer>& t);
    using Node2D::Node2D;

    double length() const { return length_; }
    void set_length(double s) { length_ = s < 0 ? 0 : s; }
    bool autoplay() const { return autoplay_; }
    void set_autoplay(bool a) { autoplay_ = a; }

    void play();
    void stop();
    bool is_playing() const { return playing_; }
    double stream_position() const { return position_; }

    Signal<> finished;

protected:
    void ready() override;
    void engine_process(double scaled_delta) override;

private:
    double length_ = 3.0;
    double position_ = 0;
    bool autoplay_ = true;
    bool playing_ = false;
};

}  // namespace rudoz
