// A recorded frame knows which call hides everything drawn before it, replays
// from there with the clip in force at that point, and bounds what changed
// from the frame before.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/canvas.hpp"
#include "engine/render/frame_record.hpp"

using namespace rudoz;

namespace {

// Makes a texture without loading a file: the gpu handle is just a non-null pointer to an int, and
// the size is whatever the caller says.
std::shared_ptr<Texture> made_picture(const char* path, Vector2 size) {
    auto t = std::make_shared<Texture>();
    t->path = path;
    t->size = size;
    t->gpu = std::make_shared<int>(1);
    return t;
}

const Rect2 CANVAS{{0, 0}, Canvas::LOGICAL_SIZE};

}  // namespace

TEST(FrameRecordCover, OnlyAnOpaqueUnrotatedUnclippedFullAlphaPictureOverTheWholeCanvasHidesWhatIsBelow) {
    const auto backdrop = made_picture("backdrop", {1280, 720});
    const auto glass = made_picture("glass", {1280, 720});
    auto missing = made_picture("missing", {1280, 720});
    missing->placeholder = true;
    // The caller decides which pictures are opaque. "missing" passes this check, so its row can
    // only be turned down through the placeholder flag.
    const auto opaque = [&](const Texture& t) { return t.path != "glass"; };
    struct Case {
        const char* what;
        TextureRef texture;
        Transform2D transform;
        Rect2 rect;
        Color tint, modulate;
        bool clipped;
        bool covers;
    };
    // Doubles both axes, so a 640 by 360 rectangle lands on 1280 by 720.
    Transform2D doubled;
    doubled.x = {2, 0};
    doubled.y = {0, 2};
    // Maps x to 1280 - x: the left edge goes to 1280 and the right edge to 0, so the same area is
    // still covered.
    Transform2D flipped;
    flipped.x = {-1, 0};
    flipped.origin = {1280, 0};
    // A turn of only 0.01 is enough to rule the picture out, even enlarged by 1.2.
    const Transform2D rotated = Transform2D::make({0, 0}, 0.01, {1.2, 1.2}, {640, 360});
    // Moved right by 1, which leaves the first column of the canvas bare.
    const Transform2D shifted = Transform2D::make({1, 0}, 0, {1, 1}, {0, 0});
    const Color half{1, 1, 1, 0.5f};
    const Case cases[] = {
        {"the backdrop as it is", backdrop, {}, CANVAS, COLOR_WHITE, COLOR_WHITE, false, true},
        {"scaled up from a quarter", backdrop, doubled, Rect2{{0, 0}, {640, 360}}, COLOR_WHITE, COLOR_WHITE, false, true},
        {"mirrored", backdrop, flipped, CANVAS, COLOR_WHITE, COLOR_WHITE, false, true},
        {"tinted but at full alpha", backdrop, {}, CANVAS, Color{0.5f, 0.2f, 0.2f, 1}, COLOR_WHITE, false, true},
        {"a picture with see-through pixels", glass, {}, CANVAS, COLOR_WHITE, COLOR_WHITE, false, false},
        {"faded by its tint", backdrop, {}, CANVAS, half, COLOR_WHITE, false, false},
        {"faded by its parent", backdrop, {}, CANVAS, COLOR_WHITE, half, false, false},
        {"rotated", backdrop, rotated, CANVAS, COLOR_WHITE, COLOR_WHITE, false, false},
        {"a pixel short of the edge", backdrop, shifted, CANVAS, COLOR_WHITE, COLOR_WHITE, false, false},
        {"clipped", backdrop, {}, CANVAS, COLOR_WHITE, COLOR_WHITE, true, false},
        {"a missing picture's placeholder", missing, {}, CANVAS, COLOR_WHITE, COLOR_WHITE, false, false},
    };
    for (const Case& c : cases) {
        FrameRecord f;
        // Takes index 0, so a covering picture is found at index 1 and cannot be confused with a
        // replay from the start.
        f.draw_rect(Rect2{{10, 10}, {50, 50}}, COLOR_WHITE, true, 1);
        if (c.clipped) f.set_clip(Rect2{{0, 0}, {1280, 700}});
        f.set_transform(c.transform);
        f.set_modulate(c.modulate);
        f.draw_texture_region(c.texture, c.rect, Rect2{{0, 0}, {1, 1}}, c.tint);
        // last_cover gives the index of the covering call, or size() when there is none. Setting
        // the transform or the modulate adds no call of its own, which is why the picture sits at
        // 1.
        EXPECT_EQ(f.last_cover(CANVAS, opaque), c.covers ? 1u : f.size()) << c.what;
    }
}

