// Clicks, hover, masks, filters and drag-and-drop through the Gui, headless.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/panel.hpp"
#include "tests/engine/ui_fixture.hpp"

using namespace rudoz;
using rudoz::test::SignalLog;
using rudoz::test::UiFixture;

namespace {

// Each handler copies the name but refers to the log, so the log has to exist whenever the button
// emits.
void log_button(BaseButton* b, SignalLog& log) {
    const std::string n = b->name();
    b->pressed.connect([&log, n] { log.add(n + ":pressed"); });
    b->button_down.connect([&log, n] { log.add(n + ":down"); });
    b->button_up.connect([&log, n] { log.add(n + ":up"); });
    b->toggled.connect([&log, n](bool on) { log.add(n + (on ? ":toggled on" : ":toggled off")); });
    b->mouse_entered.connect([&log, n] { log.add(n + ":entered"); });
    b->mouse_exited.connect([&log, n] { log.add(n + ":exited"); });
}

using Events = std::vector<std::string>;

}  // namespace

TEST(UiInput, ButtonSignalsInOrder) {
    UiFixture ui;
    SignalLog log;
    auto* b = ui.add<Button>("Ok", {100, 100}, {200, 60});
    log_button(b, log);
    ui.move(150, 130);
    ui.click(150, 130);
    // The click starts with a move to the same spot, and that adds no second "entered".
    EXPECT_EQ(log.events, (Events{"Ok:entered", "Ok:down", "Ok:up", "Ok:pressed"}));
    // Released outside: up but no press; leaving the button exits.
    log.events.clear();
    ui.press(150, 130);
    ui.release(500, 500);
    // The release helper moves the pointer first, so the exit comes before the up. The button
    // still gets its up, because it holds the press, but pressed is withheld.
    EXPECT_EQ(log.events, (Events{"Ok:down", "Ok:exited", "Ok:up"}));
    // Disabled: nothing.
    log.events.clear();
    b->set_disabled(true);
    ui.click(150, 130);
    // A disabled button still notices the pointer coming back from outside; it only ignores the
    // click.
    EXPECT_EQ(log.events, (Events{"Ok:entered"}));
    EXPECT_EQ(b->draw_state(), BaseButton::DrawState::Disabled);
}

TEST(UiInput, ToggleModeTogglesBeforePressed) {
    UiFixture ui;
    SignalLog log;
    auto* b = ui.add<TextureButton>("Tog", {0, 0}, {50, 50});
    b->set_toggle_mode(true);
    log_button(b, log);
    ui.click(10, 10);
    ui.click(10, 10);
    // Handlers of pressed can already read the new toggle state, since toggled is emitted first.
    // The second click has no "entered" because the pointer never left.
    EXPECT_EQ(log.events, (Events{"Tog:entered", "Tog:down", "Tog:up", "Tog:toggled on", "Tog:pressed", "Tog:down",
                                  "Tog:up", "Tog:toggled off", "Tog:pressed"}));
    b->set_button_pressed(true);  // the code's un-press/press also reports
    EXPECT_EQ(log.events.back(), "Tog:toggled on");
    EXPECT_TRUE(b->button_pressed());
}

TEST(UiInput, ClickMaskTakesOnlyDrawnPixelsAndLetsTheRestThrough) {
    UiFixture ui;
    rudoz::test::insert_disc_picture("test/coin_disc", 100);
    SignalLog log;
    auto* under = ui.add<Button>("Under", {0, 0}, {300, 300});
    // The zero size leaves the button to take its size from the picture, checked below as 100 by
    // 100.
    auto* disc = ui.add<TextureButton>("Disc", {50, 50}, {0, 0});
    disc->set_texture_normal("test/coin_disc");
    disc->set_click_mask(true);
    ASSERT_FALSE(disc->mask().empty());
    EXPECT_EQ(disc->combined_size(), (Vector2{100, 100}));
    log_button(under, log);
    log_button(disc, log);
    // The disc's centre is at (100, 100) with radius 50. The point (55, 55) is about 64 px away
    // and falls through to the button below, while (145, 100) is 45 px away and hits.
    const struct {
        double x, y;
        const char* expected;
    } cases[] = {
        {100, 100, "Disc:pressed"},   // centre of the disc
        {55, 55, "Under:pressed"},    // corner of the picture: clear, so the button below
        {145, 100, "Disc:pressed"},   // right edge, inside the circle
        {149, 149, "Under:pressed"},  // bottom-right corner
        {250, 250, "Under:pressed"},  // outside the picture
    };
    for (const auto& c : cases) {
        log.events.clear();
        ui.click(c.x, c.y);
        ASSERT_FALSE(log.events.empty()) << c.x << "," << c.y;
        // The last event is enough: pressed comes at the end of a click, whatever hover changes
        // came before it.
        EXPECT_EQ(log.events.back(), c.expected) << c.x << "," << c.y;
    }
    // Without the mask the whole picture rectangle takes clicks.
    disc->set_click_mask(false);
    log.events.clear();
    ui.click(55, 55);
    EXPECT_EQ(log.events.back(), "Disc:pressed");
}

