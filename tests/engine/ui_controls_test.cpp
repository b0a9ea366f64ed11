// The controls' own behaviour: lists, sliders, scrolling, text fields, labels,
// containers and the drawing order, with a recording canvas.
#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/range_controls.hpp"
#include "engine/ui/text_fields.hpp"
#include "engine/ui/texture_rect.hpp"
#include "tests/engine/ui_fixture.hpp"

using namespace rudoz;
using rudoz::test::UiFixture;

TEST(UiControls, OptionButtonPicksAnItemAndKeepsAnOverriddenText) {
    UiFixture ui;
    auto* opt = ui.add<OptionButton>("Lang", {100, 100}, {340, 56});
    for (const char* s : {"English", "Russian", "Chinese"}) opt->add_item(s);
    // The override stands in for the selected item's text until a pick replaces it.
    opt->set_text("SELECT");
    std::vector<int> picked;
    opt->item_selected.connect([&](int i) { picked.push_back(i); });
    ui.click(150, 120);
    ASSERT_TRUE(opt->is_open());
    // Items sit below the box, 44 px each after an 8 px margin.
    const double second = 100 + 56 + 8 + 44 * 1.5;
    ui.click(150, second);
    EXPECT_FALSE(opt->is_open());
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(opt->selected(), 1);
    EXPECT_EQ(opt->text(), "Russian");
    // While open it takes every click; one outside the list closes it quietly.
    auto* behind = ui.add<Button>("Behind", {600, 500}, {100, 50});
    // It was added later and would otherwise be drawn above the option button; the lower z index
    // leaves the open list first in line for the click.
    behind->set_z_index(-1);
    bool behind_pressed = false;
    behind->pressed.connect([&] { behind_pressed = true; });
    ui.click(150, 120);
    // Right on the button behind, and well outside the list, which is as wide as the box and ends
    // at x 440.
    ui.click(650, 520);
    EXPECT_FALSE(opt->is_open());
    EXPECT_FALSE(behind_pressed);
    EXPECT_EQ(picked.size(), 1u);
    // select() by code shows the item and emits nothing.
    opt->select(2);
    EXPECT_EQ(opt->text(), "Chinese");
    EXPECT_EQ(picked.size(), 1u);
}

// Thirty items with five shown: the wheel moves the window of rows, and a click has to be mapped
// through that offset to the right item.
TEST(UiControls, ALongOptionListShowsSomeRowsAndScrollsWithTheWheel) {
    UiFixture ui;
    auto* opt = ui.add<OptionButton>("Foods", {100, 40}, {340, 56});
    for (int i = 0; i < 30; ++i) opt->add_item("food" + std::to_string(i));
    opt->set_max_visible_items(5);
    std::vector<int> picked;
    opt->item_selected.connect([&](int i) { picked.push_back(i); });
    ui.click(150, 60);
    ASSERT_TRUE(opt->is_open());
    // Five rows of 44 px plus an 8 px margin above and below make 236.
    EXPECT_DOUBLE_EQ(opt->popup_rect().size.y, 44 * 5 + 16);
    auto wheel = [&](double steps) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseWheel;
        e.wheel = steps;
        // The popup spans y 96 to 332, so the wheel turns over the list and not over the box.
        e.position = {150, 200};
        ui.send(e);
    };
    wheel(-3);  // towards the player: further down the list
    // One wheel step moves one row, and a negative step goes down.
    EXPECT_EQ(opt->first_visible_item(), 3);
    wheel(-100);
    EXPECT_EQ(opt->first_visible_item(), 25) << "the last five rows, no further";
    // The first shown row is under the top of the list.
    ui.click(150, 40 + 56 + 8 + 22);
    EXPECT_EQ(picked, std::vector<int>{25});
    // Opened again, the list starts near the picked row.
    ui.click(150, 60);
    // The list opens one row above the pick, so the item before it is visible too; 24 is still
    // within the limit of 25.
    EXPECT_EQ(opt->first_visible_item(), 24);
    wheel(100);
    EXPECT_EQ(opt->first_visible_item(), 0);
}

