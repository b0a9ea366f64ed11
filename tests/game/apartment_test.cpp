// The apartment through its own buttons, the landlord's talk and the bed:
// paying the rent and its run over the day changes, the landlord's lines, the
// door that opens only to a paying tenant, sleep ending the day with its costs,
// the rooms' arrows and the home storage.
#include <gtest/gtest.h>

#include "engine/animation_player.hpp"
#include "engine/standins/hover_outline.hpp"
#include "engine/ui/label.hpp"
#include "game/apartment/apartment.hpp"
#include "game/dialogue/dialogue_ui.hpp"
#include "game/widgets/action_box.hpp"
#include "game/widgets/food_storage.hpp"
#include "model/digest.hpp"
#include "model/progress_facts.hpp"
#include "model/progression.hpp"
#include "model/save.hpp"
#include "model/transform.hpp"
#include "tests/game/machine_stage.hpp"
#include "text/translate.hpp"

namespace rudoz::test {
namespace {

// Prefix of the rooms' scene paths. The same full path, such as "game/locations/kitchen", is what
// the record keeps as the current location.
constexpr const char* ROOM = "game/locations/";

// `data` has to stand before `m`: members are built in this order, and the run needs the folder's
// path. They are destroyed in reverse, so the run ends before its folder goes.
struct ApartmentScene : ::testing::Test {
    test_support::TempDir data;
    MachineRun m{data.path()};
    std::vector<std::string> notices;

    void SetUp() override {
        m.running_game();
        auto shown = m.model().hooks.notif_popup;
        // Wraps the hook found after `running_game` instead of replacing it: the text is noted
        // first, then passed on, so the notices still reach whatever handled them before.
        m.model().hooks.notif_popup = [this, shown](const std::string& text, const std::string& kind) {
            notices.push_back(text);
            if (shown) shown(text, kind);
        };
    }
    // Looked up on each call because walking through a door changes the current scene; a kept
    // pointer would refer to the room left behind. It is null when the current scene isn't an
    // Apartment.
    Apartment* room() { return dynamic_cast<Apartment*>(m.tree().current_scene()); }
    Apartment* go(const std::string& key) {
        m.go(ROOM + key);
        return room();
    }
    DialogueUi* box() { return m.node<DialogueUi>("dialogue_ui"); }
    bool rent_paid() { return m.record()["rent_paid"].as_bool(); }
    // For controls already at hand, such as a choice; `m.click` takes a node path instead. The
    // frame step lets the click take effect before the next check.
    void press(const Control* c) {
        m.run->click(c);
        m.tree().step_frames(1);
    }
    // Expected texts come from the game's own English tables, so rewording a line or adding a
    // slide doesn't break the tests that count or compare them.
    static Variant lines(const char* table, const char* key) { return Translate::talk_lines("eng", table, key); }