TEST(UiInput, MouseFilterStopPassIgnore) {
    // handled is true even for Pass and Ignore, because the button underneath takes the press once
    // it gets there.
    const struct {
        MouseFilter top;
        bool bottom_pressed;
        bool handled;
    } cases[] = {
        {MouseFilter::Stop, false, true},
        {MouseFilter::Pass, true, true},
        {MouseFilter::Ignore, true, true},
    };
    for (const auto& c : cases) {
        UiFixture ui;
        auto* bottom = ui.add<Button>("Bottom", {0, 0}, {100, 100});
        // Added last, it lies over the button and covers far more than it.
        auto* blocker = ui.add<Panel>("Blocker", {0, 0}, {1280, 720});
        blocker->set_mouse_filter(c.top);
        bool pressed = false;
        bottom->pressed.connect([&] { pressed = true; });
        ui.move(50, 50);
        EXPECT_EQ(ui.button(50, 50, true), c.handled);
        ui.button(50, 50, false);
        EXPECT_EQ(pressed, c.bottom_pressed) << mouse_filter_name(c.top);
        // Pass and Ignore both let the press through but differ in hover: a passing control is
        // itself the hovered one, an ignoring one is as good as absent.
        EXPECT_EQ(ui.gui.hovered(), c.top == MouseFilter::Ignore ? static_cast<Control*>(bottom) : blocker);
    }
    // Nothing under the pointer: the event is not the UI's.
    UiFixture ui;
    EXPECT_FALSE(ui.button(5, 5, true));
}

TEST(UiInput, TopMostIsTheOneDrawnLastAndHiddenControlsAreNotHit) {
    UiFixture ui;
    auto* a = ui.add<Panel>("A", {0, 0}, {100, 100});
    auto* b = ui.add<Panel>("B", {50, 50}, {100, 100});
    // (75, 75) lies in the overlap of the two panels, so the drawing order decides: first by z
    // index, then by order in the tree.
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {75, 75}), b);
    b->set_z_index(-1);
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {75, 75}), a);
    b->set_z_index(0);
    b->hide();
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {75, 75}), a);
    // A hidden parent hides its children.
    auto* box = ui.add<Panel>("Box", {400, 400}, {50, 50});
    auto* inner = ui.add<Panel>("Inner", {10, 10}, {20, 20}, box);
    // The child's position is relative to its parent, so it covers 410 to 430 on both axes.
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {415, 415}), inner);
    box->hide();
    EXPECT_EQ(ui.gui.control_at(ui.tree.root(), {415, 415}), nullptr);
}

TEST(UiInput, DragFollowsThePointerAndDropsOnTheSlot) {
    UiFixture ui;
    rudoz::test::insert_disc_picture("test/coin_drag", 64);
    auto* slot = ui.add<Panel>("Slot", {800, 300}, {120, 120});
    auto* coin = ui.add<TextureButton>("Coin", {100, 100}, {0, 0});
    coin->set_texture_normal("test/coin_drag");
    coin->set_click_mask(true);
    coin->set_draggable(true);
    SignalLog log;
    coin->drag_started.connect([&] { log.add("started"); });
    coin->drag_ended.connect([&] { log.add("ended"); });
    coin->button_down.connect([&] { log.add("down"); });
    coin->button_up.connect([&] { log.add("up"); });

    // Grab the coin 12 px right and 20 px below its corner, off its centre.
    ui.press(112 + 20, 120 + 12);
    EXPECT_TRUE(coin->is_dragging());
    const std::pair<double, double> path[] = {{300, 200}, {600, 250}, {1000, 700}, {850, 350}};
    for (auto [x, y] : path) {
        ui.move(x, y);
        // The press landed 32 px in from the coin's corner on both axes, and that offset is kept
        // during the drag: the pointer at (300, 200) puts the corner at (268, 168).
        EXPECT_EQ(coin->position(), (Vector2{x - 32, y - 32})) << x << "," << y;
    }
    // The pointer is outside the coin's old place all along: the press keeps it.
    ui.release(850, 350);
    EXPECT_FALSE(coin->is_dragging());
    // The drag signals wrap inside the button's: a handler of up already finds the drag ended.
    EXPECT_EQ(log.events, (std::vector<std::string>{"started", "down", "ended", "up"}));
    Rect2 coin_rect{coin->global_position(), coin->combined_size()};
    Rect2 slot_rect{slot->global_position(), slot->size()};
    // Dropped at (818, 318) and 64 px wide, the coin lies inside the slot, which starts at (800,
    // 300).
    EXPECT_TRUE(coin_rect.intersects(slot_rect));
    // A second drag starts from where it was dropped.
    ui.press(850, 350);
    ui.move(860, 360);
    // The new drag takes its offset from the dropped position (818, 318), so a move of 10 px gives
    // exactly 10 px.
    EXPECT_EQ(coin->position(), (Vector2{828, 328}));
    ui.release(860, 360);
}

