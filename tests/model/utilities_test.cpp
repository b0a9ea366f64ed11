/*
 * Checks the text, number and list helpers against exact expected results, then pins single rows
 * of the static world tables. No test leaves anything behind for another, so their order does not
 * matter. The list helpers come in two styles: update_inventory_order returns a new list and must
 * leave its argument as it was, while append_unique and erase_first change the Variant they are
 * given.
 */
#include <cstdint>
#include <gtest/gtest.h>

#include "model/utilities.hpp"
#include "model/world_tables.hpp"

using namespace rudoz;

TEST(Utilities, FormatTime) {
    struct Case { int64_t s; bool no_hours; const char* text; };
    // With no_hours set, hours are folded into the minutes: 3725 is 62 * 60 + 5. Parts that are
    // zero are left out, but a total of 0 or less still gives "0 secs" and not an empty text.
    const Case cases[] = {
        {3725, true, "62 mins 5 secs"}, {3725, false, "1 hrs 2 mins 5 secs"}, {3600, true, "60 mins"},
        {3600, false, "1 hrs"},          {60, true, "1 mins"},                {0, true, "0 secs"},
        {59, true, "59 secs"},           {7200, false, "2 hrs"},              {-5, true, "0 secs"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_time(c.s, c.no_hours), c.text) << c.s;
    // The translator receives the unit with its leading space, so it has to match " mins" and
    // return a space of its own.
    auto tr = [](std::string_view u) { return u == " mins" ? std::string(" 分") : std::string(u); };
    EXPECT_EQ(format_time(125, true, tr), "2 分 5 secs");
}

TEST(Utilities, ThousandsCommas) {
    // INT64_MIN has no positive counterpart in int64_t, so a plain negation would overflow. -999
    // shows that the sign does not count as a digit.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},         {999, "999"},          {1000, "1,000"},
                                                     {50000, "50,000"}, {1234567, "1,234,567"}, {-1500, "-1,500"},
                                                     {-999, "-999"},    {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (auto [value, text] : cases) EXPECT_EQ(format_number_with_commas(value), text) << value;
}

TEST(Utilities, EvenAndDivisible) {
    EXPECT_TRUE(is_even(4));
    EXPECT_FALSE(is_even(3));
    EXPECT_FALSE(is_even(2.5));
    EXPECT_TRUE(is_even(-2));
    EXPECT_TRUE(is_diviby(9, 3));
    EXPECT_FALSE(is_diviby(10, 3));
    EXPECT_FALSE(is_diviby(10, 0));
}

TEST(Utilities, InventoryRegroupsByFirstAppearance) {
    auto rec = [](const char* code, int price) { return Variant::array({price, code, Dictionary{}}); };
    Array in = {rec("a", 1), rec("b", 2), rec("a", 3), rec("c", 4), rec("b", 5)};
    Array copy = in;
    Array out = update_inventory_order(in);
    std::string codes;
    // Code and price together show the order of the groups and the order inside each one.
    for (const auto& r : out) codes += r.at(1).str() + std::to_string(r.at(0).as_int());
    EXPECT_EQ(codes, "a1a3b2b5c4");
    EXPECT_EQ(in, copy);
    EXPECT_TRUE(update_inventory_order({}).empty());

    Variant done = Array{};
    append_unique(done, "insert");
    append_unique(done, "insert");
    EXPECT_EQ(done.size(), 1u);

    // Only the first of two equal records leaves; a list that is none is left alone.
    Variant held = Array{rec("a", 1), rec("b", 2), rec("a", 1)};
    EXPECT_TRUE(erase_first(held, rec("a", 1)));
    EXPECT_EQ(held, Variant(Array{rec("b", 2), rec("a", 1)}));
    EXPECT_FALSE(erase_first(held, rec("c", 3)));
    EXPECT_EQ(held.size(), 2u);
    Variant none;
    EXPECT_FALSE(erase_first(none, rec("a", 1)));
    EXPECT_TRUE(none.is_null());
}

TEST(WorldTables, ArrowsAndTravel) {
    const Variant& c = world::area_connections();
    EXPECT_TRUE(c["entrancegate"].at(0).is_null() && c["entrancegate"].at(1).is_null());
    EXPECT_TRUE(c["furthest"].at(0).is_null() && c["furthest"].at(1).is_null());
    EXPECT_EQ(c["crippled"].at(0).str(), "abandoned");
    EXPECT_TRUE(c["crippled"].at(1).is_null());
    EXPECT_TRUE(c["eve"].at(1).is_null());
    EXPECT_EQ(c["dark"].at(1).str(), "coffeemachine");
    EXPECT_EQ(c["coffeemachine"].at(0).str(), "coffeemachine");
    EXPECT_EQ(c["coffeemachine_hover"].at(0).str(), "dark");
    EXPECT_EQ(c.size(), 23u);
    EXPECT_EQ(world::scene_path_for("door"), "game/locations/npc_hovers/mysteriousdoor");
    // The lookup goes from key to path only; the last part of a path is no key.
    EXPECT_EQ(world::scene_path_for("mysteriousdoor"), "");
    EXPECT_TRUE(world::is_known_scene_path("game/main_scene"));
    EXPECT_TRUE(world::is_known_scene_path("game/locations/coffeemachine"));
    EXPECT_TRUE(world::is_known_scene_path("game/locations/bedroom"));
    EXPECT_FALSE(world::is_known_scene_path("../../etc/passwd"));
    EXPECT_EQ(world::area_requirements().dict().begin()->first.as_string(), "oldwoman");
    EXPECT_EQ(world::area_contents()["dark"].at(0).str(), "everythingtree");
}