// A drag turns a pointer position into a value, rounds it to the step and reports it when it
// differs from the last one. The numbers below follow from the grabber's centre travelling the
// slider's width less the grabber's own: 436 - 36 = 400 px for values 0 to 4, or 100 px a step.
TEST(UiControls, SliderSnapsToStepsWhileDragged) {
    UiFixture ui;
    auto* s = ui.add<HSlider>("Speed", {100, 100}, {436, 44});
    s->set_min_value(0);
    s->set_max_value(4);
    s->set_step(1);
    std::vector<double> values;
    s->value_changed.connect([&](double v) { values.push_back(v); });
    // The grabber (36 wide) travels 400 px: from x 118 to 518.
    ui.press(118 + 210, 120);     // 2.1 -> 2
    ui.move(118 + 290, 300);      // 2.9 -> 3, off the slider but still held
    ui.move(118 + 310, 120);      // 3.1 -> 3: no change
    ui.move(900, 120);            // past the end -> 4
    ui.release(900, 120);
    ui.move(118, 120);            // no longer held
    // The second 3 is missing because the value had not changed, and the move after the release
    // added no 0.
    EXPECT_EQ(values, (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(s->value(), 4);
    // Values set by code are held to the range as well.
    s->set_value(-3);
    EXPECT_EQ(s->value(), 0);
    // Linear volumes: no step.
    s->set_max_value(1);
    // A step of 0 turns rounding off, so 0.37 is kept as it is; with the earlier step of 1 it
    // would have snapped to a whole number.
    s->set_step(0);
    s->set_value(0.37);
    EXPECT_DOUBLE_EQ(s->value(), 0.37);
}

TEST(UiControls, ScrollContainerClipsAndScrollsItsContent) {
    UiFixture ui;
    auto* scroll = ui.add<ScrollContainer>("Roll", {100, 100}, {300, 200});
    // The zero size makes the fixture skip set_size, so the list's extent comes from its rows.
    auto* list = ui.add<VBoxContainer>("List", {0, 0}, {0, 0}, scroll);
    list->set_separation(10);
    std::vector<Button*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(ui.add<Button>("Row" + std::to_string(i), {}, {280, 50}, list));
    // Positions and the scroll range exist once a layout has run, and collecting the draw list
    // does that. The checks below depend on this call.
    collect_draw_list(ui.tree.root());  // lay out
    EXPECT_EQ(scroll->scroll_range(), 10 * 50 + 9 * 10);
    // Ten rows and nine gaps make 590 px; with 200 px visible, 390 remain to scroll.
    EXPECT_EQ(scroll->max_scroll(), 590 - 200);
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {150, 110}), rows[0]);
    // A row below the visible part is clipped away from the pointer.
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {150, 100 + 250}), nullptr);
    // Rows repeat every 60 px, so 120 px is exactly two rows and the same pointer position now
    // meets the third.
    scroll->set_scroll_vertical(120);
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {150, 110}), rows[2]);
    // Far past the end, so the offset stops at max_scroll.
    scroll->set_scroll_vertical(5000);
    EXPECT_EQ(scroll->scroll_vertical(), 390);
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::MouseWheel;
    wheel.wheel = 1;
    wheel.position = {150, 150};
    ui.send(wheel);
    // A positive wheel step scrolls back up, here by 40 px from 390.
    EXPECT_EQ(scroll->scroll_vertical(), 350);
    scroll->scroll_to_top();
    EXPECT_EQ(scroll->scroll_vertical(), 0);
    // Drawing: rows under the clip are drawn with it.
    RecordingCanvas canvas;
    draw_tree(canvas, ui.tree.root());
    bool clipped = false;
    // Drawing carries the clip along with each command, so it is enough to find a texture command
    // whose clip is the container's rectangle.
    for (const auto& c : canvas.commands())
        if (c.kind == RecordingCanvas::Kind::Texture && c.clip) clipped = *c.clip == (Rect2{{100, 100}, {300, 200}});
    EXPECT_TRUE(clipped);
}