    // Clicks through the talk, slide by slide; answers the slides read, stopping
    // at the choices or at the talk's end.
    std::vector<std::string> read() {
        std::vector<std::string> seen;
        // The limit of 40 slides turns a talk that never ends into a failed check instead of a
        // hang.
        for (int guard = 0; guard < 40 && box()->active() && !box()->choosing(); ++guard) {
            m.seconds(3.0);  // the slide is typed out
            seen.push_back(box()->content()->text());
            press(box()->base_click());
        }
        return seen;
    }
    // Presses the landlord in his room and pays at the talk's choices.
    std::vector<std::string> talk_and_pay() {
        m.click("Character/Body2/button");
        // These slides are read only to reach the choices and are dropped; the caller gets just
        // what is said after the payment, or after its refusal.
        read();
        EXPECT_TRUE(box()->choosing());
        press(box()->choice(1));  // "Pay Rent"
        return read();
    }
};

TEST_F(ApartmentScene, ThePayingTenantGetsTheRoomsAndTheRentRunsOutOnTheEleventhDayChange) {
    // Each pair is a coin's value and how many of it: two of 1000 make exactly the 2000 yen of the
    // rent.
    m.set_wallet({{1000, 2}});
    ASSERT_NE(go("outdoor"), nullptr);
    // Here the location is the place on the map, "apartment", shared by the rooms; the record's
    // `curr_loc` holds the single room's path.
    EXPECT_EQ(m.globals().curr_loc, "apartment");
    EXPECT_TRUE(m.node<CanvasItem>("locations/landlord")->visible());

    // The door is shut to a stranger.
    m.click("locations/livingroom/button");
    auto* notice = m.node<ActionBox>("action_box");
    ASSERT_TRUE(notice->showing);
    EXPECT_EQ(notice->code, Variant("rent"));
    // The refusal is a one-button notice, so Decline2 is the button to press. Closing it must
    // leave her outside.
    m.click("action_box/Panel/Frame/Decline2");
    EXPECT_EQ(m.tree().current_scene()->name(), "outdoor");

    // The landlord outside leads to his room; his first talk ends in the choices.
    m.click("locations/landlord/button");
    // A door or a talk's end starts a scene change, which has to finish before the new room is
    // looked up. The same two steps follow the other walks in these tests.
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(room(), nullptr);
    ASSERT_EQ(room()->name(), "landlord");
    m.click("Character/Body2/button");
    EXPECT_EQ(box()->tag_name()->text(), "Landlord");
    // One slide for each line of the table, with the choices after the last one.
    EXPECT_EQ(read().size(), lines("npc_first_dialogue", "landlord").size());
    ASSERT_TRUE(box()->choosing());
    EXPECT_EQ(box()->choice(1)->text(), "Pay Rent");
    EXPECT_EQ(box()->choice(2)->text(), "Cancel");
    press(box()->choice(1));

    EXPECT_EQ(m.wallet_total(), 0) << "exactly 2000 yen leaves the wallet empty";
    EXPECT_TRUE(rent_paid());
    // The first payment also adds the landlord to the unlocked places, which brings the single
    // "Mall" notice checked next.
    EXPECT_TRUE(facts::contains(m.model().progression().other_data, facts::MAP_UNLOCKS, Variant("landlord")));
    EXPECT_EQ(notices, std::vector<std::string>{"Mall"});
    // The thank-you talk, then his first-reaction lines; its end sends her outside.
    EXPECT_EQ(read().size(), lines("landlord_dialogue", "paid").size() + lines("npc_first_reaction", "landlord").size());
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_EQ(m.tree().current_scene()->name(), "outdoor");
    EXPECT_FALSE(m.node<CanvasItem>("locations/landlord")->visible()) << "a paid rent sends the landlord indoors";
    m.click("locations/livingroom/button");
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_EQ(m.tree().current_scene()->name(), "livingroom");

    // Ten day changes keep it paid; the eleventh clears it.
    Progression& p = m.model().progression();
    // `rent_due` counts 10 down to 0 over ten changes, and a rent at 0 is still paid. The eleventh
    // change finds it at 0, clears `rent_paid` and puts the count back to 10 for the next period.
    for (int day = 1; day <= 10; ++day) {
        p.update_day(true);
        // Each banner is played out before the next change; the sleep test below shows that a
        // night slept during one adds no day of its own.
        m.seconds(6.0);  // the banner plays out
        EXPECT_TRUE(rent_paid()) << "day change " << day;
    }
    EXPECT_EQ(m.record()["rent_due"].as_int(), 0);
    p.update_day(true);
    EXPECT_FALSE(rent_paid());
    EXPECT_EQ(m.record()["rent_due"].as_int(), 10);
    // What the rent opened stays open; the door shuts again.
    EXPECT_TRUE(facts::contains(p.other_data, facts::MAP_UNLOCKS, Variant("landlord")));
}

TEST_F(ApartmentScene, PayingTakesTwoThousandAndGivesChangeOrTakesNothing) {
    // `wallet` doesn't own its coins. They live as long as `cases` because the array is filled in
    // place; a Case assigned from a temporary list would be left pointing at nothing.
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int64_t, int64_t>> wallet;
        bool paid;
        int64_t left;
    };
    const Case cases[] = {
        {"a single 5000 coin", {{5000, 1}}, true, 3000},
        {"1500 yen", {{1000, 1}, {500, 1}}, false, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves 3000 yen and a paid rent behind. The wallet and the flag are set
        // anew so that the second case starts on its own terms.
        m.record().set("wallet", Variant(m.globals().get_coin_list()));
        m.set_wallet(c.wallet);
        m.record().set("rent_paid", false);
        go("landlord");
        const std::vector<std::string> after = talk_and_pay();
        EXPECT_EQ(rent_paid(), c.paid);
        // 5000 - 2000 comes back as 3000 in change. 1500 is too little, so all of it stays: there
        // is no part payment.
        EXPECT_EQ(m.wallet_total(), c.left);
        if (!c.paid) {
            ASSERT_FALSE(after.empty());
            EXPECT_EQ(after.front(), lines("landlord_dialogue", "money").at(0).str());
        }
    }
}

TEST_F(ApartmentScene, ALaterPaymentShowsThePaidLinesAloneAndNoSecondMallNotice) {
    // Enough for two rents with some left over: 5000 - 2000 - 2000 = 1000, checked at the end.
    m.set_wallet({{1000, 5}});
    go("landlord");
    // Six slides after the first payment: the thanks and his first-reaction lines. The second
    // payment below gives the thanks alone.
    EXPECT_EQ(talk_and_pay().size(), 6u);
    // A later rent period.
    m.record().set("rent_paid", false);
    go("landlord");
    const std::vector<std::string> second = talk_and_pay();
    EXPECT_EQ(second.size(), lines("landlord_dialogue", "paid").size());
    EXPECT_EQ(notices, std::vector<std::string>{"Mall"});
    EXPECT_EQ(m.wallet_total(), 1000);
}

TEST_F(ApartmentScene, TheLandlordIsOutlinedWhileThePointerIsOverHim) {
    go("landlord");
    Node* body = m.node<Node>("Character/Body2/Character/hover");
    ASSERT_NE(body, nullptr);
    // An empty holder would have no outline to find, so the test stops here.
    ASSERT_GT(body->child_count(), 0u) << "his body is built into his holder";
    // Walks the whole tree under the holder with its own stack and returns the widest outline, or
    // 0 when there is none. The body is made of nested parts, so looking at direct children could
    // miss an outline deeper down.
    auto widest_rim = [&] {
        double widest = 0;
        std::vector<Node*> open = {body};
        while (!open.empty()) {
            Node* n = open.back();
            open.pop_back();
            if (auto* rim = dynamic_cast<HoverOutline*>(n)) widest = std::max(widest, rim->width());
            for (Node* c : n->children()) open.push_back(c);
        }
        return widest;
    };
    room()->_on_landlord_mouse_entered();
    EXPECT_EQ(widest_rim(), 3.0);
    room()->_on_landlord_mouse_exited();
    // A 0 could also mean that no outline exists; the 3.0 measured just before rules that out.
    EXPECT_EQ(widest_rim(), 0.0);
}

TEST_F(ApartmentScene, TheFirstTalkCountsAsHeardOnlyWhenItEndsOtherThanByPaying) {
    m.set_wallet({{10, 1}});
    go("landlord");
    m.click("Character/Body2/button");
    const std::vector<std::string> first = read();
    ASSERT_FALSE(first.empty());
    // Cancelling ends the talk at once, with no further slide, and that is enough to have it noted
    // as heard.
    press(box()->choice(2));  // "Cancel"
    EXPECT_FALSE(box()->active());
    const Array& heard = m.record()["npc_first_dialogue"].arr();
    EXPECT_NE(std::find(heard.begin(), heard.end(), Variant("landlord")), heard.end());

    m.click("Character/Body2/button");
    const std::vector<std::string> later = read();
    ASSERT_FALSE(later.empty());
    // With the first talk heard, the same button now opens the shorter "rent" lines.
    EXPECT_EQ(later.front(), lines("landlord_dialogue", "rent").at(0).str());
}

// `banner_playing` picks whether a day change is already under way when she confirms going to
// sleep. That night must not move the day on a second time.
struct SleepCase {
    const char* what;
    bool banner_playing;
};

TEST_F(ApartmentScene, SleepingEndsTheDayWithItsCosts) {
    for (const SleepCase c : {SleepCase{"a quiet night", false}, SleepCase{"while the day banner plays", true}}) {
        SCOPED_TRACE(c.what);
        Model& model = m.model();
        Progression& p = model.progression();
        MeterRecord& meters = model.digest().data;
        model.transform().form_counter.set(Route::Unhealthy, 40);
        // The result is dropped; the call is made so that the form follows the counter just set.
        // The check on the room's `curr_form` below makes sure she really starts in another form.
        model.transform().get_active_form_key();
        p.tier = "tier1";
        // Sleep takes off 40 to 50 at random. From 30 even the smallest amount passes zero, so the
        // result is 0 whatever is drawn.
        p.value = 30;
        m.record().set("rent_paid", true);
        m.record().set("rent_due", Variant(int64_t(10)));
        ASSERT_NE(go("bedroom"), nullptr);
        ASSERT_NE(room()->curr_form, "healthy0");
        // Both lie below half of their maximum, so sleep pushes them under zero. That is why they
        // are read at two moments: raw at waking, clamped after the tick.
        meters.hunger_val = 200;
        meters.thirst_val = 100;
        // Meters that stand still, so only sleep and the tick's clamp move them.
        meters.hunger_ratebase = meters.thirst_ratebase = meters.hunger_rateplus = meters.thirst_rateplus = 0;

        // The meters as they stand the moment her eyes open, before any meter tick.
        int64_t hunger_at_waking = 0, thirst_at_waking = 0;
        auto* blink = m.node<AnimationPlayer>("eye_blink/TintPane/AnimDeck");
        ASSERT_NE(blink, nullptr);
        bool woke = false;
        blink->animation_finished.connect([&](const std::string&) {
            // Only the first finished animation is the waking; a later one would overwrite the
            // values with meters already clamped.
            if (woke) return;
            woke = true;
            hunger_at_waking = meters.hunger_val;
            thirst_at_waking = meters.thirst_val;
        });
        m.click("locations/bed/button");
        // Called between the bed's click and the answer, so the banner is already playing when the
        // night begins.
        if (c.banner_playing) p.update_day(true);
        // Read after the possible change above. In the banner case it already counts the new day,
        // so the night must leave it as it is; in the quiet case the night adds one.
        const int64_t day = p.DAY;
        auto* confirm = m.node<ActionBox>("action_box");
        ASSERT_TRUE(confirm->showing);
        EXPECT_EQ(confirm->code, Variant("sleep"));
        m.click("action_box/Panel/Frame/Confirm");
        EXPECT_TRUE(room()->sleeping);
        EXPECT_TRUE(m.node<CanvasItem>("eye_blink")->visible());
        m.seconds(1.6);
        ASSERT_TRUE(woke);
        EXPECT_FALSE(room()->sleeping);

        EXPECT_EQ(p.DAY, c.banner_playing ? day : day + 1);
        EXPECT_EQ(hunger_at_waking, 200 - meters.hunger_max / 2);
        EXPECT_EQ(thirst_at_waking, 100 - meters.thirst_max / 2);
        for (const auto& [route, count] : model.transform().form_counter.entries()) EXPECT_EQ(count, 0) << int(route);
        EXPECT_EQ(model.transform().current_form, "healthy0");
        EXPECT_EQ(room()->curr_form, "healthy0") << "her body is rebuilt";
        EXPECT_EQ(p.value, 0.0) << "calmer by 40 to 50";
        // One day change counted the rent down: the banner's own, or the night's.
        EXPECT_EQ(m.record()["rent_due"].as_int(), 9);

        m.seconds(2.0);
        EXPECT_FALSE(m.node<CanvasItem>("eye_blink")->visible());
        EXPECT_EQ(meters.hunger_val, 0) << "the meter tick clamps what sleep took below zero";
        // Lets the day's banner end before the next case, which would otherwise begin with one
        // still playing.
        m.seconds(6.0);
    }
}

TEST_F(ApartmentScene, AnUpgradeEndsTheDayAndResetsHerRoutesButLeavesTheMeters) {
    Model& model = m.model();
    model.transform().form_counter.set(Route::Unhealthy, 40);
    model.transform().get_active_form_key();
    ASSERT_NE(go("bedroom"), nullptr);
    const int64_t day = model.progression().DAY;
    MeterRecord& meters = model.digest().data;
    meters.hunger_ratebase = meters.thirst_ratebase = meters.hunger_rateplus = meters.thirst_rateplus = 0;
    meters.hunger_val = 300;
    // Called directly, without buying anything. Compared with a night's sleep, the day change and
    // the reset of routes and body are the same, but the 300 hunger stays where sleep would have
    // taken half the maximum.
    room()->upgrade_done();
    EXPECT_EQ(model.progression().DAY, day + 1);
    EXPECT_EQ(model.transform().current_form, "healthy0");
    EXPECT_EQ(room()->curr_form, "healthy0");
    EXPECT_EQ(meters.hunger_val, 300);
}

TEST_F(ApartmentScene, TheRoomsArrowsFollowTheirOwnTableAndSaveTheRoomWalkedTo) {
    // A null side means that the room has no arrow there, and it must be hidden. The table isn't
    // symmetric: the bathroom's left arrow leads to the kitchen, while the kitchen reaches the
    // bathroom by a door.
    struct Case {
        const char* room;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"outdoor", nullptr, nullptr},      {"livingroom", "bedroom", "kitchen"}, {"bedroom", nullptr, nullptr},
        {"bathroom", "kitchen", nullptr},   {"kitchen", "livingroom", nullptr},   {"veranda", nullptr, "outdoor"},
        {"landlord", "outdoor", nullptr},
    };
    m.record().set("rent_paid", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        for (auto [side, to] : {std::pair{"left", c.left}, std::pair{"right", c.right}}) {
            // Entered again for each side, because following the left arrow has already taken her
            // out of the room.
            ASSERT_NE(go(c.room), nullptr);
            EXPECT_EQ(m.node<CanvasItem>(std::string("UI/") + side)->visible(), to != nullptr) << side;
            if (!to) continue;
            m.click(std::string("UI/") + side);
            m.run->settle();
            m.tree().step_frames(2);
            EXPECT_EQ(m.tree().current_scene()->name(), to);
            EXPECT_EQ(m.record()["curr_loc"].str(), std::string(ROOM) + to);
            // The place a continued game would start from has to follow each walk, as the record
            // does: leaving the bathroom by its left arrow gives "game/locations/kitchen" in both.
            EXPECT_EQ(Save::of(m.tree())->continue_location(), std::string(ROOM) + to);
        }
    }
}

TEST_F(ApartmentScene, TheMapsApartmentLeadsOutsideTheBlockAndTheHudsMapButtonBack) {
    facts::add_unique(m.model().progression().other_data, facts::MAP_UNLOCKS, Variant("oldwoman"));
    m.go(world::path_map);
    m.seconds(2.0);
    m.click("map_area/apartment");
    m.run->settle();
    m.tree().step_frames(2);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(room()->name(), "outdoor");
    // The way back is checked to be on show before it is clicked.
    ASSERT_TRUE(m.node<CanvasItem>("HUD/Map/map2")->visible());
    m.click("HUD/Map/map2");
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_NE(m.map(), nullptr);
}

TEST_F(ApartmentScene, TheFridgeOpensTheHomeStorageAndDoorsLeadToTheirRooms) {
    m.record().set("rent_paid", true);
    go("kitchen");
    m.click("locations/storage/button");
    EXPECT_TRUE(m.node<FoodStorage>("foodstorage")->showing);
    // The storage widget also has a begging mode; opened from the fridge it must be in its
    // ordinary one.
    EXPECT_FALSE(m.node<FoodStorage>("foodstorage")->begging_mode);
    m.node<FoodStorage>("foodstorage")->show_inventory();
    m.seconds(0.5);
    m.click("locations/bathroom/button");
    m.run->settle();
    m.tree().step_frames(2);
    EXPECT_EQ(m.tree().current_scene()->name(), "bathroom");
}

}  // namespace
}  // namespace rudoz::test
