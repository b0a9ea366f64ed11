#include <gtest/gtest.h>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/variant.hpp"

using namespace rudoz;

TEST(Variant, DictionaryKeepsInsertionOrderAndSeparatesIntFromStringKeys) {
    Dictionary d;
    d["b"] = 1;
    d[5] = "five";
    d["5"] = "string five";
    d["a"] = 2;
    std::vector<std::string> keys;
    for (const auto& [k, v] : d) keys.push_back(k.to_string());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "5", "5", "a"}));
    EXPECT_EQ(d[5].str(), "five");
    EXPECT_EQ(d["5"].str(), "string five");
    // Large dictionaries switch to a hash index; order and lookups must survive erases.
    for (int i = 0; i < 40; ++i) d[i + 100] = i;
    EXPECT_TRUE(d.erase("b"));
    EXPECT_EQ(d.find(120)->as_int(), 20);
    EXPECT_EQ(d.begin()->first.as_int(), 5);
    EXPECT_FALSE(d.erase("missing"));
}

TEST(Variant, CopiesAreDeepAndEqualityIsByValue) {
    Variant rec = Variant::array({100, "barbecue", Dictionary{{"day", 3}}});
    Variant copy = rec.duplicate();
    EXPECT_EQ(rec, copy);
    copy.arr()[2]["day"] = 4;
    EXPECT_EQ(rec.at(2)["day"].as_int(), 3);
    EXPECT_NE(rec, copy);
    EXPECT_NE(Variant(1), Variant(1.0));  // int and float are different values
    EXPECT_EQ(Variant(Dictionary{{"a", 1}, {"b", 2}}), Variant(Dictionary{{"b", 2}, {"a", 1}}));
}

TEST(Variant, PrintedForms) {
    struct Case { Variant v; std::string text; };
    const Case cases[] = {
        {Variant(), "<null>"},
        {Variant(true), "true"},
        {Variant(42), "42"},
        {Variant(1.0), "1.0"},
        {Variant(0.25), "0.25"},
        {Variant("plain"), "plain"},
        {Variant::array({"a", "b"}), R"(["a", "b"])"},
        {Variant(Dictionary{{"k", 1}, {2, "v"}}), R"({ "k": 1, 2: "v" })"},
        {Variant(Dictionary{}), "{ }"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.to_string(), c.text);
}

TEST(Variant, LenientReadersAnswerTheFallback) {
    Variant s("text");
    EXPECT_EQ(s.as_int(7), 7);
    EXPECT_TRUE(s.arr().empty());
    EXPECT_TRUE(s["key"].is_null());
    EXPECT_EQ(Variant(2.9).as_int(), 2);
    EXPECT_EQ(Variant(1e300).as_int(-1), -1);
    EXPECT_TRUE(Variant::array({1}).at(5).is_null());
}

TEST(Json, RoundTripKeepsOrderAndNumberKinds) {
    auto v = parse_json_variant(R"({"z": 1, "a": [1, 2.5, "x", null, true], "m": {"k": 3.0}})");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->dict().begin()->first.as_string(), "z");
    EXPECT_TRUE((*v)["a"].at(0).is_int());
    EXPECT_TRUE((*v)["a"].at(1).is_float());
    EXPECT_TRUE((*v)["m"]["k"].is_float());
    EXPECT_EQ(variant_to_json(*v).dump(), R"({"z":1,"a":[1,2.5,"x",null,true],"m":{"k":3.0}})");
}

TEST(Json, ParseErrorNamesTheLine) {
    LogCapture cap;
    EXPECT_FALSE(parse_json_variant("{\n\"a\": 1,\n oops }"));
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_NE(cap.lines()[0].text.find("JSON parse error at line 3:"), std::string::npos) << cap.lines()[0].text;
}
