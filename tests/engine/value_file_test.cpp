/*
 * Checks the text format for Variant values in both directions: what ValueFileWriter and
 * write_value_file produce, and what read_value_file accepts or refuses. Round trips are judged by
 * identical(), which sees differences in key order and float bits that Variant's own == lets pass.
 * The same value is also written whole, piece by piece, and through a ValueTextCache, and these
 * ways must give the same bytes. The remaining tests cover misuse and damage: the writer must give
 * no text for steps or values the reader would reject, and the reader must return a fault with its
 * position for broken input.
 */
#include "engine/value_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>

#include "engine/log.hpp"
#include "engine/rng.hpp"
#include "support/awkward_values.hpp"
#include "support/long_game_record.hpp"

using namespace rudoz;

namespace {

// Gives the representation of a double, so that 0.0 and -0.0, which compare equal, differ in the
// top bit, and a NaN, which never equals itself, can match. The memcpy avoids the undefined
// behaviour of reading a double through an integer pointer.
uint64_t bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// Stricter than Variant's ==: floats by bit pattern (so NaN and -0.0 count) and
// dictionaries in key order.
::testing::AssertionResult identical(const Variant& a, const Variant& b, const std::string& at = "value") {
    // Once the types agree, the code below can read b with the accessors that suit a.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " vs " << b.type_name();
    if (a.is_float() && bits(a.as_float()) != bits(b.as_float()))
        return ::testing::AssertionFailure() << at << ": float bits differ";
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
        // The path grows on the way down, so a failure names the place, for example "value[2].day:
        // float bits differ".
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = identical(a.at(i), b.at(i), at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a.is_dict()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
        auto ia = a.dict().begin();
        auto ib = b.dict().begin();
        // Only a's end is tested. The size check above is what keeps ib from running past b's last
        // entry.
        for (; ia != a.dict().end(); ++ia, ++ib) {
            if (!(ia->first == ib->first)) return ::testing::AssertionFailure() << at << ": keys or key order differ";
            if (auto r = identical(ia->second, ib->second, at + "." + ia->first.to_string()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    // Floats are exempt here because their bits have already matched, and == would still call two
    // identical NaNs different.
    if (!(a == b) && !a.is_float()) return ::testing::AssertionFailure() << at << ": " << a.to_string() << " vs " << b.to_string();
    return ::testing::AssertionSuccess();
}

// Writes and reads back, recording a failure at the stage that went wrong. It uses EXPECT because
// ASSERT cannot be used in a function that returns a value. The null returned after a failure
// could match a null input, but the recorded failure still fails the test.
Variant round_trip(const Variant& v) {
    auto text = write_value_file(v);
    EXPECT_TRUE(text.has_value());
    if (!text) return {};
    auto r = read_value_file(*text);
    EXPECT_TRUE(r.value.has_value()) << r.fault.describe() << "\n" << *text;
    return r.value ? *r.value : Variant();
}

// Hands a value to the writer one piece at a time, through its scalar calls
// rather than value(): containers are never known to spread in advance.
void feed(ValueFileWriter& w, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: w.null(); return;
    case Variant::Type::Bool: w.boolean(v.as_bool()); return;
    case Variant::Type::Int: w.integer(v.as_int()); return;
    case Variant::Type::Float: w.number(v.as_float()); return;
    case Variant::Type::String: w.string(v.str()); return;
    case Variant::Type::Resource: w.resource(v.resource()->path); return;
    case Variant::Type::Array:
        w.begin_array();
        for (const Variant& x : v.arr()) feed(w, x);
        w.end();
        return;
    case Variant::Type::Dictionary:
        w.begin_dict();
        for (const auto& [k, x] : v.dict()) {
            // The kind of key must be kept: 1 and "1" are two different keys and are written
            // differently.
            if (k.is_int()) w.key(k.as_int());
            else w.key(k.as_string());
            feed(w, x);
        }
        w.end();
        return;
    }
}

// The 256 byte values in order, with NUL first. The round-trip cases drop it with substr(1) and
// cover NUL by "a\0b", which is built with an explicit length because a plain literal would end at
// the NUL.
std::string all_bytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += char(c);
    return s;
}

}  // namespace

TEST(ValueFile, RoundTripsEveryTypeAndAwkwardValue) {
    // A NaN with the sign bit set, the quiet bit clear and low bits of its own, so writing every
    // NaN as one standard NaN would be caught.
    const double nan_payload = [] { uint64_t b = 0xfff4000000000abcull; double d; std::memcpy(&d, &b, 8); return d; }();
    // Among the floats, 5e-324 is the smallest subnormal and 2.2250738585072009e-308 lies just
    // below the smallest normal double. 3.0 and 1e21 are whole numbers that must come back as
    // floats, not ints. The dictionaries hold 1 beside "1", and keys in no sorted order, so
    // merging key kinds or sorting keys would show.
    const Variant cases[] = {
        Variant(), true, false, 0, -1, int64_t(9223372036854775807LL), std::numeric_limits<int64_t>::min(),
        0.0, -0.0, 1.0, 0.05, 0.1 + 0.2, -1e300, 5e-324, 2.2250738585072009e-308, std::numeric_limits<double>::max(),
        HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(), nan_payload, 3.0, 1e21,
        "", "plain", "quotes \" and \\ backslashes", "lines\nand\r\ttabs", "饥饿的女孩 — Рудоз 🍖",
        all_bytes().substr(1), std::string("a\0b", 3), "\xff\xfe not utf-8 \xc0\xaf \xed\xa0\x80",
        ResourceRef{"items/barbecue"}, ResourceRef{"bodies/healthy3"},
        Array{}, Dictionary{}, Variant::array({Array{}, Dictionary{}, Variant::array({Array{}})}),
        Variant::array({100, "barbecue", Dictionary{{"day", 3}}}),
        Dictionary{{1, "int one"}, {"1", "string one"}, {-7, Array{}}, {"", Dictionary{}}},
        Dictionary{{"z", 1}, {"a", 2}, {"m", 3}, {10, 4}, {2, 5}},
    };
    for (const Variant& v : cases) {
        SCOPED_TRACE(v.to_string());
        EXPECT_TRUE(identical(round_trip(v), v));
    }
    Variant big = test_support::long_game_record();
    EXPECT_TRUE(identical(round_trip(big), big));
}

TEST(ValueFile, TextIsReadableAndStable) {
    Variant v = Dictionary{{"wallet", Dictionary{{1, 0}, {5, 2}}},
                           {"rate", 1.0},
                           {"name", "mouldy \"bread\"\n"},
                           {"texture", ResourceRef{"items/barbecue"}},
                           {"inventory", Variant::array({Variant::array({100, "barbecue", Dictionary{}})})},
                           {"flags", Variant::array({true, false, Variant()})}};
    // The outer dictionary takes a line per entry. "inventory" is spread too although it is short,
    // since it holds a filled array, while the inner array with its empty dictionary stays on one
    // line. The rate is written 1.0 because a bare 1 would read back as an int.
    EXPECT_EQ(*write_value_file(v),
              "rudoz-value 1\n"
              "{\n"
              "  \"wallet\": {1: 0, 5: 2},\n"
              "  \"rate\": 1.0,\n"
              "  \"name\": \"mouldy \\\"bread\\\"\\n\",\n"
              "  \"texture\": resource \"items/barbecue\",\n"
              "  \"inventory\": [\n"
              "    [100, \"barbecue\", {}]\n"
              "  ],\n"
              "  \"flags\": [true, false, null]\n"
              "}\n");
    // A hand-edited file with other spacing reads the same.
    auto r = read_value_file("rudoz-value 1\r\n{\"wallet\":{1:0,5:2},\t\"rate\" : 1.0 ,\"name\":\"mouldy \\\"bread\\\"\\n\","
                             "\"texture\":resource\"items/barbecue\",\"inventory\":[[100,\"barbecue\",{}]],"
                             "\"flags\":[true,false,null]}");
    // That text has a CRLF after the header, a tab before a key, spaces before a colon and a
    // comma, and no final newline. None of this may alter the value.
    ASSERT_TRUE(r.value) << r.fault.describe();
    EXPECT_TRUE(identical(*r.value, v));
}

// Players' files written by one build must be the bytes every other build writes
// for the same value: the fixture is the text of a long game's record and of
// awkward values as the format has always written them.
TEST(ValueFile, TextIsByteForByteTheFixture) {
    const Variant v = Dictionary{{"record", test_support::long_game_record()},
                                 {"awkward", test_support::awkward_values()},
                                 {"layout", test_support::layout_values()}};
    // Opened as binary so that no platform translates line endings, which would alter the bytes
    // being compared.
    std::ifstream in(std::filesystem::path(RUDOZ_SOURCE_ROOT) / "tests/engine/data/value_file_record.txt", std::ios::binary);
    ASSERT_TRUE(in) << "the fixture is missing";
    std::ostringstream read;
    read << in.rdbuf();
    const std::string fixture = read.str();
    auto text = write_value_file(v);
    ASSERT_TRUE(text);
    // Compared inside EXPECT_TRUE so that a mismatch prints one offset instead of two long texts.
    // If one text is a prefix of the other, the offset is the length of the shorter.
    EXPECT_TRUE(*text == fixture) << "first difference at byte "
                                  << std::mismatch(text->begin(), text->end(), fixture.begin(), fixture.end()).first -
                                         text->begin();
    // Written piece by piece, as the save writes its records, with every
    // container begun on one line and spread by the writer, it is the same text.
    ValueFileWriter pieces;
    feed(pieces, v);
    EXPECT_EQ(pieces.finish(), fixture);
    // And the same again when the entries come from the text of a write before.
    ValueTextCache cache;
    // The first pass starts with an empty cache and fills it; the second finds the entries of an
    // unchanged value there.
    for (int pass = 0; pass < 2; ++pass) {
        ValueFileWriter cached;
        cached.value(v, cache);
        EXPECT_EQ(cached.finish(), fixture) << "pass " << pass;
    }
    // One cached text for each entry of the outer dictionary, three here; containers further down
    // are not counted.
    EXPECT_EQ(cache.size(), v.size());
}

namespace {

// Sets the payload in the low bits of a quiet NaN. Zero gives the plain quiet NaN and 5 another
// NaN that differs only in those bits. The payload has to fit in the 51 bits below the quiet bit,
// or part of it is lost or changes the sign.
double nan_with_payload(uint64_t payload) {
    const uint64_t b = 0x7ff8000000000000ull | payload;
    double d;
    std::memcpy(&d, &b, 8);
    return d;
}

// Shaped as the save's notes: a dictionary on lines of its own whose entries
// are records of every kind of value.
Variant note_records() {
    // Eight entries: n0 to n5 at positions 0 to 5, the int key 3 at 6 and "plain" at 7. The
    // changes in the cache test name these keys and positions, so altering this shape means
    // altering them too.
    Dictionary notes;
    for (int i = 0; i < 6; ++i)
        notes.set("n" + std::to_string(i),
                  Dictionary{{"text", "line " + std::to_string(i) + "\nof a note"},
                             {"seen", false},
                             {"zero", 0.0},
                             {"nan", nan_with_payload(0)},
                             {"tags", Variant::array({1, "a"})},
                             {"pic", ResourceRef{"notes/p"}},
                             {"none", Variant()}});
    notes.set(3, "an int key");
    notes.set("plain", 12);
    return notes;
}

// The same dictionary with one entry put elsewhere.
Variant moved(const Variant& v, const Key& key, size_t to) {
    std::vector<Dictionary::Entry> entries(v.dict().begin(), v.dict().end());
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    // The key must be present, because the iterator is dereferenced unchecked. The entry is copied
    // before the erase, which invalidates the iterator.
    Dictionary::Entry e = *it;
    entries.erase(it);
    // The target position counts the entries left after the removal: moving "n4" to 1 gives n0,
    // n4, n1, n2, n3, n5 and the rest as before.
    entries.insert(entries.begin() + std::ptrdiff_t(to), e);
    // Built anew because a Dictionary keeps the order in which its keys were first set.
    Dictionary out;
    for (auto& [k, x] : entries) out.set(k, x);
    return out;
}

}  // namespace

// A write that copies entries from the text of an earlier one gives exactly the
// text a fresh write gives, whatever changed in between.
TEST(ValueFile, CachedEntriesAreCopiedOnlyWhenExactlyUnchanged) {
    const Variant base = note_records();
    using Change = std::function<void(Variant&)>;
    // Several of these leave a value that looks the same to a loose comparison but has different
    // text: 1 against 1.0, 0.0 against -0.0, another NaN payload, two keys swapped. A cache that
    // decided by Variant's == would copy stale text for the swapped keys.
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](Variant&) {}},
        {"a string's bytes", [](Variant& v) { v.edit("n2").set("text", "line 2\nof a nose"); }},
        {"a string's length", [](Variant& v) { v.edit("n2").set("text", "line 2\nof a note!"); }},
        {"a bool", [](Variant& v) { v.edit("n1").set("seen", true); }},
        {"null to false", [](Variant& v) { v.edit("n1").set("none", false); }},
        {"an int to the same float", [](Variant& v) { v.edit("n0").edit("tags").edit_arr()[0] = 1.0; }},
        {"the sign of a zero", [](Variant& v) { v.edit("n4").set("zero", -0.0); }},
        {"the payload of a NaN", [](Variant& v) { v.edit("n4").set("nan", nan_with_payload(5)); }},
        {"a resource's path", [](Variant& v) { v.edit("n5").set("pic", ResourceRef{"notes/q"}); }},
        {"a resource to its path as a string", [](Variant& v) { v.edit("n5").set("pic", "notes/p"); }},
        {"the order of two keys", [](Variant& v) { v.set("n3", moved(v["n3"], "seen", 0)); }},
        {"the order of two entries", [](Variant& v) { v = moved(v, "n4", 1); }},
        {"an int key to a string key", [](Variant& v) {
             // Setting "3" puts it last, after "plain", so it is moved back to position 6, where
             // the int key stood. That leaves the kind of key as the only difference. The comma
             // expression sets the entry first and then passes v on.
             v.edit_dict().erase(3);
             v = moved((v.set("3", "an int key"), v), "3", 6);
         }},
        {"an entry added first", [](Variant& v) { v = moved((v.set("new", Dictionary{{"a", 1}}), v), "new", 0); }},
        {"an entry added between", [](Variant& v) { v = moved((v.set("new", 7), v), "new", 3); }},
        {"an entry added last", [](Variant& v) { v.set("new", Variant::array({Array{}})); }},
        {"an entry removed", [](Variant& v) { v.edit_dict().erase("n2"); }},
        {"the last entry removed", [](Variant& v) { v.edit_dict().erase("plain"); }},
        {"an entry emptied", [](Variant& v) { v.set("n4", Dictionary{}); }},
        {"a container inside emptied", [](Variant& v) { v.edit("n4").set("tags", Array{}); }},
        {"a change deep inside", [](Variant& v) { v.edit("n5").edit("tags").edit_arr()[1] = Dictionary{{"d", Variant::array({Array{}})}}; }},
        {"a record grown past one line", [](Variant& v) { v.set("plain", Variant::array({std::string(120, 'p')})); }},
        {"the whole down to one line", [](Variant& v) { v = Dictionary{{"a", 1}}; }},
        {"an array instead", [](Variant& v) { v = Variant::array({Dictionary{{"a", 1}}, 2}); }},
        {"no container at all", [](Variant& v) { v = 5; }},
    };
    // These two live across all rounds, so one cache meets each change on top of those before it.
    // Once the value has been cut down to {"a": 1}, the size test below skips the last two
    // changes, which expect the full record or replace it, and those rounds write the small value
    // again.
    Variant cumulative = base;
    ValueTextCache running;
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Variant changed = base;
        change(changed);
        ValueTextCache cache;
        // The first write fills the cache, the second meets the change, the third goes back and
        // the fourth changes again, so text kept from either state must not leak into the other.
        // as_const gives both pointers the same type, which the braced list needs.
        for (const Variant* v : {&base, &std::as_const(changed), &base, &std::as_const(changed)}) {
            ValueFileWriter w;
            w.value(*v, cache);
            EXPECT_EQ(w.finish(), write_value_file(*v));
        }
        // Changes piling up on one cache.
        if (cumulative.is_dict() && cumulative.size() > 2) change(cumulative);
        ValueFileWriter w;
        w.value(cumulative, running);
        EXPECT_EQ(w.finish(), write_value_file(cumulative));
    }
}

