/*
 * Runs the curl-backed HTTP client against a real local server and checks how requests end:
 * ordinary replies, a timeout, a refused connection, an error status, destruction mid-request, a
 * non-web scheme and oversized bodies. Tests queue work with send() and then call poll() in a loop
 * with short sleeps, because callbacks are delivered from inside poll(). The callbacks copy the
 * response into locals of the test and raise a counter; the loop watches that counter and the
 * assertions read the copies afterwards.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/net/http_client.hpp"
#include "support/local_http_server.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;

namespace {
// Polls like the main loop does, a frame at a time, until `count` answers came.
void pump(HttpClient& client, const int& answers, int count, int max_seconds = 10) {
    // Gives up silently at the deadline, so callers assert the count afterwards. `answers` is a
    // reference because the callbacks run by poll() raise it while this loop is watching.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(max_seconds);
    while (answers < count && std::chrono::steady_clock::now() < end) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
}  // namespace

TEST(HttpClient, GetPostTimeoutAndRefusedAreEachAnsweredOnce) {
    LocalHttpServer server;
    server.set_reply("/team", {200, R"({"Art": ["the Rudoz team"]})"});
    server.set_reply("/report", {201, "{}"});
    // The third field is set only for this path, the one whose request is expected to run into its
    // time limit.
    server.set_reply("/slow", {200, "", true});
    auto client = make_curl_http_client();

    int answers = 0;
    HttpResponse got_get, got_post, got_slow, got_refused;
    int get_calls = 0, post_calls = 0, slow_calls = 0, refused_calls = 0;
    client->send({HttpRequest::Method::Get, server.url("/team"), {}, "", 2, 5}, [&](const HttpResponse& r) {
        got_get = r, ++get_calls, ++answers;
    });
    client->send({HttpRequest::Method::Post, server.url("/report"), {"Content-Type: application/json"},
                  R"({"seed":1})", 2, 5},
                 [&](const HttpResponse& r) { got_post = r, ++post_calls, ++answers; });
    // The last number is 1 here against 5 in the other requests, so this one times out well inside
    // the ten seconds pump allows.
    client->send({HttpRequest::Method::Get, server.url("/slow"), {}, "", 2, 1}, [&](const HttpResponse& r) {
        got_slow = r, ++slow_calls, ++answers;
    });
    client->send({HttpRequest::Method::Get, LocalHttpServer::refused_url("/"),
                  {}, "", 2, 5},
                 [&](const HttpResponse& r) { got_refused = r, ++refused_calls, ++answers; });
    EXPECT_EQ(answers, 0);  // nothing is answered outside poll()

    pump(*client, answers, 4);
    ASSERT_EQ(answers, 4);
    // Polls on after the fourth answer: a callback run a second time would push the sum below past
    // 4.
    for (int i = 0; i < 5; ++i) client->poll();
    EXPECT_EQ(get_calls + post_calls + slow_calls + refused_calls, 4);

    EXPECT_TRUE(got_get.ok());
    EXPECT_EQ(got_get.body, R"({"Art": ["the Rudoz team"]})");
    EXPECT_EQ(got_post.status, 201);
    EXPECT_EQ(got_slow.result, HttpResponse::Result::Timeout);
    EXPECT_FALSE(got_slow.ok());
    EXPECT_EQ(got_refused.result, HttpResponse::Result::CantConnect);
    // Requests that timed out or never connected must leave the pending count too, not just those
    // that got a reply.
    EXPECT_EQ(client->pending(), 0u);

    // The server's own record shows what was really sent. The entry is looked up by path because
    // the requests run side by side and may arrive in any order.
    auto rec = server.received();
    bool saw_post = false;
    for (const auto& r : rec) {
        if (r.path == "/report") {
            saw_post = true;
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.body, R"({"seed":1})");
            // Sent as "Content-Type" but looked up in lower case, the form the record keeps its
            // header names in. at() throws if the header is absent, which also fails the test.
            EXPECT_EQ(r.headers.at("content-type"), "application/json");
        }
    }
    // Without this, a record with no "/report" entry would skip the checks in the loop and still
    // pass.
    EXPECT_TRUE(saw_post);
}

TEST(HttpClient, StatusOutsideTwoHundredsIsNotOk) {
    LocalHttpServer server;
    server.set_reply("/gone", {500, "oops"});
    auto client = make_curl_http_client();
    int answers = 0;
    HttpResponse got;
    client->send({HttpRequest::Method::Get, server.url("/gone"), {}, "", 2, 5},
                 [&](const HttpResponse& r) { got = r, ++answers; });
    pump(*client, answers, 1);
    ASSERT_EQ(answers, 1);
    // `result` tells whether the exchange completed and `status` what the server said. A 500 is
    // therefore a Success that still isn't ok().
    EXPECT_EQ(got.result, HttpResponse::Result::Success);
    EXPECT_EQ(got.status, 500);
    EXPECT_FALSE(got.ok());
}

TEST(HttpClient, DestroyedWithRequestsInFlightDoesNotHang) {
    LocalHttpServer server;
    server.set_reply("/slow", {200, "", true});
    auto client = make_curl_http_client();
    bool called = false;
    client->send({HttpRequest::Method::Get, server.url("/slow"), {}, "", 2, 30}, [&](const HttpResponse&) { called = true; });
    // No poll() comes before this. A destructor that waited for the withheld reply could hold the
    // test for up to the request's 30 seconds, and one that answered leftovers would set `called`.
    client.reset();
    EXPECT_FALSE(called);
}

TEST(HttpClient, OnlyWebSchemesAreFetched) {
    auto client = make_curl_http_client();
    int answers = 0;
    HttpResponse got;
    // Libcurl can read file URLs itself when that protocol is left enabled, so the client has to
    // refuse them. The refusal arrives through the callback like any other failure, with no file
    // contents in the body.
    client->send({HttpRequest::Method::Get, "file:///etc/passwd", {}, "", 2, 5},
                 [&](const HttpResponse& r) { got = r, ++answers; });
    pump(*client, answers, 1);
    ASSERT_EQ(answers, 1);
    EXPECT_NE(got.result, HttpResponse::Result::Success);
    EXPECT_TRUE(got.body.empty());
}

// Hostile servers: an endless body, a 2 GiB declared length and a 250 MB JSON
// reply. Each is cut off at the reply cap and answered once as a failure; the
// longest poll and the peak memory are recorded for the record.
TEST(HttpClient, HugeOrEndlessRepliesAreCutOffAtTheCap) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
    };
    // uint64_t(2) << 30 is 2,147,483,648; without the cast the shift would overflow a 32-bit int.
    const Case cases[] = {
        {"endless", {200, "", false, 0, UINT64_MAX, 0}},
        {"two_gib_length", {200, "", false, 0, uint64_t(2) << 30, uint64_t(2) << 30}},
        {"json_250mb", {200, "", false, 0, 250'000'000, 250'000'001}},
    };
    // ru_maxrss is a high-water mark for the whole process and never falls, so a later case
    // reports the largest peak so far, not its own. This first reading is the baseline to compare
    // with.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    RecordProperty("peak_rss_kib_before", std::to_string(before.ru_maxrss));
    for (const Case& c : cases) {
        LocalHttpServer server;
        server.set_reply("/big", c.reply);
        auto client = make_curl_http_client();
        int answers = 0;
        HttpResponse got;
        client->send({HttpRequest::Method::Get, server.url("/big"), {}, "", 2, 60},
                     [&](const HttpResponse& r) { got = r, ++answers; });
        double longest_poll_ms = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Written out instead of using pump() so that poll() can be timed without the sleep. The
        // 30-second deadline is shorter than the request's 60, so an answer seen here was not
        // caused by the request's own time limit.
        while (answers < 1 && std::chrono::steady_clock::now() < end) {
            auto t0 = std::chrono::steady_clock::now();
            client->poll();
            longest_poll_ms = std::max(
                longest_poll_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(answers, 1) << c.name;
        EXPECT_EQ(got.result, HttpResponse::Result::Failed) << c.name;
        // Failed alone could come from a dropped connection; the message ties the failure to the
        // cap. The empty body shows that the part already received is not handed over.
        EXPECT_NE(got.error.find("larger than 4 MiB"), std::string::npos) << c.name << ": " << got.error;
        EXPECT_TRUE(got.body.empty()) << c.name;
        rusage use{};
        getrusage(RUSAGE_SELF, &use);
        RecordProperty(std::string(c.name) + "_longest_poll_ms", std::to_string(longest_poll_ms));
        RecordProperty(std::string(c.name) + "_peak_rss_kib", std::to_string(use.ru_maxrss));
    }
}
