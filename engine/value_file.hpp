#pragma once
// The text format of the game's files (save, checkpoint, settings, language):
// one Variant, typed and versioned, readable by a person who opens the file.
//
//   rudoz-value 1
//   {
//     "wallet": {1: 0, 5: 2, 10: 4},
//     "rate": 1.0,
//     "name": "mouldy \"bread\"\n",
//     "texture": resource "items/barbecue",
//     "queue": [],
//     "flags": [true, false, null]
//   }
//
// The first line names the format and its version. Integers are plain decimals;
// floats always carry a "." or an exponent (or are inf, -inf, nan, or
// nan(0x<64-bit pattern>)) and are written in the shortest form that reads back
// to the same bits. Strings are quoted; valid UTF-8 is written as it is, and
// quotes, backslashes, control bytes and bytes that are not UTF-8 are escaped
// (\" \\ \n \r \t \xHH), so any byte string comes back exactly. Dictionary keys
// are integers or strings (1 and "1" are different keys) and keep their order.
// A resource is stored as its path and comes back as a ResourceRef for the
// loader to look up again: reading never builds anything but plain values.
//
// Reading is strict: any damage (truncation, stray bytes, trailing text, a
// duplicate key, an unknown version, nesting deeper than MAX_DEPTH) gives no
// value and a fault with its line, column and byte offset. Memory grows only
// with the input.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.hpp"

namespace rudoz {

inline constexpr std::string_view VALUE_FILE_MAGIC = "rudoz-value";
inline constexpr int VALUE_FILE_VERSION = 1;
inline constexpr int VALUE_FILE_MAX_DEPTH = 64;

struct ValueFileFault {
    size_t offset = 0;
    int line = 1;    // from 1
    int column = 1;  // from 1, in bytes
    std::string message;
    std::string describe() const;  // "line 3, column 7 (byte 40): unterminated string"
};

struct ValueFileRead {
    std::optional<Variant> value;
    ValueFileFault fault;  // meaningful only when there is no value
};

// The file text of a value. Nothing when the value cannot be stored (nesting
// deeper than MAX_DEPTH, a resource path that the reader would refuse); the
// reason goes to `error` when given, else to the log.
std::optional<std::string> write_value_file(const Variant& value, std::string* error = nullptr);

class ValueFileWriter;

// The text of a container's entries as a writer last wrote them, to copy an
// entry's text again instead of writing it anew when the entry is exactly as it
// was then: the same key at the same place, the same types, the same bits of
// every float, the same key order and the same bytes of every string. An entry
// that differs in any of these is written afresh and remembered in place of the
// old one. Keep one cache per container written; used for another container, or
// at another depth, it only misses.
class ValueTextCache {
public:
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    friend class ValueFileWriter;
    struct Entry {
        Key key = Key(int64_t(0));
        Variant value;
        std::string text;  // from the key (or the element) to the end of the value
    };
    std::vector<Entry> entries_;
    size_t level_ = 0;
};

// Writes the text of one value as it is handed over, piece by piece, so a
// caller can write its own records as they are kept without building a Variant
// of them first. The bytes are those write_value_file gives for the Variant of
// the same content. A dictionary takes key() before each of its values.
// Misuse (a value without its key, a container left open, a second top-level
// value) is a fault like an unstorable value: finish() then gives nothing.
class ValueFileWriter {
public:
    ValueFileWriter();

    void begin_dict() { open('{', '}', true, false); }
    void begin_array() { open('[', ']', false, false); }
    void end();
    void key(std::string_view k);
    void key(int64_t k);

    void null();
    void boolean(bool b);
    void integer(int64_t i);
    void number(double d);
    void string(std::string_view s);
    void resource(std::string_view path);
    void value(const Variant& v);
    void value(const Dictionary& d);
    // The same text as value(v); a dictionary or array written on lines of
    // their own copies the text of the entries found unchanged in `cache`.
    void value(const Variant& v, ValueTextCache& cache);

    // The file's text; nothing when a value could not be stored (nesting deeper
    // than MAX_DEPTH, a resource path that the reader would refuse) or the
    // writer was misused, the reason in `error` when given, else in the log.
    std::optional<std::string> finish(std::string* error = nullptr);

private:
    struct Frame {
        size_t start;         // of the opening bracket
        size_t first_item;    // index in items_ of this container's first entry, while on one line
        size_t count = 0;
        char close;
        bool dict;
        bool one_line;        // still written on one line (it may yet have to spread)
        bool keyed = false;   // a dictionary's key is written, its value not yet
    };
    bool begin_value();
    void begin_item();
    void open(char open, char close, bool dict, bool spread);
    void spread(size_t frame);
    void newline(size_t level);
    void fail(std::string why);
    void write_key(const Key& k);
    void walk(const Variant& v);
    template <class Items>
    void walk_items(const Items& items, ValueTextCache* cache);

    std::string out_;
    std::string scratch_;
    std::vector<Frame> frames_;
    std::vector<size_t> items_;  // where each entry of a one-line container begins
    std::string error_;
    bool failed_ = false;
    bool written_ = false;
    bool finished_ = false;
    bool item_begun_ = false;  // the next array element's place is written already
};

ValueFileRead read_value_file(std::string_view text);

// A resource path the format accepts: relative, "/"-separated, no empty, "."
// or ".." segment, no backslash or control byte.
bool is_safe_resource_path(std::string_view path);

}  // namespace rudoz
