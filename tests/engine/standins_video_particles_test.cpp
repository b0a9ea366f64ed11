#include <gtest/gtest.h>

#include "engine/render/canvas.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene_tree.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/standins/particles.hpp"
#include "engine/standins/video_player.hpp"
#include "engine/tween.hpp"

using namespace rudoz;

TEST(VideoPlayerStandIn, ShowsItsCardForItsLengthThenFinishes) {
    SceneTree tree;
    auto v = std::make_unique<VideoPlayer>("VideoStreamPlayer");
    v->set_length(2.0);
    // The tree takes ownership here and the raw pointer is kept for the checks. The video is
    // playing from this point without a call to start it, so its length is set beforehand.
    VideoPlayer* video = tree.root()->add_child(std::move(v));
    int finished = 0;
    video->finished.connect([&] { ++finished; });
    EXPECT_TRUE(video->is_playing());
    tree.advance(1.0);
    tree.set_paused(true);
    tree.advance(5.0);  // a paused tree holds the video
    EXPECT_EQ(finished, 0);
    tree.set_paused(false);
    // The 5 paused seconds do not count, so the video has run 2.1 s and passed its length of 2.
    tree.advance(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(video->is_playing());
    EXPECT_FALSE(video->visible());
    tree.advance(3.0);
    EXPECT_EQ(finished, 1);
}

TEST(ParticlesStandIn, EmittingSpeedScaleAndLifetimeAreTweenableProperties) {
    SceneTree tree;
    auto* p = tree.root()->make_child<Particles>("Explosion");
    p->set_amount(20);
    p->set_lifetime(1.0);
    tree.advance(2.0);
    EXPECT_GT(p->alive_count(), 10u);
    EXPECT_LE(p->alive_count(), 20u);
    // Scenes tween these by name, as the stomach cut-scenes do.
    auto tw = tree.create_tween(p);
    // The two tweens run side by side, so both are done after 0.5 s; one after the other they
    // would need a full second.
    tw->tween_property(p, "speed_scale", 0.0, 0.5).parallel().tween_property(p, "lifetime", 3.0, 0.5);
    tree.advance(0.6);
    EXPECT_DOUBLE_EQ(p->speed_scale(), 0.0);
    EXPECT_DOUBLE_EQ(p->lifetime(), 3.0);
    const size_t frozen = p->alive_count();
    tree.advance(5.0);  // a speed scale of 0 freezes them
    EXPECT_EQ(p->alive_count(), frozen);
    EXPECT_TRUE(p->set("speed_scale", 1.0));
    EXPECT_TRUE(p->set("emitting", false));
    // With emission off and normal speed back, 3.1 s outlasts the lifetime of 3 that the tween
    // left behind, so the last particle has gone.
    tree.advance(3.1);
    EXPECT_EQ(p->alive_count(), 0u);
    EXPECT_DOUBLE_EQ(p->get("lifetime").as_float(), 3.0);
}

TEST(ParticlesStandIn, AOneShotBurstEndsByItself) {
    SceneTree tree;
    auto* p = tree.root()->make_child<Particles>("Burst");
    p->set_one_shot(true);
    p->set_amount(12);
    p->set_lifetime(0.5);
    // A one-shot burst puts out its whole amount in the first frame instead of spreading it over
    // the lifetime.
    tree.step_frames(1);
    EXPECT_EQ(p->alive_count(), 12u);
    RecordingCanvas canvas;
    p->draw(canvas);
    EXPECT_EQ(canvas.commands().size(), 12u);
    tree.advance(0.6);
    EXPECT_EQ(p->alive_count(), 0u);
    EXPECT_FALSE(p->emitting());
}

TEST(HoverOutlineStandIn, RimsTheOpaquePixelsByWidth) {
    Image square(4, 4);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) square.set(x, y, 255, 255, 255, 255);
    // The result grows by the width on each side, 4 + 2 * 1 = 6, so source pixel (1, 1) lands on
    // (2, 2) in the rim.
    const Image rim = HoverOutline::outline_image(square, 1);
    EXPECT_EQ(rim.width, 6);
    EXPECT_EQ(rim.alpha(1, 2), 255);  // just left of the square
    EXPECT_EQ(rim.alpha(2, 2), 0);    // the square itself stays clear
    EXPECT_EQ(rim.alpha(0, 0), 0);    // far corner

    Image disc(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 100) disc.set(x, y, 90, 40, 40, 255);
    // Stored under a texture name so that the sprite finds it by that name, with no picture file
    // needed.
    textures().insert_image("test/outline_disc", disc);
    SceneTree tree;
    auto* sprite = tree.root()->make_child<Sprite>("Body");
    sprite->set_texture("test/outline_disc");
    auto* hover = sprite->make_child<HoverOutline>("hover");
    RecordingCanvas canvas;
    hover->draw(canvas);
    EXPECT_TRUE(canvas.commands().empty());  // width 0: off
    EXPECT_TRUE(hover->set("width", 3.0));
    hover->draw(canvas);
    ASSERT_EQ(canvas.commands().size(), 1u);
    // A width of 3 adds 3 pixels on both sides of the 32 pixel disc picture.
    EXPECT_NEAR(canvas.commands()[0].box.size.x, 32 + 6, 1e-6);
}
