// The gallery menu and the route gallery: route buttons, tabs in pages of
// twelve, found and unseen forms and foods, the pose viewer.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/ui/label.hpp"
#include "game/galleries/gallery_menu.hpp"
#include "game/galleries/gallery_viewer.hpp"
#include "game/menus/main_menu.hpp"
#include "game/menus/menu_util.hpp"
#include "model/world_tables.hpp"
#include "text/translate.hpp"
#include "tests/game/galleries_stage.hpp"

namespace rudoz::test {
namespace {

// The save and the progress facts belong to g and are new for each test. Finds are recorded
// through g before open(), so that the viewer has them when its scene is made.
struct RouteGallery : ::testing::Test {
    GalleryRun g;
    // The route travels through globals.gallery_form, so it has to be set before the scene is
    // opened. The result is null if the scene's root is not a GalleryViewer, and it should not be
    // used after another open().
    GalleryViewer* open(const std::string& route) {
        g.run.globals.gallery_form = route;
        return dynamic_cast<GalleryViewer*>(g.run.open(GalleryMenu::VIEWER));
    }
    // Looks through the current page of the current tab and gives nullptr for an entry that lies
    // elsewhere. Tests that read a later page must click the arrow first.
    Control* cell(GalleryViewer* v, const std::string& name) {
        for (Control* c : v->cells())
            if (c->name() == name) return c;
        return nullptr;
    }
    // Keeps the order in which the cells are shown, so comparing the result checks the sorting and
    // the page break together.
    std::vector<std::string> names(GalleryViewer* v) {
        std::vector<std::string> out;
        for (Control* c : v->cells()) out.push_back(c->name());
        return out;
    }
};

TEST_F(RouteGallery, TheMenuHasOneButtonPerRouteInRouteOrder) {
    auto* menu = dynamic_cast<GalleryMenu*>(g.run.open(GalleryMenu::SCENE));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> captions;
    for (BaseButton* b : menu->route_buttons()) captions.push_back(caption_of(b));
    EXPECT_EQ(captions, (std::vector<std::string>{"Default", "Healthy", "Unhealthy", "Liquid", "Parasite", "Anomaly",
                                                  "Anorexia", "Centipede", "Leech", "Fetus", "Alien", "Rot",
                                                  "Vampire"}));
    g.click(menu->route_buttons()[3]);
    // The button stores the lower-case route key and not its caption. That key is what the viewer
    // reads when it opens, and it is already set before the scene switch has settled.
    EXPECT_EQ(g.run.globals.gallery_form, Variant("liquid"));
    // The switch takes some time to finish, so it must settle before last_switch() is read and
    // before the next click can land in the new state.
    g.run.settle();
    EXPECT_EQ(g.run.last_switch(), GalleryMenu::VIEWER);
    g.click("MenuButton");
    g.run.settle();
    EXPECT_EQ(g.run.last_switch(), world::path_menu);
}

TEST_F(RouteGallery, TabsArePagedByTwelve) {
    struct Case {
        const char* route;
        const char* tab;
        size_t entries;
        size_t pages;
    };
    // Pages are the entries divided by 12, rounded up: 15 gives 2, exactly 24 gives 2 and exactly
    // 12 gives 1. An empty tab has no page at all, rather than one empty page.
    const Case cases[] = {
        {"anorexia", "rudoz", 8, 1},  {"anorexia", "npc", 15, 2},  {"anorexia", "foods", 0, 0},
        {"liquid", "foods", 24, 2},   {"liquid", "npc", 0, 0},     {"parasite", "foods", 12, 1},
        {"default", "rudoz", 10, 1},  {"healthy", "foods", 21, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.tab);
        GalleryViewer* v = open(c.route);
        ASSERT_NE(v, nullptr);
        // The tab's key is also the name of its button under ColumnBox, so one string serves the
        // click, current_tab and the lookup in tabs.
        g.click("ColumnBox/" + std::string(c.tab));
        EXPECT_EQ(v->current_tab, c.tab);
        EXPECT_EQ(v->tabs[c.tab].arr().size(), c.entries);
        EXPECT_EQ(v->pages.size(), c.pages);
        EXPECT_EQ(v->cells().size(), std::min<size_t>(c.entries, 12));
        EXPECT_TRUE(v->left_button()->disabled());
        EXPECT_EQ(v->right_button()->disabled(), c.pages <= 1);
        // Past the last page the arrows do nothing.
        g.click(v->right_button());
        // With two pages the first click moves to the second page and this one must change
        // nothing. With one page or none, neither click may move.
        g.click(v->right_button());
        EXPECT_EQ(v->page_idx, c.pages > 1 ? 1 : 0);
        // What is left after the pages before this one, held to 12: 15 entries leave 3 on the
        // second page, 21 leave 9 and 24 leave 12. The unsigned subtraction cannot wrap, because
        // page_idx is 1 just for tabs with more than 12 entries.
        EXPECT_EQ(v->cells().size(), c.entries - size_t(v->page_idx) * 12 > 12 ? 12 : c.entries - size_t(v->page_idx) * 12);
    }
}

TEST_F(RouteGallery, TheAnorexiaNpcTabListsEachNpcsFormsInCounterOrder) {
    GalleryViewer* v = open("anorexia");
    g.click("ColumnBox/npc");
    // Five NPCs with three forms each make 15 entries, so the first page ends after the fourth NPC
    // and the fifth has the second page to itself.
    EXPECT_EQ(names(v), (std::vector<std::string>{"crippled_anorexia1", "crippled_anorexia2", "crippled_anorexia3",
                                                 "oldwoman_anorexia1", "oldwoman_anorexia2", "oldwoman_anorexia3",
                                                 "pregnant_anorexia1", "pregnant_anorexia2", "pregnant_anorexia3",
                                                 "starving_anorexia1", "starving_anorexia2", "starving_anorexia3"}));
    g.click(v->right_button());
    EXPECT_EQ(names(v),
              (std::vector<std::string>{"youngboy_anorexia1", "youngboy_anorexia2", "youngboy_anorexia3"}));
    EXPECT_TRUE(v->right_button()->disabled());
    g.click(v->left_button());
    EXPECT_EQ(v->page_idx, 0);
}

TEST_F(RouteGallery, OnlyWhatTheSaveFoundIsDrawnAndTheRestIsBlack) {
    g.see_forms({"healthy1", "healthy2", "default3"});
    // NPC forms count only through their "formindex" entries, whatever else the
    // save lists: the girl's "healthy3" unlocks no NPC's.
    g.see_forms({"healthy3"});
    // The last two entries are incomplete on purpose: "crippled" names no form and "healthy1"
    // names no NPC. Neither may light a cell in the NPC tab, which is why the loop below expects
    // just the two full names to be lit.
    g.see_npc_forms({"oldwoman_healthy2", "youngboy_healthy1", "crippled", "healthy1"});
    g.claim({"singleappleseed", "tenappleseeds"});
    g.index_foods({"twoappleseeds"});  // obtained, never claimed: still locked here
    GalleryViewer* v = open("healthy");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(picture_of(cell(v, "healthy1")), "gallery/rudoz/healthy1");
    EXPECT_EQ(picture_of(cell(v, "healthy2")), "gallery/rudoz/healthy2");
    EXPECT_EQ(picture_of(cell(v, "healthy3")), "gallery/rudoz/healthy3");
    // An unseen form is drawn from a separate picture whose name ends in "_black". The foods
    // further down work differently.
    EXPECT_EQ(picture_of(cell(v, "healthy4")), "gallery/rudoz/healthy4_black");
    EXPECT_EQ(picture_of(cell(v, "healthy6")), "gallery/rudoz/healthy6_black");

    g.click("ColumnBox/npc");
    size_t found = 0;
    for (Control* c : v->cells()) {
        const bool lit = c->name() == "oldwoman_healthy2" || c->name() == "youngboy_healthy1";
        // Splits the cell's name at its first underscore: "oldwoman_healthy2" becomes "oldwoman"
        // and "healthy2", which gives the picture "gallery/oldwoman/healthy2".
        const std::string npc = c->name().substr(0, c->name().find('_'));
        const std::string form = c->name().substr(c->name().find('_') + 1);
        EXPECT_EQ(picture_of(c), "gallery/" + npc + "/" + form + (lit ? "" : "_black")) << c->name();
        found += lit;
    }
    EXPECT_EQ(found, 1u) << "youngboy's forms are on the second page";
    g.click(v->right_button());
    EXPECT_EQ(picture_of(cell(v, "youngboy_healthy1")), "gallery/youngboy/healthy1");
    EXPECT_EQ(picture_of(cell(v, "youngboy_healthy2")), "gallery/youngboy/healthy2_black");

    g.click("ColumnBox/foods");
    for (Control* c : v->cells()) {
        const bool claimed = c->name() == "singleappleseed" || c->name() == "tenappleseeds";
        const auto* pic = c->get_node_as<TextureRect>("PicBox");
        // A locked food keeps its ordinary picture and is blackened by its modulate colour, so the
        // texture must be set whether or not the food was claimed.
        EXPECT_FALSE(pic->texture().empty()) << c->name();
        EXPECT_EQ(pic->modulate() == (Color{0, 0, 0, 1}), !claimed) << c->name();
        EXPECT_EQ(c->get_node_as<Control>("Lock")->visible(), !claimed) << c->name();
    }
    // The loop above passes silently over a food that is not on the page. These two checks make
    // sure it really met a claimed food and one that was merely indexed.
    ASSERT_NE(cell(v, "singleappleseed"), nullptr);
    ASSERT_NE(cell(v, "twoappleseeds"), nullptr);
}

TEST_F(RouteGallery, AFoundFormOpensThePoseViewerAndAnUnseenOneDoesNot) {
    g.see_forms({"parasite2"});
    g.see_npc_forms({"starving_parasite3"});
    GalleryViewer* v = open("parasite");
    EXPECT_FALSE(v->view_button()->visible());
    g.click(cell(v, "parasite1")->get_node_as<Control>("Button"));
    // An unseen form can still be selected, so selected_form alone does not say whether there is
    // something to view. The view button carries that answer.
    EXPECT_EQ(v->selected_form, "parasite1");
    EXPECT_FALSE(v->view_button()->visible());
    g.click(cell(v, "parasite2")->get_node_as<Control>("Button"));
    EXPECT_TRUE(v->view_button()->visible());
    // Selects an unseen form right after a found one, to prove that the button is hidden again and
    // does not keep its earlier state. The next click returns to the found form for the rest of
    // the test.
    g.click(cell(v, "parasite3")->get_node_as<Control>("Button"));
    EXPECT_FALSE(v->view_button()->visible()) << "a form never reached stays black and hides view";
    g.click(cell(v, "parasite2")->get_node_as<Control>("Button"));

    CanvasItem* viewer = v->viewer("rudoz");
    // While closed, the viewer is parked AWAY along x from its shown place. Opening and closing
    // move it between these two positions, and the 0.6 second waits outlast that slide.
    EXPECT_EQ(viewer->position(), (v->shown_place() + Vector2{GalleryViewer::AWAY, 0}));
    g.click(v->view_button());
    g.wait(0.6);
    EXPECT_EQ(viewer->position(), v->shown_place());
    EXPECT_TRUE(v->viewer_open());
    EXPECT_TRUE(g.node<Control>("Viewer/filter")->visible());
    // Opened on the pose "level": every slot holds the form's body, only one shows.
    Node* level = viewer->get_node("Panel/level");
    ASSERT_EQ(level->child_count(), 1u);
    // The body in the slot is named after the selected form, so this shows that the selection
    // reached the viewer.
    EXPECT_EQ(level->child(0)->name(), "parasite2");
    EXPECT_TRUE(level->get("visible").as_bool());
    EXPECT_FALSE(viewer->get_node("Panel/front")->get("visible").as_bool());
    // Choosing a pose swaps which slot is visible: "back" appears and "level" has to go, otherwise
    // two bodies would be drawn at once.
    g.click(g.node<Control>("Viewer/rudoz/ColumnBox/back"));
    EXPECT_TRUE(viewer->get_node("Panel/back")->get("visible").as_bool());
    EXPECT_FALSE(level->get("visible").as_bool());
    g.click(g.node<Control>("Viewer/rudoz/close"));
    g.wait(0.6);
    EXPECT_EQ(viewer->position(), (v->shown_place() + Vector2{GalleryViewer::AWAY, 0}));
    EXPECT_FALSE(g.node<Control>("Viewer/filter")->visible());

    // An NPC's found form opens the NPC viewer on the NPC's body.
    g.click("ColumnBox/npc");
    EXPECT_FALSE(v->view_button()->visible()) << "a tab change hides view";
    g.click(cell(v, "starving_parasite3")->get_node_as<Control>("Button"));
    ASSERT_TRUE(v->view_button()->visible());
    g.click(v->view_button());
    g.wait(0.6);
    EXPECT_EQ(v->viewer("npc")->position(), v->shown_place());
    // The NPC viewer opens on the pose "front", whereas the girl's viewer opens on "level".
    Node* front = v->viewer("npc")->get_node("Panel/front");
    ASSERT_EQ(front->child_count(), 1u);
    EXPECT_TRUE(front->get("visible").as_bool());
}

TEST_F(RouteGallery, ADamagedSaveOrNoRouteShowsNothingFoundAndSaysSo) {
    // Three kinds of wrong type: a number and a string where the save keeps lists, and a
    // dictionary in place of the form index. The string and the dictionary's key are real names,
    // so a reader that skipped the type check could wrongly unlock them.
    g.record().set("save_forms", Variant(int64_t(5)));
    g.record().set("save_items", Variant("barbecue"));
    g.facts().set("formindex", Variant(Dictionary{{"crippled_default1", 1}}));
    // The capture must exist before the viewer opens, because the message about the route is
    // logged during opening.
    LogCapture log;
    GalleryViewer* v = open("no such route");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->route, "default");
    EXPECT_TRUE(log.contains("no route was chosen"));
    for (const char* tab : {"rudoz", "npc", "foods"}) {
        g.click("ColumnBox/" + std::string(tab));
        for (Control* c : v->cells()) {
            // Forms show that they are locked by their picture's name and foods by their Lock
            // node, so each kind of tab needs its own check.
            if (std::string(tab) != "foods") {
                EXPECT_NE(picture_of(c).find("_black"), std::string::npos) << c->name();
            } else {
                EXPECT_TRUE(c->get_node_as<Control>("Lock")->visible()) << c->name();
            }
        }
    }
}

TEST_F(RouteGallery, BackGoesToTheGalleryMenu) {
    open("rot");
    EXPECT_EQ(g.node<Label>("Title")->text(), "Rot");
    g.click("back");
    g.run.settle();
    EXPECT_EQ(g.run.last_switch(), GalleryMenu::SCENE);
}

TEST_F(RouteGallery, InChineseTheRouteNamesReadTheirRows) {
    g.run.globals.language = "chi";
    auto* menu = dynamic_cast<GalleryMenu*>(g.run.open(GalleryMenu::SCENE));
    EXPECT_EQ(caption_of(menu->route_buttons()[1]), Translate::translate_text("chi", "healthy"));
    // The check before this one would also pass if the lookup simply handed back the English word.
    // This one rules that out.
    EXPECT_NE(caption_of(menu->route_buttons()[1]), "Healthy");
    open("vampire");
    EXPECT_EQ(g.node<Label>("Title")->text(), Translate::translate_text("chi", "vampire"));
}

}  // namespace
}  // namespace rudoz::test

namespace rudoz::test {
namespace {

TEST(GalleryFromTheMainMenu, LoadsTheSaveAndOpensTheGalleryMenu) {
    test_support::TempDir data;
    {
        // The inner block ends the first run before the second starts on the same folder, so the
        // form can reach the second run through the written save and by no other way.
        MenuRun first(data.path());
        first.globals.game_data.set("save_forms", Array{"rot2"});
        ASSERT_TRUE(first.save.update_save());
    }
    MenuRun run(data.path());
    run.open(MainMenu::SCENE);
    // With a save on disk the button must be enabled, otherwise the click below would prove
    // nothing.
    ASSERT_FALSE(run.node<BaseButton>("Gallery")->disabled());
    run.click("Gallery");
    run.settle();
    EXPECT_EQ(run.last_switch(), GalleryMenu::SCENE);
    EXPECT_EQ(run.globals.game_data["save_forms"], Variant(Array{"rot2"})) << "the save was loaded";
    EXPECT_FALSE(run.globals.active) << "looking at the gallery starts no game";
}

}  // namespace
}  // namespace rudoz::test
