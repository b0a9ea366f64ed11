/*
 * Pins down how Variant and Dictionary behave and how JSON is read into them. The rules tested are
 * that dictionaries keep insertion order, copies share nothing with their source, int and float
 * stay distinct, and readers answer a fallback or null instead of failing. Reading through a
 * mutable Variant must not add or convert anything; changes go through set, edit, edit_arr or a
 * pointer from find. The JSON tests check that order and number kinds survive and that each fault
 * gives no value and exactly one log line. Very deep values are built as well, to show that
 * copying and destroying them does not use stack for each level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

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
    // The int 5 and the string "5" print alike, so the list shows "5" twice for two separate
    // entries.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "5", "5", "a"}));
    // as_const selects the reading operator. On a mutable Dictionary, [] inserts the key it does
    // not find, which is how the entries above were made.
    EXPECT_TRUE(std::as_const(d)["missing"].is_null());
    EXPECT_EQ(d.size(), 4u);  // a read of a const dictionary inserts nothing
    EXPECT_EQ(d[5].str(), "five");
    EXPECT_EQ(d["5"].str(), "string five");
    // Large dictionaries switch to a hash index; order and lookups must survive erases.
    for (int i = 0; i < 40; ++i) d[i + 100] = i;
    // "b" is the first of 44 entries, so removing it shifts the position of all the others. An
    // index not brought up to date would then find the wrong entry for 120, whose value is 120 -
    // 100 = 20.
    EXPECT_TRUE(d.erase("b"));
    EXPECT_EQ(d.find(120)->as_int(), 20);
    EXPECT_EQ(d.begin()->first.as_int(), 5);
    EXPECT_FALSE(d.erase("missing"));
}

TEST(Variant, CopiesAreDeepAndEqualityIsByValue) {
    Variant rec = Variant::array({100, "barbecue", Dictionary{{"day", 3}}});
    Variant copy = rec.duplicate();
    EXPECT_EQ(rec, copy);
    // Changes the dictionary nested in the copy. The original still reads 3, so inner containers
    // are not shared either.
    copy.edit_arr()[2].set("day", 4);
    EXPECT_EQ(rec.at(2)["day"].as_int(), 3);
    EXPECT_NE(rec, copy);
    EXPECT_NE(Variant(1), Variant(1.0));  // int and float are different values
    // Dictionaries compare equal whatever the order of their keys; a test that cares about order
    // has to check it separately.
    EXPECT_EQ(Variant(Dictionary{{"a", 1}, {"b", 2}}), Variant(Dictionary{{"b", 2}, {"a", 1}}));
}

TEST(Variant, PrintedForms) {
    struct Case { Variant v; std::string text; };
    // A string prints bare by itself but quoted inside a container, where int keys stay unquoted.
    // That keeps 2 and "2" apart in printed dictionaries.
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
    // The reads above, as an array and by key, must leave a string a string.
    EXPECT_EQ(s, Variant("text"));
    // Conversion cuts toward zero, so 2.9 gives 2. 1e300 does not fit an int64, where a plain cast
    // would be undefined behaviour, so the fallback is returned.
    EXPECT_EQ(Variant(2.9).as_int(), 2);
    EXPECT_EQ(Variant(1e300).as_int(-1), -1);
    EXPECT_TRUE(Variant::array({1}).at(5).is_null());
}

TEST(Json, RoundTripKeepsOrderAndNumberKinds) {
    auto v = parse_json_variant(R"({"z": 1, "a": [1, 2.5, "x", null, true], "m": {"k": 3.0}})");
    ASSERT_TRUE(v);
    // "z" comes first although it sorts last, so the source order was kept.
    EXPECT_EQ(v->dict().begin()->first.as_string(), "z");
    EXPECT_TRUE((*v)["a"].at(0).is_int());
    EXPECT_TRUE((*v)["a"].at(1).is_float());
    EXPECT_TRUE((*v)["m"]["k"].is_float());
    // 3.0 is written back with its decimal point; as 3 it would be read as an int the next time.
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
    // A parser that called itself for each bracket could run out of stack on 80000 of them, so the
    // depth limit has to stop it early.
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
        // Exactly one line: a fault must be neither silent nor reported twice, once by the parser
        // and again by the caller.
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
    // 18446744073709551615 is 2^64 - 1 and does not fit an int64, so it becomes a float. The
    // second number is the largest int64 and must stay exact.
    EXPECT_TRUE(big->at(0).is_float());
    EXPECT_EQ(big->at(1).as_int(), INT64_MAX);
}

TEST(Variant, DeepValuesCopyAndDestroyWithoutRecursing) {
    // Deep enough that a recursive copy or destructor overflows the stack under ASan.
    Variant deep;
    // Each round wraps the value so far in a dictionary or, on odd rounds, an array. Moving it
    // keeps a round cheap; copying would make the cost grow with the depth reached.
    for (int i = 0; i < 200000; ++i) {
        Variant outer = i % 2 ? Variant(Array{}) : Variant(Dictionary{});
        if (outer.is_array()) outer.edit_arr().push_back(std::move(deep));
        else outer.set("k", std::move(deep));
        deep = std::move(outer);
    }
    Variant copy = deep;
    size_t levels = 0;
    // Follows the single child of each container down to the null at the core. The pointer is to
    // const, so this uses the reading calls only.
    for (const Variant* v = &copy; v->is_array() || v->is_dict(); ++levels)
        v = v->is_array() ? &v->at(0) : &(*v)["k"];
    EXPECT_EQ(levels, 200000u);
    // Overwriting the copy destroys all its 200000 levels in this one statement. The original goes
    // the same way at the end of the test.
    copy = Variant(1);
    EXPECT_EQ(copy, Variant(1));
}

TEST(Variant, MovedFromValueIsAnEmptyNull) {
    Variant a = Variant::array({1, 2});
    Variant b = std::move(a);
    // The standard library promises only a valid, unspecified state for its own moved-from types.
    // Here null with size 0 is the rule, for move construction and for the move assignment below.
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

// A game record read by the rules must save exactly as it was loaded. Every
// reader of a mutable value (not only of a const one) leaves it untouched.
TEST(Variant, ReadingNeverChangesTheValue) {
    // "inventory" is deliberately a string and "empty" a null, so that reading them as containers
    // meets the wrong type.
    const Variant record = Dictionary{{"wallet", 7},
                                      {"inventory", "not a list"},
                                      {"notes", Dictionary{{"a", Array{1}}}},
                                      {"empty", Variant()}};
    struct Case {
        const char* read;
        std::function<void(Variant&)> run;
    };
    // Each read gets a mutable Variant, so overloads that could insert or convert are the ones
    // chosen. Unlike Dictionary's [], Variant's [] adds nothing for a missing key, even in a chain
    // such as ["missing"]["deeper"][3].
    const Case cases[] = {
        {"a missing key", [](Variant& v) { EXPECT_TRUE(v["missing"].is_null()); }},
        {"a key under a missing key", [](Variant& v) { EXPECT_TRUE(v["missing"]["deeper"][3].is_null()); }},
        {"a key of a number", [](Variant& v) { EXPECT_TRUE(v["wallet"][1].is_null()); }},
        {"a number as a dictionary", [](Variant& v) { EXPECT_TRUE(v["wallet"].dict().empty()); }},
        {"a string as an array", [](Variant& v) { EXPECT_TRUE(v["inventory"].arr().empty()); }},
        {"a null as a dictionary", [](Variant& v) { EXPECT_TRUE(v["empty"].dict().empty()); }},
        {"a missing index", [](Variant& v) { EXPECT_TRUE(v["notes"]["a"].at(5).is_null()); }},
        {"a missing key with a fallback", [](Variant& v) { EXPECT_EQ(v.get("missing", Variant(3)), Variant(3)); }},
        {"a missing key through find", [](Variant& v) { EXPECT_EQ(v.find("missing"), nullptr); }},
        {"a key of a number through find", [](Variant& v) { EXPECT_EQ(v["wallet"].find(1), nullptr); }},
        {"whether a number has a key", [](Variant& v) { EXPECT_FALSE(v["wallet"].has(1)); }},
        {"the record as an array", [](Variant& v) { EXPECT_TRUE(v.arr().empty()); }},
        {"a bound reference", [](Variant& v) {
             // The result for a missing key is bound to a reference and read in the next
             // statement, so it must outlive the expression. Its null reads as false.
             const Variant& paid = v["rent_paid"];
             EXPECT_FALSE(paid.as_bool());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        Variant v = record;
        c.run(v);
        EXPECT_EQ(v, record);
        EXPECT_EQ(v.size(), record.size());
    }
}

// Writing is asked for by name, and makes the shape it asks for.
TEST(Variant, WritesSayWhatTheyMake) {
    struct Case {
        const char* write;
        std::function<void(Variant&)> run;
        Variant expected;
    };
    // Asking for a container where a number stands replaces the number: edit("n").set("k", true)
    // turns 5 into {"k": true}, and edit_arr() turns it into an array. find, by contrast, creates
    // nothing: it gives a pointer to an existing entry or null.
    const Case cases[] = {
        {"a new key at the end", [](Variant& v) { v.set("new", 1); },
         Dictionary{{"n", 5}, {"list", Array{1}}, {"new", 1}}},
        {"a key under a number", [](Variant& v) { v.edit("n").set("k", true); },
         Dictionary{{"n", Dictionary{{"k", true}}}, {"list", Array{1}}}},
        {"an entry edited in place", [](Variant& v) { v.edit("list").edit_arr().push_back(2); },
         Dictionary{{"n", 5}, {"list", Array{1, 2}}}},
        {"an array over a number", [](Variant& v) { v.edit("n").edit_arr().push_back("x"); },
         Dictionary{{"n", Array{"x"}}, {"list", Array{1}}}},
        {"an existing entry found for change", [](Variant& v) { *v.find("n") = 6; },
         Dictionary{{"n", 6}, {"list", Array{1}}}},
        {"nothing when find misses", [](Variant& v) { EXPECT_EQ(v.find("gone"), nullptr); },
         Dictionary{{"n", 5}, {"list", Array{1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        Variant v = Dictionary{{"n", 5}, {"list", Array{1}}};
        c.run(v);
        EXPECT_EQ(v, c.expected);
        // == ignores key order, so the last key is compared as well: a new key must come at the
        // end, and an edited one must keep its place before "list".
        EXPECT_EQ(v.dict().keys().back().to_string(), c.expected.dict().keys().back().to_string());
    }
}
