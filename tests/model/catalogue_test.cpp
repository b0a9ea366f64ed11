/*
 * Checks the static item tables against each other and against the lookups in Content, Digest and
 * Vender that read them. No test builds a game or a Vender object; they walk ids from 0 to
 * ITEM_COUNT - 1 or ask by code. Many totals and positions are written out as numbers, so adding,
 * moving or repricing an item means changing the tables and the matching figures in several tests
 * together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/content.hpp"
#include "model/digest.hpp"
#include "model/item_catalogue.hpp"
#include "model/item_tables.hpp"
#include "model/vender.hpp"

using namespace rudoz;

TEST(Catalogue, FourTablesHoldTheSame168Codes) {
    std::set<std::string_view> dir, units, prices, digest;
    for (const auto& row : tables::ITEM_DIR) dir.insert(row.code);
    // The insert reports false for a code already present, so an item listed under two folders is
    // named here. A plain set comparison would hide the repeat.
    for (const auto& g : tables::FOOD_DIR)
        for (auto c : g.codes) EXPECT_TRUE(units.insert(c).second) << "twice in route units: " << c;
    for (const auto& row : tables::PRICELIST) prices.insert(row.code);
    for (const auto& row : tables::DIGEST_ITEMS) digest.insert(row.code);
    // The other three sets are compared with this one, so its size fixes the number of distinct
    // codes in all four.
    EXPECT_EQ(dir.size(), ITEM_COUNT);
    EXPECT_EQ(units, dir);
    EXPECT_EQ(prices, dir);
    EXPECT_EQ(digest, dir);
}

TEST(Catalogue, FoldersFollowTheRoutes) {
    std::map<std::string_view, int> per_folder;
    int renamed = 0;
    for (ItemId id = 0; id < ITEM_COUNT; ++id) {
        per_folder[item_folder(id)]++;
        // The file name may differ from the code, as with barbecue and its file bbq. The scene
        // path is built from the file name, so a path made from the code would miss 33 items.
        if (item_row(id).file != item_row(id).code) ++renamed;
        EXPECT_EQ(item_scene_path(id),
                  "game/items/" + std::string(item_folder(id)) + "/" + std::string(item_row(id).file));
    }
    // Comparing whole maps also fails on a folder that is not listed here. The counts add up to
    // 168.
    const std::map<std::string_view, int> expected = {
        {"normal", 30},   {"liquid", 24},   {"healthy", 21}, {"unhealthy", 20}, {"default", 19},
        {"anomaly", 15},  {"parasite", 12}, {"alien", 8},    {"fetus", 6},      {"leech", 4},
        {"centipede", 4}, {"vampire", 3},   {"rot", 2}};
    EXPECT_EQ(per_folder, expected);
    EXPECT_EQ(renamed, 33);
}

TEST(Catalogue, TellingRows) {
    struct Row {
        const char* code;
        const char* scene;
        const char* title;
        int hunger, thirst;
    };
    // Texts are compared exactly, so the space before Regular Cookie and spellings such as
    // Xocaloatl count. Kolachost shows that the code, the file name and the title can each be
    // spelled their own way.
    const Row rows[] = {
        {"barbecue", "game/items/normal/bbq", "Barbecue", 30, 0},
        {"crumpledpaper", "game/items/normal/crumpledpaper", "Crumpled Paper", 0, 0},
        {"antarticwater", "game/items/liquid/antartic", "Antartic Water", 0, 30},
        {"singleappleseed", "game/items/healthy/singleappleseed", "Single Apple Seed", 1, 0},
        {"thousandappleseeds", "game/items/healthy/thousandappleseeds", "1000 Apple Seeds", 100, 100},
        {"gummyfetus", "game/items/fetus/gummyfetus", "Gummy Fetus", 200, 0},
        {"kfgchickenbucket", "game/items/unhealthy/kfgchicken", "KFG Chicken Bucket", 150, 0},
        {"dimensionaldonut", "game/items/anomaly/dimensionaldonut", "Dimensional Donut", 150, 0},
        {"ediblechess", "game/items/anomaly/ediblechess", "Edible Chess", 150, 0},
        {"xocaloatl", "game/items/anomaly/xocolatl", "Xocaloatl", 120, 70},
        {"bottledfetus", "game/items/fetus/bottledfetus", "Bottled Fetus", 30, 80},
        {"bottledfetus2", "game/items/fetus/bottledfetus2", "Bottled Fetus", 40, 60},
        {"bottledfetus3", "game/items/fetus/bottledfetus3", "Bottled Fetus", 50, 50},
        {"bottledfetus4", "game/items/fetus/bottledfetus4", "Bottled Fetus", 60, 40},
        {"1_1cookie", "game/items/anomaly/1_1cookie", " Regular Cookie", 40, 0},
        {"alieninsect2", "game/items/alien/alieninsect2", "Xyphorid", 10, 0},
        {"8-up", "game/items/liquid/8up", "8-Up", 0, 30},
        {"pepc+", "game/items/liquid/pepcplus", "Pepc+", 0, 40},
        {"kolachost", "game/items/liquid/kolaghost", "Kola Ghost", 0, 30},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const ItemRow* row = Content::item_dir(r.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Content::item_scene(r.code), r.scene);
        EXPECT_EQ(Content::get_title(r.code), r.title);
        EXPECT_EQ(row->hunger, r.hunger);
        EXPECT_EQ(row->thirst, r.thirst);
    }
    const char* alien_names[] = {"Xyphorid",         "Skitterform", "Vellicid Wasp",
                                 "Neuroform Beetle", "Nyxlocust",   "Azgoth Fly"};
    // The codes are numbered from 2 and the array from 0: alieninsect7 reads index 5, Azgoth Fly.
    for (int i = 2; i <= 7; ++i) EXPECT_EQ(Content::get_title("alieninsect" + std::to_string(i)), alien_names[i - 2]);
}

TEST(Catalogue, ValuesStayWithinTheStatedSets) {
    const std::set<int> hunger_values = {0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 150, 200};
    // Items outside the liquid folder that still quench thirst. A new one has to be added here.
    const std::set<std::string_view> thirsty_others = {
        "advertisingbottle", "unknowndrink", "xocaloatl",     "bottledblood",      "bloodshake",
        "bloodcocktail",     "bottledfetus", "bottledfetus2", "bottledfetus3",     "bottledfetus4",
        "bottledoil",        "bottledsewer", "seacucumbers",  "thousandappleseeds"};
    int thirsty = 0;
    for (ItemId id = 0; id < ITEM_COUNT; ++id) {
        const ItemRow& row = item_row(id);
        SCOPED_TRACE(std::string(row.code));
        EXPECT_TRUE(hunger_values.count(row.hunger));
        EXPECT_LE(row.thirst, 100);
        EXPECT_FALSE(row.title.empty());
        if (row.thirst > 0) ++thirsty;
        if (item_folder(id) == "liquid") {
            EXPECT_GE(row.thirst, 10);
            EXPECT_LE(row.thirst, 50);
        } else {
            // Works in both directions: a listed item must quench thirst, and an unlisted one must
            // not.
            EXPECT_EQ(row.thirst > 0, thirsty_others.count(row.code) == 1);
        }
    }
    // The 24 items of the liquid folder plus the 14 listed above.
    EXPECT_EQ(thirsty, 38);
    for (const char* water : {"antarticwater", "essentialwater", "watermountain", "figiwater"})
        EXPECT_EQ(Content::item_dir(water)->hunger, 0);
    // A meal fills more than a seed.
    EXPECT_GT(Content::item_dir("ramen")->hunger, Content::item_dir("singleappleseed")->hunger);
}

// A miss is answered, not thrown, but the answer differs by lookup: a title is always printable
// text, even for a null or a number, while the row lookups give a null pointer that callers must
// test before use.
TEST(Catalogue, UnknownCodesAnswerThePlaceholder) {
    EXPECT_EQ(Content::get_title("notafood"), "??????");
    EXPECT_EQ(Content::get_title(""), "??????");
    EXPECT_EQ(Content::get_title(Variant()), "??????");
    EXPECT_EQ(Content::get_title(Variant(12)), "??????");
    EXPECT_EQ(Content::item_dir("notafood"), nullptr);
    EXPECT_EQ(Content::item_scene("notafood"), "");
    EXPECT_EQ(Digest::items("notafood"), nullptr);
    EXPECT_FALSE(Vender::get_price("notafood"));
}

TEST(Catalogue, LineLookupsAnswerNullForMissingKeys) {
    Dictionary view{{"barbecue", Variant::array({"Smells like home."})}};
    // A missing key gives a null Variant rather than an empty array, so a caller can tell no entry
    // from an entry without lines.
    EXPECT_TRUE(Content::get_arr(view, Key("pileoslugs")).is_null());
    EXPECT_EQ(Content::get_arr(view, Key("barbecue")).size(), 1u);
    EXPECT_TRUE(Content::get_arr(Dictionary{}, Variant("barbecue")).is_null());
    EXPECT_TRUE(Content::get_arr(view, Variant()).is_null());
}

TEST(Catalogue, DigestionTableSplitsDrinksFromFoods) {
    int drinks = 0;
    // The bool adds as 0 or 1. The total of 35 differs from the 38 items with a thirst value, so
    // being a drink for digestion is not the same as quenching thirst.
    for (ItemId id = 0; id < ITEM_COUNT; ++id) drinks += digest_row(id).is_drink();
    EXPECT_EQ(drinks, 35);
    EXPECT_FALSE(Digest::items("bagofleeches")->is_drink());  // equal rates: a food
    EXPECT_TRUE(Digest::items("antarticwater")->is_drink());
    const DigestRow* bbq = Digest::items("barbecue");
    EXPECT_EQ(bbq->maxvalue, 40);
    EXPECT_EQ(bbq->thirstrate, 0);
    EXPECT_EQ(bbq->hungerrate, 7);
}

TEST(Catalogue, PriceListOrderAndGroups) {
    auto order = Vender::pricelist();
    // Has to stop the test on a wrong size, because the fixed positions below reach index 167.
    ASSERT_EQ(order.size(), ITEM_COUNT);
    EXPECT_EQ(item_code(order[0]), "crumpledpaper");
    EXPECT_EQ(item_code(order[165]), "balut");
    EXPECT_EQ(item_code(order[166]), "banana");
    EXPECT_EQ(item_code(order[167]), "1_1cookie");
    std::map<int, int> per_price;
    for (ItemId id : order) per_price[item_price(id)]++;
    // The counts add up to 168, so each item falls under one of these prices, including the three
    // priced -1.
    const std::map<int, int> expected = {
        {-1, 3},   {1, 2},    {2, 1},    {3, 1},     {4, 1},    {5, 1},     {6, 1},     {7, 1},     {8, 1},
        {9, 1},    {10, 1},   {50, 12},  {100, 16},  {200, 14}, {300, 14},  {400, 15},  {500, 15},  {600, 14},
        {700, 13}, {800, 14}, {900, 12}, {1000, 11}, {5000, 1}, {10000, 1}, {50000, 1}, {100000, 1}};
    EXPECT_EQ(per_price, expected);
}

TEST(Catalogue, CoffeeMenuPoursKnownDrinks) {
    std::set<std::string_view> names;
    for (const auto& entry : Vender::cm_items()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_TRUE(names.insert(entry.name).second);
        EXPECT_FALSE(entry.drinks.empty());
        // Checks for capital letters only; digits, spaces and signs in a menu name are accepted.
        for (char c : entry.name) EXPECT_FALSE(c >= 'A' && c <= 'Z');
        for (auto code : entry.drinks) {
            ASSERT_NE(Content::item_dir(code), nullptr) << code;
            // Drinks only, each priced as the vending machine prices it.
            const std::optional<ItemId> id = find_item(code);
            // The id is dereferenced in the next two checks, so an unknown code must end the test
            // here.
            ASSERT_TRUE(id) << code;
            EXPECT_GT(item_row(*id).thirst, 0) << code;
            EXPECT_EQ(Vender::drinks_pricelist(code), int64_t(item_price(*id))) << code;
            // The daily caps of the vending machine are not to be dodged here.
            EXPECT_NE(code, "unknowndrink");
            EXPECT_NE(code, "advertisingbottle");
            EXPECT_NE(code, "darksidecola");
        }
    }
    EXPECT_EQ(Vender::drinks_pricelist("starsucskfrappe"), 800);
    EXPECT_FALSE(Vender::drinks_pricelist("ramen"));
    // This code quenches thirst in the item table, yet it has no price here: a thirst value alone
    // does not put an item on the drinks price list.
    EXPECT_FALSE(Vender::drinks_pricelist("unknowndrink"));
}
