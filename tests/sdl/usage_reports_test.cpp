/*
 * Checks the click report and the progress report, first as JSON built from given data and then as
 * HTTP posts to a server on this machine. The fixture puts an HttpHub with the curl client, the
 * Model and the UsageReporter into one SceneTree, and the tests run that tree's frames while
 * requests are under way. A test sets the reporter's endpoints, calls its trackers, runs frames
 * and then looks at what the server received or the log says. The tests that send also compare the
 * model's game_data before and after, as reporting must not change it.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/usage_reports.hpp"
#include "model/globals.hpp"
#include "model/model.hpp"
#include "model/progression.hpp"
#include "support/frames_with_pauses.hpp"
#include "support/local_http_server.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;
using rudoz::test_support::run_frames;
using rudoz::test_support::run_frames_until;

namespace {
// Names come in the object's own iteration order, so a comparison checks the order of members as
// well as their presence.
std::vector<std::string> member_names(const Json& j) {
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
    return names;
}

struct ReportFixture : ::testing::Test {
    ReportFixture() {
        tree.add_autoload(HttpHub::AUTOLOAD_NAME, std::make_unique<HttpHub>(make_curl_http_client()));
        model = &Model::install(tree);
        reporter = tree.root()->make_child<UsageReporter>("Reports");
        tree.step_frames(1);
    }
    // Frames of the real loop until the server has seen `n` requests.
    void pump_until(LocalHttpServer& server, size_t n) {
        // The wait can also end at its limit with fewer requests, and nothing is returned to say
        // so; callers must check the count themselves.
        run_frames_until(tree, 400, [&] { return server.received().size() >= n; });
        // The extra frames give replies time to be handled, and a request sent once too often time
        // to arrive and spoil the caller's count.
        for (int i = 0; i < 20; ++i) tree.step_frames(1);
    }
    SceneTree tree;
    Model* model = nullptr;
    UsageReporter* reporter = nullptr;
};
}  // namespace

TEST(UsageReports, MembersInOrderWithTheirTypes) {
    ClickReportInput in{12345678, "2026-12-31 00:00:00", "steam", "pause", "Linux", "0.6.00", "DELUXE"};
    Json click = build_click_report(in);
    EXPECT_EQ(member_names(click), (std::vector<std::string>{"seed", "time", "key", "source", "platform", "version_code",
                                                             "version_name", "version_type"}));
    EXPECT_TRUE(click["seed"].is_number_integer());
    // The input is "DELUXE": the version type is put in lower case.
    EXPECT_EQ(click["version_type"], "deluxe");

    SceneTree tree;
    Model& m = Model::install(tree);
    // With no seed and none of the expected entries, every member must still be present. The
    // missing numbers below become the string "0", and the missing map an empty string.
    m.progression().other_data = Dictionary{{"notes", Dictionary{}}};
    m.globals().game_data.edit_dict().erase("seed");
    Json bare = build_progress_report(m, "Linux", "now");
    EXPECT_EQ(member_names(bare), (std::vector<std::string>{"seed", "platform", "day", "playtime", "datetime", "foodindex",
                                                            "formindex", "earned", "spent", "map"}));
    EXPECT_EQ(bare["seed"], "0");
    EXPECT_EQ(bare["spent"], "0");
    EXPECT_EQ(bare["playtime"], "0");
    EXPECT_EQ(bare["map"], "");
    EXPECT_TRUE(bare["day"].is_number_integer());

    m.globals().game_data.set("seed", 48213377);
    m.progression().other_data = Dictionary{{"playtime", 93},
                                            {"foodindex", Variant::array({"ramen", "barbecue"})},
                                            {"formindex", Variant(Array{})},
                                            {"wallet", Dictionary{{100, 3}, {5, 2}}},
                                            {"spent", Dictionary{{50, 1}}},
                                            {"map_unlocks", Variant::array({"Empty Street", "Apartment"})}};
    Json full = build_progress_report(m, "Linux", "now");
    // Values that exist keep their number type, unlike the "0" strings above.
    EXPECT_EQ(full["seed"], 48213377);
    EXPECT_EQ(full["playtime"], 93);
    // The two index members hold the length of their list, written as a string: two foods give
    // "2", an empty list "0".
    EXPECT_EQ(full["foodindex"], "2");
    EXPECT_EQ(full["formindex"], "0");
    // The wallet maps a value to how many there are of it: 100 * 3 + 5 * 2 = 310. Spent is summed
    // the same way: 50 * 1 = 50.
    EXPECT_EQ(full["earned"], 310);
    EXPECT_EQ(full["spent"], 50);
    // The map is a string holding the list as JSON text, not a nested array.
    EXPECT_EQ(full["map"], R"(["Empty Street", "Apartment"])");
    m.progression().other_data.set("map_unlocks", Variant(Array{}));
    // An empty list gives "[]", which differs from the empty string for a missing one.
    EXPECT_EQ(build_progress_report(m, "Linux", "now")["map"], "[]");
}

TEST_F(ReportFixture, BothReportsReachTheEndpointAsJsonPosts) {
    LocalHttpServer server;
    server.set_reply("/click", {200, "{}"});
    server.set_reply("/progress", {200, "{}"});
    reporter->click_endpoint = server.url("/click");
    reporter->progress_endpoint = server.url("/progress");
    const Variant record_before = model->globals().game_data;
    reporter->click_tracker({1, "t", "itch", "menu", "Linux", "0.6.00", "DEV"});
    reporter->progress_tracker(*model, "t");
    pump_until(server, 2);
    auto got = server.received();
    ASSERT_EQ(got.size(), 2u);
    // The two requests may arrive in either order, so each is recognised by its path.
    for (const auto& r : got) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.headers.at("content-type"), "application/json");
        auto body = parse_json_text(r.body);
        ASSERT_TRUE(body.value) << r.body;
        if (r.path == "/click") EXPECT_EQ((*body.value)["key"], "itch");
        else EXPECT_TRUE((*body.value).has("formindex"));
    }
    EXPECT_EQ(model->globals().game_data, record_before);
}

TEST_F(ReportFixture, RefusedSlowOrMissingEndpointsChangeNothing) {
    LocalHttpServer server;
    // The third value makes the server hold its answer back, so the first progress report stays
    // under way while the second is tried.
    server.set_reply("/slow", {200, "", true});
    const Variant record_before = model->globals().game_data;
    LogCapture cap;
    reporter->progress_endpoint = server.url("/slow");
    reporter->click_endpoint = LocalHttpServer::refused_url("/click");
    reporter->progress_tracker(*model, "t");
    reporter->progress_tracker(*model, "t");  // refused while the first is under way
    reporter->click_tracker({1, "t", "steam", "popup", "Linux", "0.6.00", "DEV"});
    // Until the refused click report has been answered and the slow one has
    // reached the server (which never answers it).
    run_frames_until(tree, 2000, [&] { return cap.contains("not delivered") && !server.received().empty(); });
    EXPECT_TRUE(cap.contains("still busy"));
    EXPECT_TRUE(cap.contains("not delivered"));
    // With an empty endpoint the tracker logs the reason and sends nothing.
    reporter->click_endpoint.clear();
    reporter->click_tracker({1, "t", "steam", "popup", "Linux", "0.6.00", "DEV"});
    EXPECT_TRUE(cap.contains("no endpoint"));
    EXPECT_EQ(model->globals().game_data, record_before);
    // Only the first progress report got here: the second was turned down while the first was
    // busy, and neither click report was addressed to this server.
    EXPECT_EQ(server.received().size(), 1u);
}
