#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/net/http_request.hpp"
#include "engine/platform.hpp"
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
        platform::set_url_opener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        reporter = run.tree.add_autoload("UsageReporter", std::make_unique<UsageReporter>());
        reporter->click_endpoint = server.url("/click");
        server.set_reply("/click", {200, "{}"});
        run.tree.step_frames(1);
    }
    ~Links() override { platform::set_url_opener(nullptr); }
    // Whether the click report is still on its way (its reply not yet delivered).
    bool reporting() const {
        auto* request = reporter->get_node_as<HttpRequestNode>("ClickRequest");
        return request && request->busy();
    }
    void pump(size_t n) {
        run_frames_until(run.tree, 400, [&] { return server.received().size() >= n && !reporting(); });
    }
};

}  // namespace

TEST_F(Links, EveryLinkBarButtonReportsItsKeyThenOpensItsPage) {
    run.open(MainMenu::SCENE);
    size_t n = 0;
    for (const MakerLink& link : maker_links::LINK_BAR) {
        SCOPED_TRACE(link.key);
        run.click(std::string("external_links/") + link.key);
        ASSERT_EQ(opened.size(), ++n);
        EXPECT_EQ(opened.back(), link.url);
        pump(n);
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
    EXPECT_EQ(opened.back(), maker_links::POPUP[2].url);
    run.click("popup/Frame/Close");
    run.tree.advance(1.0);
    EXPECT_FALSE(popup->showing);
    EXPECT_FALSE(popup->visible());

    auto* pause = dynamic_cast<PauseMenu*>(run.open(PauseMenu::SCENE));
    ASSERT_NE(pause, nullptr);
    pause->show_panel(true);
    run.click("Frame/Download");
    pump(2);
    ASSERT_EQ(server.received().size(), 2u);
    const Json report = Json::parse(server.received()[1].body);
    EXPECT_EQ(report["key"], "steam");
    EXPECT_EQ(report["source"], "pause");
    EXPECT_EQ(opened.back(), maker_links::link_steam);
}

TEST_F(Links, ARefusedReportEndpointStillOpensThePageAndChangesNothing) {
    reporter->click_endpoint = LocalHttpServer::refused_url("/click");
    run.open(MainMenu::SCENE);
    const Variant record = run.globals.game_data;
    run.click("external_links/website");
    run_frames_until(run.tree, 400, [&] { return !reporting(); });
    EXPECT_EQ(opened, std::vector<std::string>{"https://rudoz.example/"});
    EXPECT_EQ(run.globals.game_data, record);
    EXPECT_TRUE(run.switched.empty());
}