// A cache only ever helps the container it is kept for, at the depth it was kept at.
TEST(ValueFile, CacheUsedElsewhereWritesAfresh) {
    const Variant notes = note_records();
    Variant other = note_records();
    other.edit("n0").set("text", "another");
    // One cache serves two values that differ in a single string, each written at the top and
    // again two containers down. Entry text spread over lines carries the indentation of its
    // depth, so text kept from one place would be wrong in the other.
    ValueTextCache cache;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Variant* v : {&notes, &std::as_const(other)}) {
            ValueFileWriter top;
            top.value(*v, cache);
            EXPECT_EQ(top.finish(), write_value_file(*v));
            ValueFileWriter deeper;
            deeper.begin_dict();
            deeper.key("wrap");
            deeper.begin_array();
            deeper.value(*v, cache);
            deeper.end();
            deeper.end();
            // The expected text is an uncached write of the same value with the same wrapping.
            EXPECT_EQ(deeper.finish(), write_value_file(Dictionary{{"wrap", Variant::array({*v})}}));
        }
    }
}

// Handed its pieces out of order, the writer gives no text rather than a file
// the reader would refuse.
TEST(ValueFile, WriterMisusedGivesNoText) {
    using Steps = std::function<void(ValueFileWriter&)>;
    // The steps themselves report nothing: a misused writer has to accept the calls that follow,
    // and the fault comes out at finish(), which returns no text and fills in the message. In the
    // "without its key" case, end() still runs after the bad integer.
    const std::pair<Steps, const char*> cases[] = {
        {[](ValueFileWriter&) {}, "no value"},
        {[](ValueFileWriter& w) { w.begin_dict(); }, "left open"},
        {[](ValueFileWriter& w) { w.begin_dict(); w.integer(1); w.end(); }, "without its key"},
        {[](ValueFileWriter& w) { w.begin_dict(); w.key("a"); w.end(); }, "a key without its value"},
        {[](ValueFileWriter& w) { w.begin_dict(); w.key("a"); w.key("b"); w.null(); w.end(); }, "a key without its value"},
        {[](ValueFileWriter& w) { w.begin_array(); w.key("a"); w.null(); w.end(); }, "a key outside a dictionary"},
        {[](ValueFileWriter& w) { w.key(1); w.null(); }, "a key outside a dictionary"},
        {[](ValueFileWriter& w) { w.null(); w.end(); }, "an end without a container"},
        {[](ValueFileWriter& w) { w.null(); w.null(); }, "a second value"},
        {[](ValueFileWriter& w) { w.begin_array(); w.resource("/etc/passwd"); w.end(); }, "unsafe resource path"},
        {[](ValueFileWriter& w) {
             // A scalar counts as a level of its own, so an integer inside 64 arrays sits at level
             // 65 and is refused. With one array fewer, as written further down, it is at level 64
             // and passes.
             for (int i = 0; i < VALUE_FILE_MAX_DEPTH; ++i) w.begin_array();
             w.integer(1);
             for (int i = 0; i < VALUE_FILE_MAX_DEPTH; ++i) w.end();
         },
         "nesting deeper than 64"},
    };
    for (const auto& [steps, fault] : cases) {
        SCOPED_TRACE(fault);
        // A new writer for each case, so no fault carries over into the next.
        ValueFileWriter w;
        steps(w);
        std::string error;
        EXPECT_FALSE(w.finish(&error));
        EXPECT_NE(error.find(fault), std::string::npos) << error;
    }
    // The deepest nesting allowed is written.
    ValueFileWriter w;
    for (int i = 0; i < VALUE_FILE_MAX_DEPTH - 1; ++i) w.begin_array();
    w.integer(1);
    for (int i = 0; i < VALUE_FILE_MAX_DEPTH - 1; ++i) w.end();
    EXPECT_TRUE(w.finish());
}

