// The developers' network screens over the real HTTP client, against a server
// on 127.0.0.1 that the test starts.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/ui/text_fields.hpp"
#include "game/devtools/network_screens.hpp"
#include "game/menus/credits.hpp"
#include "support/frames_with_pauses.hpp"
#include "tests/sdl/menus_http_fixture.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;
using rudoz::test_support::run_frames_until;

namespace {

struct SheetScreen : rudoz::test::MenusOverHttp {
    // The address is static and outlives the test, so it must not be left pointing at this test's
    // local server.
    ~SheetScreen() override { WebSender::sheet_url = "https://rudoz.example/sheet"; }
    // The address is set before the scene opens. The cast gives null if another scene came up, so
    // callers assert on the result before using it.
    WebSender* open(const std::string& url) {
        WebSender::sheet_url = url;
        return dynamic_cast<WebSender*>(run.open(WebSender::SCENE));
    }
    // Waits for the request to end, not for text to appear, so it serves failed requests as well
    // as answered ones.
    void wait_idle(WebSender* s) {
        run_frames_until(run.tree, 800, [s] { return !s->request_node()->busy(); });
    }
    std::string output(WebSender* s) const { return s->get_node_as<TextEdit>("Output")->text(); }
};

}  // namespace

TEST_F(SheetScreen, UploadPostsTheTypedObjectAndDownloadListsEveryRow) {
    server.set_reply("/sheet", {200, R"({"ok": true})"});
    // Download asks the same address with a sheet query added, which is how the server tells it
    // from the upload and gives it a reply of its own.
    server.set_reply("/sheet?sheet=Sheet1",
                     {200, R"({"rows": [{"Name": "Moth", "Score": 3}, {"Name": "Drain", "Score": 5}, {"Name": "Last", "Score": 8}]})"});
    WebSender* s = open(server.url("/sheet"));
    ASSERT_NE(s, nullptr);
    auto* input = s->get_node_as<TextEdit>("Input");
    EXPECT_EQ(input->text(), R"({"player":"Ilinca","score":123,"level":2})") << "the sample, ready to post";
    run.click(s->get_node_as<Control>("Upload"));
    wait_idle(s);
    // The server's list runs on through the test: the first upload is entry 0 and the second entry
    // 1. The copy held here does not grow, so it is fetched again after the next request.
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].headers["content-type"], "application/json");
    EXPECT_EQ(got[0].body, R"({"player":"Ilinca","score":123,"level":2})");

    // Text that cannot be parsed does not stop the upload; the count of two below shows that a
    // request still went out.
    input->set_text("not json at all");
    run.click(s->get_node_as<Control>("Upload"));
    wait_idle(s);
    got = server.received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].body, "null") << "an unreadable object posts null";

    run.click(s->get_node_as<Control>("Download"));
    wait_idle(s);
    const std::string rows = output(s);
    EXPECT_NE(rows.find("Moth"), std::string::npos);
    EXPECT_NE(rows.find("Last"), std::string::npos) << "the last row is written too";
    // Three rows make three line ends, so a lost row or an extra heading line would change the
    // count.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 3);
}