TEST(UiControls, GridAndBoxContainersPlaceChildrenInOrder) {
    UiFixture ui;
    auto* grid = ui.add<GridContainer>("Grid", {0, 0}, {0, 0});
    grid->set_columns(3);
    grid->set_h_separation(5);
    grid->set_v_separation(7);
    std::vector<Panel*> cells;
    // Only the fifth cell, in the middle column of the second row, is 50 wide instead of 40. It
    // widens its whole column, which moves the third column for the first row too.
    for (int i = 0; i < 7; ++i) cells.push_back(ui.add<Panel>("C" + std::to_string(i), {}, {40.0 + (i == 4) * 10, 30}, grid));
    auto* row = ui.add<HBoxContainer>("Row", {0, 400}, {300, 40});
    row->set_alignment("end");
    auto* a = ui.add<Panel>("A", {}, {50, 40}, row);
    auto* b = ui.add<Panel>("B", {}, {70, 40}, row);
    // Containers place their children during layout, so the positions are read after this pass.
    collect_draw_list(ui.tree.root());
    EXPECT_EQ(cells[0]->position(), (Vector2{0, 0}));
    EXPECT_EQ(cells[2]->position(), (Vector2{40 + 5 + 50 + 5, 0}));  // middle column is 50 wide
    // The fourth cell wraps to a new line: row height 30 plus separation 7.
    EXPECT_EQ(cells[3]->position(), (Vector2{0, 37}));
    EXPECT_EQ(cells[6]->position(), (Vector2{0, 74}));
    // Seven cells in three columns need three rows, the last one partly filled but counted in
    // full: 140 by 104.
    EXPECT_EQ(grid->minimum_size(), (Vector2{40 + 5 + 50 + 5 + 40, 30 * 3 + 7 * 2}));
    // The two panels and the default gap take 50 + 4 + 70 = 124 px, and the "end" alignment pushes
    // that block against the right edge of the 300 px row.
    EXPECT_EQ(a->position(), (Vector2{300 - 124, 0}));
    EXPECT_EQ(b->position(), (Vector2{300 - 70, 0}));
}

TEST(UiControls, LineEditTakesTypingAfterAClick) {
    UiFixture ui;
    auto* edit = ui.add<LineEdit>("Name", {100, 100}, {300, 44});
    edit->set_max_length(8);
    std::vector<std::string> changes, entered;
    edit->text_changed.connect([&](std::string t) { changes.push_back(t); });
    edit->text_entered.connect([&](std::string t) { entered.push_back(t); });
    // Text events go to the focused control; with none, the event is left unhandled and send
    // reports false.
    EXPECT_FALSE(ui.type("no"));  // not focused yet
    ui.click(150, 120);
    EXPECT_EQ(ui.gui.focused(), edit);
    EXPECT_TRUE(ui.type("Rudo"));
    ui.type("z");
    ui.key("Backspace");
    // "Rudo" is left after the Backspace, and six more characters would make ten. The limit counts
    // characters and not bytes: each of the Chinese ones takes three bytes in UTF-8.
    ui.type("z 硬币硬币");  // cut at eight characters
    EXPECT_EQ(edit->text(), "Rudoz 硬币");
    ui.key("Home");
    // Home moves the caret to the front, so Delete removes the character after it, the "R".
    ui.key("Delete");
    EXPECT_EQ(edit->text(), "udoz 硬币");
    EXPECT_TRUE(ui.key("Return"));
    EXPECT_EQ(entered, std::vector<std::string>{"udoz 硬币"});
    // The signal carries the whole text after the change, not just the part typed.
    EXPECT_EQ(changes.front(), "Rudo");
    // A key that is not the field's goes on to the game.
    EXPECT_FALSE(ui.key("F5"));
    // A click elsewhere ends the focus.
    ui.click(900, 600);
    EXPECT_EQ(ui.gui.focused(), nullptr);
    // Setting the text by code reports nothing.
    size_t before = changes.size();
    edit->set_text("x");
    EXPECT_EQ(changes.size(), before);
}

TEST(UiControls, TextEditBreaksLinesOnReturn) {
    UiFixture ui;
    auto* edit = ui.add<TextEdit>("Box", {0, 0}, {400, 200});
    ui.click(10, 10);
    ui.type("one");
    // In a LineEdit this key submits the text; here it becomes part of it.
    ui.key("Return");
    ui.type("two");
    EXPECT_EQ(edit->text(), "one\ntwo");
}

