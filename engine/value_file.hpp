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
#include <span>
#include <string>
#include <string_view>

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

// The same text as write_value_file of a dictionary with these string keys and
// values, in this order, from values that stay where they are: the save writes
// the running game's record without copying it into a save record first.
using ValueFileEntry = std::pair<std::string_view, const Variant*>;
std::optional<std::string> write_value_file(std::span<const ValueFileEntry> sections, std::string* error = nullptr);

ValueFileRead read_value_file(std::string_view text);

// A resource path the format accepts: relative, "/"-separated, no empty, "."
// or ".." segment, no backslash or control byte.
bool is_safe_resource_path(std::string_view path);

}  // namespace rudoz