TEST(ValueFile, RefusesDamagedInput) {
    struct Case { std::string text; std::string fault; int line; };
    const Case cases[] = {
        {"", "not a rudoz value file", 1},
        {"rudoz-value", "not a rudoz value file", 1},
        {"RUDOZ-VALUE 1\n1", "not a rudoz value file", 1},
        {"{\"a\": 1}", "not a rudoz value file", 1},
        {"rudoz-value 2\n1", "unsupported version 2", 1},
        {"rudoz-value 0\n1", "unsupported version 0", 1},
        {"rudoz-value \n1", "no version", 1},
        {"rudoz-value 1 x\n1", "does not end", 1},
        {"rudoz-value 1\n", "ends where a value", 2},
        {"rudoz-value 1\n[1, 2", "ends where", 2},
        {"rudoz-value 1\n[1, 2,]", "unexpected byte", 2},
        {"rudoz-value 1\n{\n  \"a\": 1\n  \"b\": 2\n}", "expected \",\" or \"}\"", 4},
        {"rudoz-value 1\n{\"a\": 1, \"a\": 2}", "duplicate dictionary key", 2},
        {"rudoz-value 1\n{1.5: 2}", "integer or a string", 2},
        {"rudoz-value 1\n{null: 2}", "integer or a string", 2},
        {"rudoz-value 1\n1 2", "unexpected text after", 2},
        {"rudoz-value 1\n\"abc", "ends inside a string", 2},
        {"rudoz-value 1\n\"a\nb\"", "control byte", 2},
        {"rudoz-value 1\n\"\xc0\xaf\"", "not UTF-8", 2},
        {"rudoz-value 1\n\"\\q\"", "unknown escape", 2},
        {"rudoz-value 1\n\"\\x4\"", "hex digits", 2},
        {"rudoz-value 1\n9223372036854775808", "integer out of range", 2},
        {"rudoz-value 1\n1e999", "float out of range", 2},
        {"rudoz-value 1\n007", "leading zero", 2},
        {"rudoz-value 1\n1.", "after the decimal point", 2},
        {"rudoz-value 1\nnan(0x0000000000000001)", "not a nan", 2},
        {"rudoz-value 1\nobject \"Node\"", "unknown word", 2},
        {"rudoz-value 1\nresource \"../../etc/passwd\"", "unsafe resource path", 2},
        {"rudoz-value 1\nresource \"/abs\"", "unsafe resource path", 2},
        {"rudoz-value 1\nresource 5", "quoted path", 2},
        {"rudoz-value 1\n" + std::string(65, '[') + std::string(65, ']'), "nesting deeper than 64", 2},
    };
    for (const auto& c : cases) {
        auto r = read_value_file(c.text);
        EXPECT_FALSE(r.value) << c.text;
        // Only part of the message is matched, so its wording may grow around that part without
        // breaking the case.
        EXPECT_NE(r.fault.message.find(c.fault), std::string::npos) << c.text << " -> " << r.fault.describe();
        EXPECT_EQ(r.fault.line, c.line) << c.text << " -> " << r.fault.describe();
    }
    // 64 levels are allowed, on both sides.
    std::string deep = "rudoz-value 1\n" + std::string(64, '[') + std::string(64, ']');
    // Here the innermost array is empty, so 64 brackets make exactly 64 levels.
    auto r = read_value_file(deep);
    ASSERT_TRUE(r.value) << r.fault.describe();
    auto again = write_value_file(*r.value);
    ASSERT_TRUE(again);
    EXPECT_TRUE(identical(*read_value_file(*again).value, *r.value));
}

