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

TEST(Json, EveryFaultIsOneLineAndNoValue) {
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    const std::string deep = std::string(80000, '[') + std::string(80000, ']');
    const Case cases[] = {
        {"[1e400]", 1, "number overflow"},
        {"{\"a\":\n-1e400}", 2, "number overflow"},
        {deep, 1, "nesting deeper than 64"},
        {"{\"a\":\n{\"b\":\n" + std::string(70, '[') + std::string(70, ']') + "}}", 3, "nesting deeper than 64"},
        {"", 1, "syntax error"},
        {"[1, 2", 1, "syntax error"},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_FALSE(parse_json_variant(c.text)) << c.text.substr(0, 40);
        ASSERT_EQ(cap.lines().size(), 1u) << c.text.substr(0, 40);
        const std::string& line = cap.lines()[0].text;
        EXPECT_NE(line.find("at line " + std::to_string(c.line) + ":"), std::string::npos) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
    // The bound itself is usable: 64 levels read, and big unsigned numbers become floats.
    auto at_bound = parse_json_variant(std::string(64, '[') + std::string(64, ']'));
    EXPECT_TRUE(at_bound);
    auto big = parse_json_variant("[18446744073709551615, 9223372036854775807]");
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->at(0).is_float());
    EXPECT_EQ(big->at(1).as_int(), INT64_MAX);
}

TEST(Variant, DeepValuesCopyAndDestroyWithoutRecursing) {
    // Deep enough that a recursive copy or destructor overflows the stack under ASan.
    Variant deep;
    for (int i = 0; i < 200000; ++i) {
        Variant outer = i % 2 ? Variant(Array{}) : Variant(Dictionary{});
        if (outer.is_array()) outer.arr().push_back(std::move(deep));
        else outer.dict()["k"] = std::move(deep);
        deep = std::move(outer);
    }
    Variant copy = deep;
    size_t levels = 0;
    for (const Variant* v = &copy; v->is_array() || v->is_dict(); ++levels)
        v = v->is_array() ? &v->at(0) : &(*v)["k"];
    EXPECT_EQ(levels, 200000u);
    copy = Variant(1);
    EXPECT_EQ(copy, Variant(1));
}

TEST(Variant, MovedFromValueIsAnEmptyNull) {
    Variant a = Variant::array({1, 2});
    Variant b = std::move(a);
    EXPECT_TRUE(a.is_null());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(a.size(), 0u);
    EXPECT_EQ(b.size(), 2u);
    Variant d(Dictionary{{"x", 1}});
    Variant e;
    e = std::move(d);
    EXPECT_TRUE(d.is_null());
    EXPECT_EQ(d.size(), 0u);
    EXPECT_EQ(e["x"], Variant(1));
}