TEST_F(SheetScreen, FailuresAreReportedAndShowNothing) {
    // This is valid JSON with status 200, yet it is reported as bad: Download wants an object
    // holding "rows", not a bare list.
    server.set_reply("/list?sheet=Sheet1", {200, R"([{"Name": "Moth"}])"});
    server.set_reply("/down?sheet=Sheet1", {500, "the sheet fell over"});
    // This request gets no answer, so it ends only when the client's own time limit runs out.
    server.set_reply("/silent?sheet=Sheet1", {200, "", true});
    struct Case {
        std::string url;
        const char* reported;
    } cases[] = {
        {server.url("/list"), "Bad JSON: [{\"Name\": \"Moth\"}]"},
        {server.url("/down"), "HTTP 500: the sheet fell over"},
        {LocalHttpServer::refused_url("/refused"), "Request failed, result=cant_connect"},
        {server.url("/silent"), "Request failed, result=timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebSender* s = open(c.url);
        ASSERT_NE(s, nullptr);
        // Set on the node of the screen just opened and before the click, as every case opens a
        // new screen.
        s->request_node()->timeout = 1.0;  // the client's own limit, shortened for the test
        // A new capture for each case, so a message from an earlier failure cannot satisfy a later
        // one.
        LogCapture log;
        run.click(s->get_node_as<Control>("Download"));
        wait_idle(s);
        EXPECT_TRUE(log.contains(c.reported)) << (log.lines().empty() ? "" : log.lines().back().text);
        EXPECT_EQ(output(s), "");
        EXPECT_FALSE(s->request_node()->busy()) << "ready to try again";
    }
}

TEST_F(SheetScreen, ASecondRequestWhileOneIsUnderWayIsRefused) {
    // The answer is held back so that the first request is still under way when the next two calls
    // come.
    server.set_reply("/slow?sheet=Sheet1", {200, R"({"rows": []})", false, 300});
    WebSender* s = open(server.url("/slow"));
    ASSERT_NE(s, nullptr);
    LogCapture log;
    // The handlers are called directly, with no frame stepped between them, so the first request
    // has no chance to finish.
    s->_on_download_pressed();
    s->_on_download_pressed();
    EXPECT_TRUE(log.contains("could not be started"));
    s->_on_upload_pressed();  // dropped without a word
    wait_idle(s);
    // One request at the server shows that neither the second download nor the upload was sent
    // late, after the first had ended.
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(SheetScreen, AnUnsetSheetAddressIsNeverAskedAndSaidOnceARun) {
    // One capture spans both openings and both buttons: four presses in all may leave only one
    // line about the address.
    LogCapture log;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        WebSender* s = open("https://unset-sheet-test.example/sheet");
        ASSERT_NE(s, nullptr);
        for (const char* button : {"Upload", "Download"}) {
            run.click(s->get_node_as<Control>(button));
            // Looked at straight after the click, before a frame is stepped, while a request that
            // had been started would still be busy.
            EXPECT_FALSE(s->request_node()->busy()) << button << " asked the unset address";
        }
        run.tree.step_frames(5);
        EXPECT_EQ(output(s), "");
    }
    EXPECT_EQ(log.count("no address is set for the sheet"), 1u);
    // A request tried and failed would also leave the output empty; this count tells the two
    // apart.
    EXPECT_EQ(log.count("Request failed"), 0u);
    for (const LogCapture::Line& l : log.lines()) {
        if (l.text.find("no address is set") != std::string::npos) {
            EXPECT_EQ(l.level, LogLevel::Info);
        }
    }
}

namespace {

struct PatronFetch : rudoz::test::MenusOverHttp {
    ~PatronFetch() override { Credits::patrons_url = "https://rudoz.example/credits/patrons.json"; }
    // Opens a new screen for each address and waits until it counts itself answered, which
    // failures must also reach. The wait is bounded, so the tests check the flag again.
    WebGet* fetch(const std::string& url) {
        Credits::patrons_url = url;
        auto* g = dynamic_cast<WebGet*>(run.open(WebGet::SCENE));
        if (g) run_frames_until(run.tree, 800, [g] { return g->answered; });
        return g;
    }
};

}  // namespace

TEST_F(PatronFetch, PrintsTheNamesOfAListAndNothingElse) {
    server.set_reply("/patrons", {200, R"([{"Name": "a coin in the cup"}, {"Name": "a second coin"}])"});
    // Well-formed JSON, but an object where a list is expected, so its name must not be taken.
    server.set_reply("/object", {200, R"({"Name": "not a list"})"});
    server.set_reply("/down", {500, "[]"});
    server.set_reply("/broken", {200, "[{\"Name\": "});
    LogCapture log;
    WebGet* g = fetch(server.url("/patrons"));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->answered);
    EXPECT_EQ(g->names, (std::vector<std::string>{"a coin in the cup", "a second coin"}));
    EXPECT_TRUE(log.contains("a second coin"));
    // Each fetch replaces the pointer, so after the loop it stands for the screen whose connection
    // was refused, and the check of the children at the end is made on that one.
    for (const std::string& url : {server.url("/object"), server.url("/down"), server.url("/broken"),
                                   LocalHttpServer::refused_url("/")}) {
        SCOPED_TRACE(url);
        g = fetch(url);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->answered);
        EXPECT_TRUE(g->names.empty());
    }
    // This comes from the reply cut off after "Name", since the capture covers all the fetches
    // above.
    EXPECT_TRUE(log.contains("JSON parse error at line"));
    // The request node is gone with its answer.
    for (Node* c : g->children()) EXPECT_TRUE(c->is_queued_for_deletion() || !dynamic_cast<HttpRequestNode*>(c));
}

TEST_F(PatronFetch, AnUnsetAddressIsNeverAsked) {
    LogCapture log;
    for (int opening = 0; opening < 2; ++opening) {
        WebGet* g = fetch("https://unset-patrons-test.example/patrons.json");
        ASSERT_NE(g, nullptr);
        // The flag is set even though nothing is asked; otherwise the wait in fetch would run to
        // its limit.
        EXPECT_TRUE(g->answered);
        EXPECT_TRUE(g->names.empty());
        // Stricter than the check after a real fetch: here even a request node already queued for
        // deletion counts as a failure.
        for (Node* c : g->children()) EXPECT_FALSE(dynamic_cast<HttpRequestNode*>(c)) << "a request was made";
    }
    EXPECT_EQ(log.count("no address is set for the patron list"), 1u);
    EXPECT_EQ(log.count("Request failed"), 0u);
}