TEST(ValueFile, FaultNamesLineColumnAndOffset) {
    auto r = read_value_file("rudoz-value 1\n{\n  \"a\": tru\n}");
    ASSERT_FALSE(r.value);
    EXPECT_EQ(r.fault.describe(), "line 3, column 8 (byte 23): unknown word \"tru\"");
}

TEST(ValueFile, WriterRefusesWhatTheReaderWouldRefuse) {
    Variant deep = Array{};
    // Wrapping an empty array 64 times makes 65 levels, one too many.
    for (int i = 0; i < 64; ++i) deep = Variant::array({deep});
    LogCapture log;
    EXPECT_FALSE(write_value_file(deep));
    EXPECT_FALSE(write_value_file(Dictionary{{"t", ResourceRef{"../secret"}}}));
    // Each refusal logs one line, which is how a caller of write_value_file learns the reason, as
    // the result itself is only empty.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(ValueFile, EveryTruncationOfARealRecordIsRefused) {
    // A mid-game record (every section, fewer entries) keeps this quick.
    std::string text = *write_value_file(test_support::long_game_record(20, 4, 8));
    // Cutting off only the final newline leaves a whole value; any shorter cut
    // loses part of it.
    for (size_t n = 0; n + 1 < text.size(); n += 10) {
        // The view ends at byte n while the rest of the record still follows in memory, so the
        // reader has to stop by length and not by looking for a terminator.
        auto r = read_value_file(std::string_view(text).substr(0, n));
        EXPECT_FALSE(r.value) << "accepted a file cut at byte " << n;
        // The fault may sit at the cut itself, where more text was due, but not beyond it.
        EXPECT_LE(r.fault.offset, n);
    }
}

TEST(ValueFile, RandomBytesAreRefusedWithoutCrashing) {
    Rng rng(20261231);
    for (int i = 0; i < 300; ++i) {
        std::string junk(size_t(rng.below(400)), '\0');
        for (char& c : junk) c = char(rng.below(256));
        // Random bytes almost never form the header, so every odd round gets a proper one.
        // Otherwise the code that reads values would hardly be reached.
        if (i % 2) junk = "rudoz-value 1\n" + junk;  // past the header too
        auto r = read_value_file(junk);
        if (r.value) {  // rare, but then it must be a proper value
            auto again = write_value_file(*r.value);
            ASSERT_TRUE(again);
            EXPECT_TRUE(identical(*read_value_file(*again).value, *r.value));
        } else {
            EXPECT_FALSE(r.fault.message.empty());
        }
    }
}