// The pointer speaks in canvas units and the card's position in its parent's, so a drag has to
// convert between them. With a scale of 2, an unconverted move would carry the card twice as far
// as the pointer.
TEST(UiInput, DragInsideAScaledParentFollowsInCanvasUnits) {
    UiFixture ui;
    auto* holder = ui.scene->make_child<Node2D>("Holder");
    holder->set_position({200, 0});
    holder->set_scale({2, 2});
    auto* card = ui.add<Panel>("Card", {10, 10}, {20, 20}, holder);
    card->set_draggable(true);
    ui.press(200 + 30, 30);  // canvas point over the card's centre (local 15, 15)
    ui.move(300, 130);
    // The card's corner starts at 200 + 10 * 2 = 220 and 10 * 2 = 20 on the canvas, 10 px from the
    // press. To end at (290, 120) its local position has to become (45, 60).
    EXPECT_EQ(card->global_position(), (Vector2{300 - 10, 130 - 10}));
    ui.release(300, 130);
}

TEST(UiInput, HoverEntersAndExitsAsThePointerMoves) {
    UiFixture ui;
    SignalLog log;
    auto* a = ui.add<Button>("A", {0, 0}, {100, 100});
    auto* b = ui.add<Button>("B", {200, 0}, {100, 100});
    log_button(a, log);
    log_button(b, log);
    ui.move(50, 50);
    ui.move(60, 60);
    ui.move(250, 50);
    ui.move(600, 600);
    // The move within A reports nothing, and A is left before B is entered, so at no point do two
    // controls count as hovered.
    EXPECT_EQ(log.events, (Events{"A:entered", "A:exited", "B:entered", "B:exited"}));
    EXPECT_EQ(ui.gui.hovered(), nullptr);
}

namespace {
// A control that notes every pointer move it is offered.
struct MoveLog : Panel {
    // Has to be set before the first pointer move, since gui_input uses it without a check.
    SignalLog* log = nullptr;
    void gui_input(InputEvent& e) override {
        if (e.kind == InputEvent::Kind::MouseMotion) log->add(name() + ":moved");
        // Handing the event on keeps the panel's own behaviour, including what its mouse filter
        // does with the event.
        Panel::gui_input(e);
    }
};
}  // namespace

TEST(UiInput, AControlShownAsTheHoverEntersTakesTheSameMove) {
    // The hover's handlers may change what lies under the pointer: the move
    // goes to the controls there after them.
    UiFixture ui;
    SignalLog log;
    auto* button = ui.add<MoveLog>("Button", {0, 0}, {100, 100});
    auto* cover = ui.add<MoveLog>("Cover", {0, 0}, {100, 100});
    button->log = cover->log = &log;
    // With Pass, the move goes on to the button below, so the log shows both controls and their
    // order.
    cover->set_mouse_filter(MouseFilter::Pass);
    cover->hide();
    button->mouse_entered.connect([&] { cover->show(); });
    ui.move(50, 50);
    // The cover was hidden when the move arrived and was shown by the hover handler, yet it is
    // offered that same move first.
    EXPECT_EQ(log.events, (Events{"Cover:moved", "Button:moved"}));
    // The hover was settled before the handler ran, so it stays with the button until the next
    // move.
    EXPECT_EQ(ui.gui.hovered(), button);
    // The next move finds the cover on top and hovers it.
    log.events.clear();
    ui.move(60, 60);
    EXPECT_EQ(log.events, (Events{"Cover:moved", "Button:moved"}));
    EXPECT_EQ(ui.gui.hovered(), cover);
}

TEST(UiInput, AFreedPressedButtonIsForgotten) {
    UiFixture ui;
    auto* b = ui.add<Button>("Gone", {0, 0}, {100, 100});
    // queue_free puts off the deletion, so the button outlives its own handler and goes in the
    // next frame step.
    b->button_down.connect([b] { b->queue_free(); });
    ui.press(50, 50);
    ui.tree.step_frames(1);
    // The Gui must not keep a pointer to the freed button, or the release below would reach into a
    // dead object. With nothing left under the pointer, that release is not the UI's.
    EXPECT_EQ(ui.gui.pressed(), nullptr);
    EXPECT_FALSE(ui.release(50, 50));
}