TEST(FrameRecordCover, TheLastCoverCountsAndTheReplayFromItKeepsTheClipInForce) {
    const auto backdrop = made_picture("backdrop", {1280, 720});
    const auto opaque = [](const Texture&) { return true; };
    FrameRecord f;
    f.draw_texture(backdrop, CANVAS);
    f.draw_rect(Rect2{{10, 10}, {50, 50}}, COLOR_WHITE, true, 1);
    f.set_clip(Rect2{{0, 0}, {600, 600}});
    // Lifts the clip again. If it were still in force, the second backdrop would not count as a
    // cover and the answer would be 0.
    f.set_clip(std::nullopt);
    f.draw_texture(backdrop, CANVAS);  // a panel's backdrop over the first
    f.set_clip(Rect2{{100, 100}, {200, 200}});
    f.draw_rect(Rect2{{120, 120}, {10, 10}}, COLOR_WHITE, true, 1);
    // Clip changes count as calls: the backdrops are 0 and 4, the rectangles 1 and 6, the clips 2,
    // 3 and 5. Both backdrops cover the canvas, and the later one wins.
    ASSERT_EQ(f.last_cover(CANVAS, opaque), 4u);
    RecordingCanvas all, covered;
    f.replay(all);
    f.replay(covered, 4);
    // The seven calls give four commands, because a clip change is not a command but is stored
    // with the drawings made under it.
    ASSERT_EQ(all.commands().size(), 4u);
    ASSERT_EQ(covered.commands().size(), 2u);
    EXPECT_EQ(covered.commands()[0].path, "backdrop");
    EXPECT_FALSE(covered.commands()[0].clip.has_value());
    EXPECT_EQ(covered.commands()[1].clip, all.commands()[3].clip);
    EXPECT_TRUE(covered.commands()[1].clip.has_value());
    // Replayed from a call under a clip, that clip is set first.
    RecordingCanvas inside;
    // Starts at the last rectangle and so skips the set_clip at 5; the command must carry that
    // clip all the same.
    f.replay(inside, 6);
    ASSERT_EQ(inside.commands().size(), 1u);
    EXPECT_EQ(inside.commands()[0].clip, all.commands()[3].clip);
}

// The part of a frame that changed from the one before: the boxes of each
// changed picture or rectangle as drawn in both frames, or nothing when the
// change cannot be bounded.
TEST(FrameRecordChange, IsTheBoxOfWhatChangedInEitherFrame) {
    const auto backdrop = made_picture("backdrop", {1280, 720});
    const auto title = made_picture("title", {400, 100});
    const auto other = made_picture("other", {400, 100});
    // Describes one frame. The defaults give the earlier frame, and each case below changes a
    // single field, so the expected box belongs to that change alone.
    struct Look {
        Vector2 title_at{20, 20};
        float title_alpha = 1;
        TextureRef title_picture;
        double outline_width = 2;
        std::string text = "New Game";
        bool clipped = false;
        bool extra = false;
    };
    const auto frame = [&](const Look& l) {
        FrameRecord f;
        f.draw_texture(backdrop, CANVAS);
        f.set_modulate(Color{1, 1, 1, l.title_alpha});
        // A null title_picture means the usual title.
        f.draw_texture(l.title_picture ? l.title_picture : title, Rect2{l.title_at, {400, 100}});
        f.set_modulate(COLOR_WHITE);
        f.draw_rect(Rect2{{600, 400}, {100, 50}}, COLOR_WHITE, false, float(l.outline_width));
        if (l.clipped) f.set_clip(Rect2{{0, 0}, {100, 100}});
        f.draw_text_run(l.text, FontStyle{20, false}, {700, 600}, COLOR_WHITE, ALL_CHARACTERS);
        if (l.extra) f.draw_rect(Rect2{{5, 5}, {5, 5}}, COLOR_WHITE, true, 1);
        return f;
    };
    const FrameRecord before = frame(Look{});
    struct Case {
        const char* what;
        Look now;
        std::optional<Rect2> box;
    };
    Look faded, moved, swapped, widened, retold, clipped, added;
    faded.title_alpha = 0.55f;
    // The box joins both places: from (20, 20) to the moved title's far corner at (430, 125),
    // which is 410 by 105.
    moved.title_at = {30, 25};
    swapped.title_picture = other;
    // The box grows by the full width of the wider outline on each side: 600 - 4 = 596, 400 - 4 =
    // 396, 100 + 8 = 108 and 50 + 8 = 58.
    widened.outline_width = 4;
    retold.text = "Continue";
    clipped.clipped = true;
    added.extra = true;
    const Case cases[] = {
        {"nothing", Look{}, Rect2{}},
        {"the title fading", faded, Rect2{{20, 20}, {400, 100}}},
        {"the title moving", moved, Rect2{{20, 20}, {410, 105}}},
        {"another picture", swapped, Rect2{{20, 20}, {400, 100}}},
        {"an outline widening", widened, Rect2{{596, 396}, {108, 58}}},
        {"a text changing", retold, std::nullopt},
        {"a clip changing", clipped, std::nullopt},
        {"a call added", added, std::nullopt},
    };
    // An empty box and no box are different answers: the first says that nothing changed, the
    // second that the change has no known bounds.
    for (const Case& c : cases) EXPECT_EQ(frame(c.now).changed_box(before), c.box) << c.what;
}