// The label keeps three things apart: the source with its tags, the parsed text without them, and
// the count of characters that can be revealed. A reveal moves through the last of these, so tags
// do not cost a typing step.
TEST(UiControls, RichTextLabelRevealsCharactersAndKeepsItsSource) {
    UiFixture ui;
    auto* label = ui.add<RichTextLabel>("Talk", {10, 20}, {600, 200});
    const std::string source = "[center]Hungry?[/center]\n[color=#fff125]Buy[/color] it.";
    label->set_text(source);
    EXPECT_EQ(label->text(), source);
    EXPECT_EQ(label->parsed_text(), "Hungry?\nBuy it.");
    // Seven characters in each line; the line break is in the parsed text but is not counted.
    EXPECT_EQ(label->total_character_count(), 14);
    // 9 passes the line break and shows two letters of the next line. A limit beyond the end shows
    // the whole text, and so does -1, which means no limit.
    const std::pair<int64_t, std::string> cases[] = {{0, ""}, {3, "Hun"}, {7, "Hungry?"}, {9, "Hungry?Bu"},
                                                     {14, "Hungry?Buy it."}, {40, "Hungry?Buy it."}, {-1, "Hungry?Buy it."}};
    for (const auto& [n, shown] : cases) {
        label->set_visible_characters(n);
        // A new canvas for each case, or the recorded text of the earlier draws would pile up.
        RecordingCanvas canvas;
        draw_tree(canvas, ui.tree.root());
        EXPECT_EQ(canvas.all_text(), shown) << n;
    }
    label->set_visible_ratio(0.5);
    EXPECT_EQ(label->visible_characters(), 7);
    EXPECT_DOUBLE_EQ(label->visible_ratio(), 0.5);
    label->set_visible_ratio(1.0);
    // A full ratio is stored as no limit and not as 14, so it does not depend on the text's
    // length.
    EXPECT_EQ(label->visible_characters(), -1);
    // Properties by name, as tweens and scene files set them.
    EXPECT_TRUE(label->set("visible_characters", Variant(4.7)));
    EXPECT_EQ(label->visible_characters(), 4);
    EXPECT_EQ(label->get("text").str(), source);
}

TEST(UiControls, DrawOrderModulateAndVisibility) {
    UiFixture ui;
    auto* back = ui.scene->make_child<Sprite>("Back");
    auto* group = ui.scene->make_child<Node2D>("Group");
    // Half alpha set on the parent; the child's recorded colour below shows it multiplied in.
    group->set_modulate(Color{1, 1, 1, 0.5});
    group->set_position({100, 0});
    auto* front = group->make_child<Sprite>("Front");
    front->set_self_modulate(Color{1, 0, 0, 1});
    front->set_texture("test/none_front");
    back->set_texture("test/none_back");
    auto* hidden = ui.scene->make_child<Sprite>("Hidden");
    hidden->set_texture("test/none_hidden");
    hidden->hide();
    back->set_z_index(1);  // drawn last despite coming first
    RecordingCanvas canvas;
    draw_tree(canvas, ui.tree.root());
    // Two commands for three sprites: the hidden one leaves no trace.
    ASSERT_EQ(canvas.commands().size(), 2u);
    EXPECT_EQ(canvas.commands()[0].path, "test/none_front");
    // The sprite's own red times the group's half-transparent white.
    EXPECT_EQ(canvas.commands()[0].color, (Color{1, 0, 0, 0.5}));
    // A centred 128x128 placeholder at the group's offset.
    EXPECT_EQ(canvas.commands()[0].box, (Rect2{{100 - 64, -64}, {128, 128}}));
    EXPECT_TRUE(canvas.commands()[0].placeholder);
    EXPECT_EQ(canvas.commands()[1].path, "test/none_back");
}

TEST(UiControls, AnimatedSpriteStepsFramesAndReportsEachPass) {
    UiFixture ui;
    auto* s = ui.scene->make_child<AnimatedSprite>("Walker");
    // At 10 fps a walk frame lasts 0.1 s and its three frames 0.3 s. The fall has two frames of
    // 0.25 s and does not loop.
    Variant frames = parse_json_variant(R"({"walk": {"frames": ["a", "b", "c"], "fps": 10},
                                            "fall": {"frames": ["x", "y"], "fps": 4, "loop": false}})")
                         .value();
    s->set_frames(frames);
    int passes = 0;
    s->animation_finished.connect([&] { ++passes; });
    s->play("walk");
    EXPECT_EQ(s->texture(), "a");
    ui.tree.advance(0.1);
    EXPECT_EQ(s->texture(), "b");
    ui.tree.advance(0.55);  // 6.5 frames in: two passes done
    // Looping animations report at the end of each pass, here at frames 3 and 6, both crossed
    // within one long advance.
    EXPECT_EQ(passes, 2);
    EXPECT_DOUBLE_EQ(s->animation_length("walk"), 0.3);
    s->play("fall");
    passes = 0;
    ui.tree.advance(2);
    // Two seconds would hold four passes of 0.5 s, but without looping it reports once, stops and
    // rests on its last frame.
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(s->playing());
    EXPECT_EQ(s->texture(), "y");
}

