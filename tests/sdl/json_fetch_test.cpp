/*
 * Checks how get_json turns a reply into a Variant, and which addresses count as unset. Fetches go
 * through an HttpHub autoload in a small scene tree, so an answer arrives only while frames are
 * being run. Valid JSON comes back parsed and plain text as a string, while malformed JSON, an
 * error status or a refused connection gives null and a log line.
 */
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/scene_tree.hpp"
#include "game/core/json_fetch.hpp"
#include "support/frames_with_pauses.hpp"
#include "support/local_http_server.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;
using rudoz::test_support::run_frames_until;

namespace {
struct Fetch {
    SceneTree tree;
    Fetch() {
        tree.add_autoload(HttpHub::AUTOLOAD_NAME, std::make_unique<HttpHub>(make_curl_http_client()));
        tree.step_frames(1);
    }
    // Fetches and runs frames until the answer arrives; `calls` counts answers.
    Variant get(const std::string& url, int& calls) {
        // A starting value that is neither null nor an expected body, so an answer that never came
        // can't pass for the null that means failure.
        Variant got = Variant("unset");
        int mine = 0;
        get_json(*tree.root(), url, {}, [&](const Variant& v) { got = v, ++mine, ++calls; });
        // Waits on `mine` because `calls` carries over from earlier fetches. The two frames after
        // it give a repeated answer the chance to be counted and the request node time to be
        // freed.
        run_frames_until(tree, 600, [&] { return mine != 0; });
        tree.step_frames(2);
        return got;
    }
};
}  // namespace

TEST(JsonFetch, BodiesReadAsJsonOrText) {
    LocalHttpServer server;
    server.set_reply("/list", {200, "[]"});
    server.set_reply("/obj", {200, R"({"Art": ["the Rudoz team"]})"});
    server.set_reply("/text", {200, "hello"});
    server.set_reply("/bad", {200, "{oops"});
    // The body is valid JSON on purpose: null here proves that the status decides, not a failed
    // parse.
    server.set_reply("/error", {503, R"({"Art": ["x"]})"});
    Fetch f;
    int calls = 0;
    EXPECT_EQ(f.get(server.url("/list"), calls), Variant(Array{}));
    EXPECT_EQ(f.get(server.url("/obj"), calls)["Art"].at(0).str(), "the Rudoz team");
    EXPECT_EQ(f.get(server.url("/text"), calls), Variant("hello"));
    {
        LogCapture cap;
        // "hello" above is passed on as text, but "{oops" opens like an object, so it is reported
        // as a parse error and gives null.
        EXPECT_TRUE(f.get(server.url("/bad"), calls).is_null());
        EXPECT_EQ(cap.count("JSON parse error at line"), 1u);
    }
    {
        LogCapture cap;
        EXPECT_TRUE(f.get(server.url("/error"), calls).is_null());
        EXPECT_TRUE(cap.contains("Request failed: status=success http=503"));
        EXPECT_TRUE(f.get(LocalHttpServer::refused_url("/"), calls).is_null());
        EXPECT_TRUE(cap.contains("Request failed: status=cant_connect http=0"));
    }
    EXPECT_EQ(calls, 6);  // one answer per fetch
    // Every request node is freed once its answer is in.
    EXPECT_EQ(f.tree.root()->child_named("JsonFetch"), nullptr);
}

TEST(UnsetAddress, OnlyEmptyAndReservedExampleNamesAreUnset) {
    // The last label of the host decides. "Credits.EXAMPLE." counts as unset once user, port,
    // letter case and the trailing dot are set aside, while "rudoz.example.org" ends in "org" and
    // "not-an-example" merely contains the word.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"https://rudoz.example/credits/team.json", true},
        {"http://user@Credits.EXAMPLE.:8080/x?y", true},
        {"https://example/", true},
        {"https://example.com/credits", false},
        {"https://rudoz.example.org/", false},
        {"http://127.0.0.1:8000/team", false},
        {"https://not-an-example/team", false},
    };
    for (const auto& [url, unset] : cases) EXPECT_EQ(is_unset_address(url), unset) << url;
}
