/*
 * Clicks the menus' outside links and checks two separate effects: the page handed to the
 * platform's opener and the click report posted to the server. The fixture swaps the opener for
 * one that just records addresses, and adds a UsageReporter pointed at the local server. After a
 * click the tests run frames until the report has been received and answered, then parse its body
 * for the key and source. Links whose address is unset are still reported but open nothing, so
 * expected pages are worked out through is_unset_address.
 */
#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/platform.hpp"
#include "game/core/json_fetch.hpp"
#include "game/core/usage_reports.hpp"
#include "game/menus/link_bar.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/maker_links.hpp"
#include "game/menus/pause_menu.hpp"
#include "support/frames_with_pauses.hpp"
#include "tests/sdl/menus_http_fixture.hpp"

using namespace rudoz;
using rudoz::test::LocalHttpServer;
using rudoz::test_support::run_frames;
using rudoz::test_support::run_frames_until;

namespace {

struct Links : rudoz::test::MenusOverHttp {
    std::vector<std::string> opened;
    UsageReporter* reporter = nullptr;

    Links() {
        // Keeps real pages from opening during tests. The hook captures `this`, so the destructor
        // must clear it before the fixture's members go away. Returning true tells the caller that
        // the page opened.
        platform::set_url_opener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The tree owns the reporter; this pointer is borrowed and good for as long as the run
        // lives. The endpoint is set before any click can send a report.
        reporter = run.tree.add_autoload("UsageReporter", std::make_unique<UsageReporter>());
        reporter->click_endpoint = server.url("/click");
        server.set_reply("/click", {200, "{}"});
        run.tree.step_frames(1);
    }
    ~Links() override { platform::set_url_opener(nullptr); }
    // Whether the click report is still on its way (its reply not yet delivered).
    bool reporting() const {
        // A missing request node counts as not reporting, so waiting on this can't go on for a
        // node that isn't there.
        auto* request = reporter->get_node_as<HttpRequestNode>("ClickRequest");
        return request && request->busy();
    }
    void pump(size_t n) {
        // Both conditions are needed: the server has a request before the client has its reply, so
        // the count alone could be reached while the reporter is still busy.
        run_frames_until(run.tree, 400, [&] { return server.received().size() >= n && !reporting(); });
    }
    // The pages a click on `url` leaves open: none while the address is unset.
    std::vector<std::string> pages_after(std::vector<std::string> before, const std::string& url) const {
        if (!is_unset_address(url)) before.push_back(url);
        return before;
    }
};

}  // namespace

TEST_F(Links, EveryLinkBarButtonReportsItsKeyThenOpensItsPageOnceItsAddressIsSet) {
    run.open(MainMenu::SCENE);
    size_t n = 0;
    for (const MakerLink& link : maker_links::LINK_BAR) {
        SCOPED_TRACE(link.key);
        // Worked out before the click, since it builds on the pages opened so far.
        const std::vector<std::string> expected = pages_after(opened, link.url);
        EXPECT_TRUE(run.node<Control>(std::string("external_links/") + link.key)->is_visible_in_tree());
        run.click(std::string("external_links/") + link.key);
        ++n;
        // Checked before any frames are pumped: the page opens within the click itself and doesn't
        // wait for the report.
        EXPECT_EQ(opened, expected);
        pump(n);
        // The server's record grows over the whole loop, so the total must equal the clicks made
        // and back() is the newest report.
        ASSERT_EQ(server.received().size(), n);
        const Json report = Json::parse(server.received().back().body);
        EXPECT_EQ(report["key"], link.key);
        EXPECT_EQ(report["source"], "menu");
        EXPECT_EQ(report["seed"], run.globals.seed);
    }
}

TEST_F(Links, PopupAndPauseMenuLinksCarryTheirSource) {
    run.open(MainMenu::SCENE);
    run.click("Download");
    auto* popup = run.node<PlatformsPopup>("popup");
    ASSERT_TRUE(popup->showing);
    run.tree.advance(1.0);
    run.click("popup/Frame/google");
    pump(1);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(Json::parse(server.received()[0].body)["source"], "popup");
    // Tied to the order of the table: entry 2 has to be the one behind the "google" button.
    EXPECT_EQ(opened, pages_after({}, maker_links::POPUP[2].url));
    run.click("popup/Frame/Close");
    run.tree.advance(1.0);
    EXPECT_FALSE(popup->showing);
    EXPECT_FALSE(popup->visible());

    auto* pause = dynamic_cast<PauseMenu*>(run.open(PauseMenu::SCENE));
    ASSERT_NE(pause, nullptr);
    pause->show_panel(true);
    // `opened` may already hold the popup's page, so the expected list adds to it instead of
    // starting empty.
    const std::vector<std::string> expected = pages_after(opened, maker_links::link_steam);
    run.click("Frame/Download");
    pump(2);
    ASSERT_EQ(server.received().size(), 2u);
    const Json report = Json::parse(server.received()[1].body);
    EXPECT_EQ(report["key"], "steam");
    EXPECT_EQ(report["source"], "pause");
    EXPECT_EQ(opened, expected);
}

TEST_F(Links, ARefusedReportEndpointStillOpensThePageAndChangesNothing) {
    // Replaces the working endpoint set by the fixture, so the report fails to connect while the
    // page's address stays usable.
    reporter->click_endpoint = LocalHttpServer::refused_url("/click");
    Node* menu = run.open(MainMenu::SCENE);
    ASSERT_NE(menu, nullptr);
    const Variant record = run.globals.game_data;
    open_maker_link(*menu, "website", "menu", server.url("/home"));
    // pump() wouldn't do here: the report never reaches the server, so its count would not rise.
    // Waiting for the reporter to fall idle covers the failure.
    run_frames_until(run.tree, 400, [&] { return !reporting(); });
    EXPECT_EQ(opened, std::vector<std::string>{server.url("/home")});
    EXPECT_EQ(run.globals.game_data, record);
    EXPECT_TRUE(run.switched.empty());
}

TEST_F(Links, AnUnsetPageIsReportedButNeverOpenedAndSaidOnceARun) {
    Node* menu = run.open(MainMenu::SCENE);
    ASSERT_NE(menu, nullptr);
    LogCapture log;
    // The same unset page is clicked twice: two reports arrive, but the log explains the missing
    // address once.
    for (size_t click = 1; click <= 2; ++click) {
        open_maker_link(*menu, "website", "menu", "https://unset-links-test.example/");
        pump(click);
        EXPECT_EQ(server.received().size(), click) << "the click is still reported";
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.count("no address is set for the website page"), 1u);
    // Passing over an unset address must not be logged as an opener that failed.
    EXPECT_FALSE(log.contains("could not open"));
}
