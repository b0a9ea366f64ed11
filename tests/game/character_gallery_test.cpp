// The character gallery: the carousel of the girl's forms, seen and unseen,
// their captions, playing from a seen form, and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/ui/label.hpp"
#include "game/galleries/character_gallery.hpp"
#include "game/widgets/action_box.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"
#include "tests/game/galleries_stage.hpp"

namespace rudoz::test {
namespace {

// Opens the gallery and works it by its arrows and its Start and Menu buttons. The index centre
// drives the view: refill() takes the chosen form, the captions and the slots around the centre
// from it, and an arrow moves it by one with a slide. Which forms were seen decides the rest: an
// unseen form gets a "_black" picture and cannot be started. Start carries the choice into the
// transform's counters and the save, and a change of scene is read only after settle().
struct FormCarousel : ::testing::Test {
    GalleryRun g;
    CharacterGallery* open() { return dynamic_cast<CharacterGallery*>(g.run.open(world::path_form_gallery)); }
    std::string type() { return g.node<Label>("%Type")->text(); }
    // Arrow presses, each slide left to end.
    void press(CharacterGallery* c, BaseButton* arrow, int times) {
        // The wait outlasts a slide, during which the arrows are hidden and disabled, so a click
        // made sooner would be lost.
        for (int i = 0; i < times; ++i) {
            g.click(arrow);
            g.wait(0.6);
            // A failed ASSERT returns from press() only, not from the test that called it.
            ASSERT_FALSE(c->sliding());
        }
        (void)c;
    }
};

// At index 0 the slots -1 and -2 have no form and get an empty texture. default2 was not marked as
// seen, so it alone is black between its two seen neighbours.
TEST_F(FormCarousel, OpensOnTheFirstFormWithNothingBeforeIt) {
    g.see_forms({"default1", "default3"});
    CharacterGallery* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->form_order.size(), 62u);
    EXPECT_EQ(c->form_order.front(), "default1");
    EXPECT_EQ(c->form_order.back(), "vampire3");
    EXPECT_EQ(c->chosen_form, "default1");
    EXPECT_EQ(type(), "DEFAULT");
    EXPECT_EQ(g.node<Label>("%Description")->text(), "If the player consumes any food.");
    EXPECT_FALSE(c->left_arrow()->visible());
    EXPECT_TRUE(c->right_arrow()->visible());
    EXPECT_EQ(c->slot(-2)->texture(), "");
    EXPECT_EQ(c->slot(-1)->texture(), "");
    EXPECT_EQ(c->slot(0)->texture(), "character_selection/default1");
    EXPECT_EQ(c->slot(1)->texture(), "character_selection/default2_black");
    EXPECT_EQ(c->slot(2)->texture(), "character_selection/default3");
}

TEST_F(FormCarousel, SlidesOneFormAtATimeAndNamesTheRoute) {
    CharacterGallery* c = open();
    // The places are kept for comparison: a slide moves the slots, but afterwards they stand where
    // they were and the textures have moved on by one instead.
    const Vector2 centre = c->slot(0)->position();
    const Vector2 before = c->slot(-1)->position();
    g.click(c->right_arrow());
    // During the slide both arrows are out of the way.
    EXPECT_TRUE(c->sliding());
    EXPECT_FALSE(c->left_arrow()->visible());
    EXPECT_FALSE(c->right_arrow()->visible());
    EXPECT_TRUE(c->right_arrow()->disabled());
    g.wait(0.6);
    EXPECT_FALSE(c->sliding());
    EXPECT_EQ(c->slot(0)->position(), centre) << "every slot is back at its own place";
    EXPECT_EQ(c->slot(-1)->position(), before);
    EXPECT_EQ(c->chosen_form, "default2");
    EXPECT_EQ(c->slot(-1)->texture(), "character_selection/default1_black");
    EXPECT_TRUE(c->left_arrow()->visible());

    // Nine presses take the centre from index 1 to 10, the first form past default10, where the
    // captions change with the route. One press back lands on default10 again.
    press(c, c->right_arrow(), 9);
    EXPECT_EQ(c->chosen_form, "healthy1");
    EXPECT_EQ(type(), "APPLE");
    EXPECT_EQ(g.node<Label>("%Description")->text(), "if the player consumes apple seeds.");
    press(c, c->left_arrow(), 1);
    EXPECT_EQ(c->chosen_form, "default10");
    EXPECT_EQ(type(), "DEFAULT");
}

TEST_F(FormCarousel, AtTheLastFormNothingFollows) {
    CharacterGallery* c = open();
    // With 62 forms, 60 is the last index but one, so a single press reaches the end at 61.
    // Setting centre changes nothing on screen until refill() is called.
    c->centre = 60;
    c->refill();
    press(c, c->right_arrow(), 1);
    EXPECT_EQ(c->chosen_form, "vampire3");
    EXPECT_EQ(type(), "VAMPIRE");
    EXPECT_FALSE(c->right_arrow()->visible());
    EXPECT_TRUE(c->right_arrow()->disabled());
    EXPECT_EQ(c->slot(1)->texture(), "");
    EXPECT_EQ(c->slot(2)->texture(), "");
    EXPECT_EQ(c->slot(-1)->texture(), "character_selection/vampire2_black");
}

// The counters start at 9 and 4 so that the reset can be seen: Start must set each route to 0
// except the form's own, which gets 12, the count at which parasite3 begins.
TEST_F(FormCarousel, StartPlaysASeenFormFromItsThreshold) {
    g.see_forms({"parasite3"});
    Transform& t = g.run.model.transform();
    t.form_counter.set(Route::Default, 9);
    t.form_counter.set(Route::Rot, 4);
    CharacterGallery* c = open();
    // The distance from begin() is the form's index, which is what centre holds.
    c->centre = int64_t(std::find(c->form_order.begin(), c->form_order.end(), "parasite3") - c->form_order.begin());
    c->refill();
    EXPECT_EQ(type(), "PARASITE");
    g.click("Start");
    EXPECT_EQ(t.current_form, "parasite3");
    for (const auto& [r, value] : t.form_counter.entries())
        EXPECT_EQ(value, r == Route::Parasite ? 12 : 0) << route_name(r);
    g.run.settle();
    EXPECT_EQ(g.run.last_switch(), world::path_machine);
    EXPECT_TRUE(g.run.globals.active) << "the game's clocks run in the started game";
    // The save holds the new start.
    Transform& back = g.run.model.transform();
    // This is the same live object that Start has just changed. It is wiped first, as otherwise
    // the checks below would pass on leftover values even if continue_save() loaded nothing.
    back.form_counter = back.reset_counters();
    back.current_form = Transform::BASE;
    ASSERT_TRUE(g.run.save.continue_save());
    EXPECT_EQ(back.current_form, "parasite3");
    EXPECT_EQ(back.form_counter.get(Route::Parasite), 12);
    EXPECT_EQ(back.form_counter.get(Route::Default), 0);
}

// No form is marked as seen here, so even default1 in the centre cannot be started: the counter
// keeps its 9, and neither a scene change nor a save follows.
TEST_F(FormCarousel, StartOnAnUnseenFormDoesNothing) {
    Transform& t = g.run.model.transform();
    t.form_counter.set(Route::Default, 9);
    CharacterGallery* c = open();
    g.click("Start");
    // A pending scene change would show up only after settling, so the checks for nothing having
    // happened come after it.
    g.run.settle();
    EXPECT_TRUE(g.run.switched.empty());
    EXPECT_EQ(t.form_counter.get(Route::Default), 9);
    EXPECT_FALSE(g.run.save.exists());
    (void)c;
}

// Menu must not leave at once. Declining removes the box and keeps the gallery; only the confirm
// button leads to the menu.
TEST_F(FormCarousel, MenuAsksFirst) {
    open();
    g.click("Menu");
    auto* box = g.node<ActionBox>("controller/action_box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->showing);
    EXPECT_EQ(box->text_label()->text(), Translate::translate_text("eng", CharacterGallery::MENU_QUESTION));
    EXPECT_EQ(ActionBox::caption(box->confirm_button()), "Yes");
    g.click(box->decline_button());
    g.run.tree.step_frames(1);
    EXPECT_EQ(g.node<ActionBox>("controller/action_box"), nullptr) << "declined: the box is gone";
    g.run.settle();
    EXPECT_TRUE(g.run.switched.empty());

    g.click("Menu");
    // The first box is gone after the decline, so the pointer has to be looked up again.
    box = g.node<ActionBox>("controller/action_box");
    ASSERT_NE(box, nullptr);
    g.click(box->confirm_button());
    g.run.settle();
    EXPECT_EQ(g.run.last_switch(), world::path_menu);
}

}  // namespace
}  // namespace rudoz::test
