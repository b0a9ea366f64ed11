/*
 * Opens the credits scene over real HTTP and checks what it rolls when its staff and patron lists
 * arrive, fail, have the wrong shape, come late or have no address. Both addresses are static
 * members of Credits, so a test sets them before opening the scene and the fixture puts them back
 * afterwards. Frames are then run until built() reports that the roll is complete, and the tests
 * compare its sections, the server's record and the log.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"

#include "engine/net/http_request.hpp"
#include "engine/ui/containers.hpp"
#include "engine/ui/label.hpp"
#include "game/core/json_fetch.hpp"
#include "game/menus/credits.hpp"
#include "support/frames_with_pauses.hpp"
#include "tests/sdl/menus_http_fixture.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;
using rudoz::test_support::run_frames;
using rudoz::test_support::run_frames_until;

namespace {

struct CreditsHttp : rudoz::test::MenusOverHttp {
    // The addresses are static and would leak into later tests. Restoring them in the destructor
    // also covers tests that stop early at a failed ASSERT.
    ~CreditsHttp() override {
        Credits::team_url = "https://rudoz.example/credits/team.json";
        Credits::patrons_url = "https://rudoz.example/credits/patrons.json";
    }
    // The addresses have to be in place before the scene opens. Returns null if the opened scene
    // isn't a Credits, and may return one that is still unbuilt when the frames run out, so
    // callers assert both.
    Credits* roll(const std::string& team, const std::string& patrons) {
        Credits::team_url = team;
        Credits::patrons_url = patrons;
        run.globals.after_credit_path = "game/main_menu";
        auto* c = dynamic_cast<Credits*>(run.open(Credits::SCENE));
        if (c) run_frames_until(run.tree, 800, [c] { return c->built(); });
        return c;
    }
    std::string refused() const { return LocalHttpServer::refused_url("/"); }
};

// Keeps the dictionary's key order, so comparisons with the result check the order of the sections
// as well as their names.
std::vector<std::string> section_titles(const Credits& c) {
    std::vector<std::string> out;
    for (const Key& k : c.sections().dict().keys()) out.push_back(k.to_string());
    return out;
}

}  // namespace

TEST_F(CreditsHttp, FetchedListsOfTheRightShapeAreRolled) {
    // The staff list leaves "Our Patrons" empty; the names in it come from the second reply, whose
    // objects are reduced to their "Name" values.
    server.set_reply("/team", {200, R"({"Night Shift": ["Moth", "Drain"], "Our Patrons": []})"});
    server.set_reply("/patrons", {200, R"([{"Name": "a coin in the cup"}, {"Name": "a second coin"}])"});
    Credits* c = roll(server.url("/team"), server.url("/patrons"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->built());
    EXPECT_EQ(section_titles(*c), (std::vector<std::string>{"Night Shift", "Our Patrons"}));
    EXPECT_EQ(c->sections()["Our Patrons"], Variant(Array{"a coin in the cup", "a second coin"}));
    // sections() is only the data. The labels under the roll show that names from both replies
    // reached the screen.
    std::vector<std::string> lines;
    for (Node* n : c->get_node("Scroll/Roll")->children())
        if (auto* l = dynamic_cast<Label*>(n)) lines.push_back(l->text());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Drain"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "a second coin"), lines.end());
}

TEST_F(CreditsHttp, FailedOrMisshapenRepliesFallBackToTheBuiltInList) {
    const Variant builtin = Credits::builtin_team();
    ASSERT_EQ(builtin.size(), 18u);
    // Every built-in section except the patrons: 18 entries less one leaves 17 titles.
    std::vector<std::string> expected;
    for (const Key& k : builtin.dict().keys())
        if (k.to_string() != Credits::PATRONS) expected.push_back(k.to_string());

    server.set_reply("/down", {503, R"({"Night Shift": ["Moth"]})"});
    server.set_reply("/list", {200, R"(["Moth", "Drain"])"});
    server.set_reply("/numbers", {200, R"({"Night Shift": [1, 2]})"});
    server.set_reply("/html", {200, "<html>maintenance</html>"});
    server.set_reply("/nameless", {200, R"([{"name": "lower case"}])"});
    // Each pair spoils both lists in different ways: an error status with a usable body, a refused
    // connection, an array where a dictionary belongs, numbers for names, a page that isn't JSON,
    // and "name" where "Name" is looked for. Neither half may be used, so the result is the same
    // for all four.
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/down"), refused()},
        {server.url("/list"), server.url("/nameless")},
        {server.url("/numbers"), server.url("/html")},
        {refused(), server.url("/down")},
    };
    for (const auto& [team, patrons] : cases) {
        SCOPED_TRACE(team + " " + patrons);
        Credits* c = roll(team, patrons);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->built());
        EXPECT_EQ(section_titles(*c), expected) << "built-in staff, no patrons section";
    }
}

TEST_F(CreditsHttp, ASlowEndpointChangesNothingInTheGame) {
    server.set_reply("/slow", {200, R"({"Night Shift": ["Moth"]})", false, 1500});
    run.globals.add_wallet(500);
    // Taken after the wallet is filled and before the credits open, so a change made by the roll
    // or by a late reply shows in the comparisons at the end.
    const Variant record = run.globals.game_data;
    const Variant settings = run.globals.get_settings_data();
    // Set by hand because roll() would wait for the lists, and this test needs the scene while
    // they are still missing.
    Credits::team_url = server.url("/slow");
    Credits::patrons_url = server.url("/slow");
    run.globals.after_credit_path = "game/main_menu";
    auto* c = dynamic_cast<Credits*>(run.open(Credits::SCENE));
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 30; ++i) run.tree.step_frames(1);
    EXPECT_FALSE(c->built());
    EXPECT_GT(c->scroll()->scroll_vertical(), 20) << "the roll moves while the lists are on their way";
    EXPECT_FALSE(run.globals.active);

    // Leaving before the answer: the late reply finds nobody and is dropped.
    run.click(c->get_node_as<Control>("MenuButton"));
    run.settle();
    EXPECT_EQ(run.last_switch(), "game/main_menu");
    // A plain node takes the place of the next scene, so the credits are gone while their two
    // requests are still under way.
    auto next = std::make_unique<Node2D>();
    next->set_name("elsewhere");
    run.tree.change_scene_to(std::move(next));
    // Until both late replies have come and been dropped.
    HttpHub* hub = HttpHub::of(*run.tree.root());
    ASSERT_NE(hub, nullptr);
    // The hub is reached from the root and outlives the scene change, so its pending count can
    // still tell when both replies have come in.
    run_frames_until(run.tree, 600, [&] { return hub->client().pending() == 0; }, 10);
    EXPECT_EQ(hub->client().pending(), 0u);
    Variant expected = record;
    expected.set("curr_loc", "game/main_menu");  // the way back is recorded, as every scene change does
    EXPECT_EQ(run.globals.game_data, expected);
    EXPECT_EQ(run.globals.get_settings_data(), settings);
    EXPECT_FALSE(run.save.exists());
}

TEST_F(CreditsHttp, ALongPatronListIsReadAwayFromTheFrameAndCutToTheRoll) {
    // Comes to 45,391 bytes: 26 characters around each number, 4,890 digits, 1,499 commas and the
    // two brackets.
    std::string patrons = "[";
    for (int i = 0; i < 1500; ++i) patrons += std::string(i ? "," : "") + R"({"Name": "patron number )" + std::to_string(i) + "\"}";
    patrons += "]";
    // Guards the premise: if the threshold were raised above this size, the reply would no longer
    // take the worker path and the test would prove nothing about it.
    ASSERT_GE(patrons.size(), PARSE_ON_WORKER_BYTES);
    server.set_reply("/team", {200, R"({"Night Shift": ["Moth"], "Our Patrons": []})"});
    server.set_reply("/patrons", {200, patrons});
    Credits* c = roll(server.url("/team"), server.url("/patrons"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->built());
    const Variant& rolled = c->sections()["Our Patrons"];
    // Names are numbered by position, so "patron number 999" in the last place means a limit of
    // 1000: the first 1000 of the 1500 are kept in order and the rest dropped.
    ASSERT_EQ(rolled.size(), Credits::MAX_SECTION_NAMES);
    EXPECT_EQ(rolled.at(0), Variant("patron number 0"));
    EXPECT_EQ(rolled.at(Credits::MAX_SECTION_NAMES - 1), Variant("patron number 999"));
}

TEST_F(CreditsHttp, AListThatCouldNotBeHadIsAskedForOnceARun) {
    server.set_reply("/gone", {404, "{}"});
    server.set_reply("/misshapen", {200, R"(["Moth"])"});
    LogCapture log;
    // Three openings with two addresses would make six requests if failures weren't remembered.
    // The 404 accounts for the "Request failed" line and the array of bare strings for the shape
    // message, each logged at the first opening only.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        Credits* c = roll(server.url("/gone"), server.url("/misshapen"));
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->built());
        EXPECT_EQ(c->sections().size(), Credits::builtin_team().size() - 1) << "built-in staff, no patrons";
    }
    EXPECT_EQ(server.received().size(), 2u) << "each address asked once";
    EXPECT_EQ(log.count("Request failed"), 1u);
    EXPECT_EQ(log.count("patron list has an unexpected shape"), 1u);
}

TEST_F(CreditsHttp, AnUnsetAddressIsNeverAsked) {
    server.set_reply("/team", {200, R"({"Night Shift": ["Moth"], "Our Patrons": []})"});
    LogCapture log;
    for (int opening = 0; opening < 2; ++opening) {
        Credits* c = roll(server.url("/team"), "https://unset-credits-test.example/patrons.json");
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->built());
        // With no patron names to fill it, the empty "Our Patrons" section from the staff list is
        // left out of the roll.
        EXPECT_EQ(section_titles(*c), (std::vector<std::string>{"Night Shift"}));
    }
    // The staff list that answers is asked at every opening; the unset one never.
    EXPECT_EQ(server.received().size(), 2u);
    EXPECT_EQ(log.count("no address is set for the patron list"), 1u);
    // No failure is logged because the unset address is passed over before a request is made, not
    // tried and found unreachable.
    EXPECT_EQ(log.count("Request failed"), 0u);
    HttpHub* hub = HttpHub::of(*run.tree.root());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->client().pending(), 0u);
}