TEST(UiControls, LineGradientRunsAlongItsLength) {
    Line2D line;
    // The middle point is off-centre on purpose of the check: it lies 10 px along a 100 px line.
    line.set_points({{0, 0}, {10, 0}, {100, 0}});
    line.set_gradient({Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
    RecordingCanvas canvas;
    line.draw(canvas);
    ASSERT_EQ(canvas.commands().size(), 1u);
    const auto& colors = canvas.commands()[0].colors;
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors[0], (Color{1, 0, 0, 1}));
    // The colour follows distance: a tenth of the way gives 1 - 0.1 = 0.9 red. Spreading it evenly
    // over the points would give 0.5.
    EXPECT_NEAR(colors[1].r, 0.9, 1e-9);
    EXPECT_EQ(colors[2], (Color{0, 0, 1, 1}));
}

TEST(UiControls, ProgressBarFillsItsShareAndShowsThePercentage) {
    UiFixture ui;
    auto* bar = ui.add<ProgressBar>("Hunger", {100, 50}, {500, 40});
    // The maximum goes first, so that 155 fits the range when it is set.
    bar->set_max_value(620);
    bar->set_value(155);
    bar->set_show_percentage(true);
    RecordingCanvas canvas;
    draw_tree(canvas, ui.tree.root());
    ASSERT_EQ(canvas.commands().size(), 3u);
    const auto& fill = canvas.commands()[1];
    EXPECT_EQ(fill.path, "ui/progress_over");
    // 155 / 620 = 0.25, and a quarter of 500 px is 125.
    EXPECT_EQ(fill.box, (Rect2{{100, 50}, {125, 40}}));
    // The texture is cut to the same quarter, so the picture is uncovered as the bar grows and not
    // squeezed into it.
    EXPECT_EQ(fill.uv, (Rect2{{0, 0}, {0.25, 1}}));
    EXPECT_EQ(canvas.all_text(), "25%");
    bar->set_value(9999);  // clamped to the maximum
    EXPECT_EQ(bar->value(), 620);
    EXPECT_DOUBLE_EQ(bar->ratio(), 1.0);
}

TEST(UiControls, TextureRectStretchModes) {
    Image img(40, 20);
    // Stored under a path, so set_texture finds a picture of known size without a file.
    textures().insert_image("test/wide_icon", img);
    // A 40 by 20 picture in a 100 by 100 box. Centred, the margins are (100 - 40) / 2 = 30 and
    // (100 - 20) / 2 = 40. Keeping the aspect, the width limits the scale to 2.5, which gives 100
    // by 50 with 25 px above.
    const struct {
        const char* stretch;
        Rect2 drawn;
    } cases[] = {
        {"scale", {{0, 0}, {100, 100}}},
        {"keep", {{0, 0}, {40, 20}}},
        {"keep_centered", {{30, 40}, {40, 20}}},
        {"keep_aspect_centered", {{0, 25}, {100, 50}}},
    };
    for (const auto& c : cases) {
        TextureRect r;
        r.set_texture("test/wide_icon");
        r.set_size({100, 100});
        r.set_stretch(c.stretch);
        EXPECT_EQ(r.picture_rect(), c.drawn) << c.stretch;
    }
    // In a grid, a picture takes its own size.
    UiFixture ui;
    auto* grid = ui.add<GridContainer>("Icons", {0, 0}, {0, 0});
    grid->set_columns(2);
    for (int i = 0; i < 3; ++i) ui.add<TextureRect>("I" + std::to_string(i), {}, {0, 0}, grid)->set_texture("test/wide_icon");
    collect_draw_list(ui.tree.root());
    // Three pictures in two columns fill two rows, with the default gap of 4 px both ways.
    EXPECT_EQ(grid->minimum_size(), (Vector2{40 + 4 + 40, 20 + 4 + 20}));
}
