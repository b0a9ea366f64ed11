/*
 * Turns a Variant into readable text and back. The writer takes a stream of calls (open, key,
 * values, end), tracks open containers in a stack of frames and appends to one string; handing it
 * a whole Variant walks the tree through those same calls. Its first failure sticks and finish
 * reports it, so callers check once, at the end. The reader is a recursive descent over a single
 * position and also keeps its first fault. The two sides share the escape rules, the nesting limit
 * and the resource path check, so a change to one must be matched in the other.
 */
#include "engine/value_file.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/log.hpp"

namespace rudoz {

namespace {

// Positive quiet NaN with an empty payload. It is written as plain "nan"; a NaN with other bits is
// spelled out in hex so that reading gives back the same bits.
constexpr uint64_t CANONICAL_NAN = 0x7ff8000000000000ull;
// Measured from the opening bracket to the closing one, both included; the indentation and the key
// in front of a container do not count.
constexpr size_t INLINE_WIDTH = 100;
const char HEX[] = "0123456789abcdef";

uint64_t bits_of(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double double_of(uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// Length of the valid UTF-8 sequence at s[i] (1 to 4), or 0 when the bytes there
// are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t utf8_sequence(std::string_view s, size_t i) {
    // Past the end this yields 0, which is no continuation byte, so a sequence cut off by the end
    // of the text comes out as 0.
    auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    uint8_t c = byte(i);
    if (c < 0x80) return 1;
    auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        uint8_t c1 = byte(i + 1);
        // After 0xE0 a second byte under 0xA0 would be overlong (the value fits two bytes); after
        // 0xED one from 0xA0 up would be a surrogate, U+D800 to U+DFFF.
        if (c == 0xE0 && c1 < 0xA0) return 0;
        if (c == 0xED && c1 >= 0xA0) return 0;
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        uint8_t c1 = byte(i + 1);
        if (c == 0xF0 && c1 < 0x90) return 0;
        if (c == 0xF4 && c1 >= 0x90) return 0;
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// Printable ASCII other than the quote and the backslash goes out as it is.
constexpr std::array<bool, 256> PLAIN = [] {
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x7f; ++c) t[size_t(c)] = c != '"' && c != '\\';
    return t;
}();

// Whether none of eight bytes needs a look of its own: all printable ASCII but
// the quote and the backslash (word-wide tests for a byte below 0x20, a byte
// equal to one of three, a byte past 0x7f).
bool plain_word(uint64_t w) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t high = 0x8080808080808080ull;
    // Subtracting 1 from a zero byte sets its top bit, while ~x drops bytes that had it set
    // already. A borrow can mark a byte above a zero one by mistake, but then the zero byte is
    // real and the answer for the word still holds.
    auto has_zero = [](uint64_t x) { return ((x - ones) & ~x & high) != 0; };
    if (w & high) return false;
    // A byte below 0x20 goes negative: 0x0a - 0x20 gives 0xea, top bit set. Bytes of 0x80 and up
    // were turned away just above.
    if ((w - 0x20 * ones) & ~w & high) return false;
    return !has_zero(w ^ (ones * '"')) && !has_zero(w ^ (ones * '\\')) && !has_zero(w ^ (ones * 0x7f));
}

// Any bytes can be written and read back: those that are not valid UTF-8 go out as \x escapes, one
// at a time, and the rest of the text stays legible.
void write_string(std::string& out, std::string_view s) {
    out.reserve(out.size() + s.size() + 2);
    out += '"';
    // Runs of plain bytes and whole UTF-8 sequences (nearly all of a save) are
    // copied in one step.
    size_t run = 0;
    // Bytes from run up to i are accepted but not yet copied; each escape flushes them first, and
    // the append after the loop takes the tail.
    for (size_t i = 0; i < s.size();) {
        if (i + 8 <= s.size()) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            if (plain_word(w)) {
                i += 8;
                continue;
            }
        }
        const uint8_t c = uint8_t(s[i]);
        if (PLAIN[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (size_t n = utf8_sequence(s, i)) {
                i += n;
                continue;
            }
        }
        out.append(s.data() + run, i - run);
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        default: {
            const char escaped[4] = {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
            out.append(escaped, 4);
        }
        }
        run = ++i;
    }
    out.append(s.data() + run, s.size() - run);
    out += '"';
}

void write_int(std::string& out, int64_t i) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    out.append(buf, size_t(r.ptr - buf));
}

void write_float(std::string& out, double d) {
    uint64_t b = bits_of(d);
    if (std::isnan(d)) {
        if (b == CANONICAL_NAN) {
            out += "nan";
            return;
        }
        out += "nan(0x";
        for (int shift = 60; shift >= 0; shift -= 4) out += HEX[(b >> shift) & 15];
        out += ')';
        return;
    }
    if (std::isinf(d)) {
        out += d < 0 ? "-inf" : "inf";
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view text(buf, size_t(r.ptr - buf));
    out += text;
    // A whole number can come out bare, and the reader would take it for an integer: 2.0 gives "2"
    // and needs ".0", while 1e+30 already has its e.
    if (text.find_first_of(".e") == std::string_view::npos) out.append(".0", 2);
}

// Each parsing method starts at pos_, moves it past what it accepted and returns true, or records
// a fault and returns false, which callers pass straight up.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

    // The value is handed over only when nothing but white space follows it; otherwise the result
    // carries the fault and no value.
    ValueFileRead run() {
        ValueFileRead result;
        if (header()) {
            Variant v;
            if (value(v, 1)) {
                skip_space();
                if (pos_ == s_.size()) result.value = std::move(v);
                else fail("unexpected text after the value");
            }
        }
        if (!result.value) result.fault = fault_;
        return result;
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
    ValueFileFault fault_;

    // Returning false lets a parser end with return fail(...). Methods that want the fault at the
    // start of a token move pos_ back before calling, since the place is taken from pos_ here.
    bool fail(std::string message) {
        if (!fault_.message.empty()) return false;  // keep the first fault
        fault_.offset = pos_;
        fault_.message = std::move(message);
        fault_.line = 1;
        size_t line_start = 0;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++fault_.line;
                line_start = i + 1;
            }
        }
        fault_.column = int(pos_ - line_start) + 1;
        return false;
    }

    bool at_end() const { return pos_ >= s_.size(); }
    char peek() const { return at_end() ? '\0' : s_[pos_]; }

    void skip_space() {
        while (!at_end() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
    }

    bool expect(char c, const char* what) {
        skip_space();
        if (peek() == c) {
            ++pos_;
            return true;
        }
        return fail(at_end() ? std::string("the file ends where ") + what + " should be"
                             : std::string("expected ") + what);
    }

    bool header() {
        // The byte after the magic must be a space, so a longer word that merely starts with the
        // magic is refused. The size test keeps the index in range.
        if (s_.substr(0, VALUE_FILE_MAGIC.size()) != VALUE_FILE_MAGIC || s_.size() == VALUE_FILE_MAGIC.size() ||
            s_[VALUE_FILE_MAGIC.size()] != ' ')
            return fail("not a rudoz value file (no \"" + std::string(VALUE_FILE_MAGIC) + "\" header)");
        pos_ = VALUE_FILE_MAGIC.size() + 1;
        // At most nine digits are taken so that the number fits an int: 999999999 is under
        // 2147483647. A tenth digit then fails as the line not ending.
        size_t start = pos_;
        while (!at_end() && s_[pos_] >= '0' && s_[pos_] <= '9' && pos_ - start < 9) ++pos_;
        if (pos_ == start) return fail("the header has no version number");
        int version = 0;
        std::from_chars(s_.data() + start, s_.data() + pos_, version);
        if (peek() == '\r') ++pos_;  // a file saved again by an editor that ends lines so
        if (peek() != '\n') return fail("the header line does not end after the version");
        if (version != VALUE_FILE_VERSION)
            return fail("unsupported version " + std::to_string(version) + " (this build reads version " +
                        std::to_string(VALUE_FILE_VERSION) + ")");
        ++pos_;
        return true;
    }

    // depth is 1 for the top-level value and grows by one per container, scalars included, which
    // also bounds the recursion. The first byte alone picks the parser, so "-inf" goes to number
    // and "inf" to word.
    bool value(Variant& out, int depth) {
        if (depth > VALUE_FILE_MAX_DEPTH)
            return fail("nesting deeper than " + std::to_string(VALUE_FILE_MAX_DEPTH) + " levels");
        skip_space();
        if (at_end()) return fail("the file ends where a value should be");
        char c = peek();
        if (c == '[') return array(out, depth);
        if (c == '{') return dictionary(out, depth);
        if (c == '"') {
            std::string s;
            if (!string(s)) return false;
            out = Variant(std::move(s));
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return number(out);
        if (c >= 'a' && c <= 'z') return word(out);
        return fail("unexpected byte 0x" + std::string{HEX[uint8_t(c) >> 4], HEX[uint8_t(c) & 15]});
    }

    bool word(Variant& out) {
        size_t start = pos_;
        while (!at_end() && peek() >= 'a' && peek() <= 'z') ++pos_;
        std::string_view w = s_.substr(start, pos_ - start);
        if (w == "null") out = Variant();
        else if (w == "true") out = Variant(true);
        else if (w == "false") out = Variant(false);
        else if (w == "inf") out = Variant(HUGE_VAL);
        else if (w == "nan") return nan(out);
        else if (w == "resource") return resource(out);
        else {
            pos_ = start;
            return fail("unknown word \"" + std::string(w.substr(0, 32)) + "\"");
        }
        return true;
    }

    bool nan(Variant& out) {
        if (peek() != '(') {
            out = Variant(double_of(CANONICAL_NAN));
            return true;
        }
        if (s_.substr(pos_, 3) != "(0x") return fail("expected the bit pattern of a nan as (0x...)");
        pos_ += 3;
        uint64_t bits = 0;
        for (int i = 0; i < 16; ++i, ++pos_) {
            char h = peek();
            int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
            if (d < 0) return fail("expected 16 lowercase hex digits in a nan's bit pattern");
            bits = bits << 4 | uint64_t(d);
        }
        if (peek() != ')') return fail("expected ) after a nan's bit pattern");
        ++pos_;
        double d = double_of(bits);
        // Without this test nan(0x3ff0000000000000) would read as the ordinary number 1.0.
        if (!std::isnan(d)) return fail("the bit pattern of a nan is not a nan");
        out = Variant(d);
        return true;
    }

    bool resource(Variant& out) {
        skip_space();
        if (peek() != '"') return fail("expected the quoted path of a resource");
        size_t start = pos_;
        std::string path;
        if (!string(path)) return false;
        if (!is_safe_resource_path(path)) {
            pos_ = start;
            return fail("unsafe resource path");
        }
        out = Variant(ResourceRef{std::move(path)});
        return true;
    }

    bool number(Variant& out) {
        size_t start = pos_;
        bool negative = peek() == '-';
        if (negative) ++pos_;
        if (s_.substr(pos_, 3) == "inf" && negative) {
            pos_ += 3;
            out = Variant(-HUGE_VAL);
            return true;
        }
        size_t digits = pos_;
        while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
        if (pos_ == digits) return fail("expected digits");
        // "0" and "0.5" pass, having one digit before the point; "007" and "-01" do not.
        if (pos_ - digits > 1 && s_[digits] == '0') {
            pos_ = digits;
            return fail("a number with a leading zero");
        }
        bool is_float = false;
        if (peek() == '.') {
            is_float = true;
            ++pos_;
            size_t frac = pos_;
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
            if (pos_ == frac) return fail("expected digits after the decimal point");
        }
        if (peek() == 'e' || peek() == 'E') {
            is_float = true;
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            size_t exp = pos_;
            while (!at_end() && peek() >= '0' && peek() <= '9') ++pos_;
            if (pos_ == exp) return fail("expected digits in the exponent");
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        // A point or an exponent makes a float, whatever the value: 5 is an integer, 5.0 and 5e0
        // are floats. The writer's added ".0" relies on this.
        if (is_float) {
            double d = 0;
            auto r = std::from_chars(first, last, d);
            // A literal such as 1e999 is an error and does not turn into infinity, which has its
            // own word.
            if (r.ec != std::errc() || r.ptr != last) {
                pos_ = start;
                return fail("a float out of range");
            }
            out = Variant(d);
        } else {
            int64_t i = 0;
            auto r = std::from_chars(first, last, i);
            if (r.ec != std::errc() || r.ptr != last) {
                pos_ = start;
                return fail("an integer out of range");
            }
            out = Variant(i);
        }
        return true;
    }

    // Called with pos_ on the opening quote. Text is appended to out, so callers pass an empty
    // string.
    bool string(std::string& out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (at_end()) return fail("the file ends inside a string");
            uint8_t c = uint8_t(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                ++pos_;
                char e = peek();
                switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'x': {
                    int v = 0;
                    // pos_ stays on the x while the digits are read at offsets 1 and 2; adding 2
                    // and then the shared step below lands just past the last digit. \x41 gives 4
                    // * 16 + 1 = 65, the letter A.
                    for (int k = 1; k <= 2; ++k) {
                        char h = pos_ + k < s_.size() ? s_[pos_ + k] : '\0';
                        int d = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
                        if (d < 0) return fail("expected two lowercase hex digits after \\x");
                        v = v * 16 + d;
                    }
                    out += char(v);
                    pos_ += 2;
                    break;
                }
                default: return fail(at_end() ? "the file ends inside a string" : "unknown escape in a string");
                }
                ++pos_;
                continue;
            }
            if (c < 0x20 || c == 0x7f) return fail("a control byte inside a string");
            size_t n = utf8_sequence(s_, pos_);
            if (n == 0) return fail("bytes inside a string that are not UTF-8");
            out.append(s_.substr(pos_, n));
            pos_ += n;
        }
    }

    bool array(Variant& out, int depth) {
        ++pos_;
        Array items;
        skip_space();
        if (peek() == ']') {
            ++pos_;
            out = Variant(std::move(items));
            return true;
        }
        for (;;) {
            Variant v;
            if (!value(v, depth + 1)) return false;
            items.push_back(std::move(v));
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (!expect(']', "\",\" or \"]\"")) return false;
            out = Variant(std::move(items));
            return true;
        }
    }

    bool key(std::optional<Key>& out) {
        skip_space();
        char c = peek();
        if (c == '"') {
            std::string s;
            if (!string(s)) return false;
            out.emplace(std::move(s));
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            size_t start = pos_;
            Variant v;
            if (!number(v)) return false;
            if (!v.is_int()) {
                pos_ = start;
                return fail("a dictionary key must be an integer or a string");
            }
            out.emplace(v.as_int());
            return true;
        }
        return fail(at_end() ? "the file ends where a dictionary key should be"
                             : "a dictionary key must be an integer or a string");
    }

    bool dictionary(Variant& out, int depth) {
        ++pos_;
        Dictionary dict;
        skip_space();
        if (peek() == '}') {
            ++pos_;
            out = Variant(std::move(dict));
            return true;
        }
        for (;;) {
            // Taken after the white space so that a duplicate is reported at the key itself, not
            // at the gap before it.
            size_t key_pos = (skip_space(), pos_);
            std::optional<Key> k;
            if (!key(k)) return false;
            if (dict.has(*k)) {
                pos_ = key_pos;
                return fail("duplicate dictionary key");
            }
            if (!expect(':', "\":\" after a key")) return false;
            Variant v;
            if (!value(v, depth + 1)) return false;
            dict.set(*k, std::move(v));
            skip_space();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (!expect('}', "\",\" or \"}\"")) return false;
            out = Variant(std::move(dict));
            return true;
        }
    }
};

}  // namespace

std::string ValueFileFault::describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " +
           std::to_string(offset) + "): " + message;
}

// Accepts a relative path of 1 to 1024 bytes split by '/', with no empty, "." or ".." segment,
// backslash or control byte: "art/a.png" passes, "art/../a.png" and "art//a.png" do not.
bool is_safe_resource_path(std::string_view path) {
    if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
    size_t seg_start = 0;
    // i runs one past the last byte so that the end closes the last segment as a slash would;
    // "art/" then leaves an empty one and is refused.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            std::string_view seg = path.substr(seg_start, i - seg_start);
            if (seg.empty() || seg == "." || seg == "..") return false;
            seg_start = i + 1;
            continue;
        }
        uint8_t c = uint8_t(path[i]);
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    return true;
}

namespace {

// A save is a few tens of kilobytes; growing the text from empty would copy it
// a dozen times over.
constexpr size_t FIRST_RESERVE = 64u << 10;

// Exactly the same value, as far as its text goes: floats by their bits and
// dictionaries in key order (Variant's == answers neither).
bool identical(const Variant& a, const Variant& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Variant::Type::Null: return true;
    case Variant::Type::Bool: return a.as_bool() == b.as_bool();
    case Variant::Type::Int: return a.as_int() == b.as_int();
    // 0.0 and -0.0 compare equal as numbers but are written differently, and a NaN never equals
    // itself; comparing bits gets both right.
    case Variant::Type::Float: return bits_of(a.as_float()) == bits_of(b.as_float());
    case Variant::Type::String: return a.str() == b.str();
    case Variant::Type::Resource: return a.resource()->path == b.resource()->path;
    case Variant::Type::Array: {
        const Array& x = a.arr();
        const Array& y = b.arr();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!identical(x[i], y[i])) return false;
        return true;
    }
    case Variant::Type::Dictionary: {
        const Dictionary& x = a.dict();
        const Dictionary& y = b.dict();
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (!(i->first == j->first) || !identical(i->second, j->second)) return false;
        return true;
    }
    }
    return false;
}

// Whether a container surely goes on lines of its own: it holds a container
// that is not empty, or its one-line text could not be short enough even if
// no byte needed escaping.
const Variant& entry_value(const Variant& v) { return v; }
const Variant& entry_value(const Dictionary::Entry& e) { return e.second; }
size_t key_width(const Variant&) { return 0; }
// The least the key can take: one digit, or the text and its two quotes, plus ": ".
size_t key_width(const Dictionary::Entry& e) { return (e.first.is_int() ? 1 : e.first.as_string().size() + 2) + 2; }

// The width is a lower bound, so true is certain while false only means not known yet; the writer
// can still spread the container later. {"hp": 5} counts 2 + (4 + 2) + 1 = 9, its real length.
template <class Items>
bool surely_spread(const Items& items) {
    if (items.empty()) return false;
    size_t width = 2 + 2 * (items.size() - 1);
    for (const auto& item : items) {
        const Variant& x = entry_value(item);
        width += key_width(item);
        switch (x.type()) {
        case Variant::Type::Array:
        case Variant::Type::Dictionary:
            if (x.size() > 0) return true;
            width += 2;
            break;
        case Variant::Type::String: width += x.str().size() + 2; break;
        // "resource " is nine bytes and the quotes are two more.
        case Variant::Type::Resource: width += x.resource()->path.size() + 11; break;
        // One byte is the least a number can take; null and the booleans are longer, which keeps
        // the sum a lower bound.
        default: width += 1; break;
        }
        if (width > INLINE_WIDTH) return true;
    }
    return false;
}

}  // namespace

ValueFileWriter::ValueFileWriter() {
    out_.reserve(FIRST_RESERVE);
    out_.append(VALUE_FILE_MAGIC);
    out_ += ' ';
    write_int(out_, VALUE_FILE_VERSION);
    out_ += '\n';
}

void ValueFileWriter::fail(std::string why) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(why);
}

void ValueFileWriter::newline(size_t level) {
    out_ += '\n';
    out_.append(level * 2, ' ');
}

// Short containers of plain values (and empty containers) stay on one line,
// so an item record reads as [100, "barbecue", {}]; any other goes on lines
// of its own, an entry a line. A container is begun on one line and spread
// once it is known not to fit there: when it gets an entry that is a container
// with entries, or grows past the width. Until then its entries are plain
// values whose text does not depend on the line they are on, so spreading it
// only moves them.
void ValueFileWriter::spread(size_t frame) {
    Frame& f = frames_[frame];
    // Offsets in items_ are absolute in out_; less base they index scratch_, which holds the text
    // after the bracket while out_ is rebuilt.
    const size_t base = f.start + 1;
    scratch_.assign(out_, base);
    out_.resize(base);
    const size_t n = items_.size() - f.first_item;
    for (size_t j = 0; j < n; ++j) {
        const size_t from = items_[f.first_item + j] - base;
        // An entry ends two bytes before the next begins, at the ", ". For "1, 22" the offsets are
        // 0 and 3, giving 0 to 1 and 3 to 5.
        const size_t to = j + 1 < n ? items_[f.first_item + j + 1] - base - 2 : scratch_.size();
        if (j > 0) out_ += ',';
        newline(frame + 1);
        out_.append(scratch_, from, to - from);
    }
    items_.resize(f.first_item);
    f.one_line = false;
}

// Writes what goes before an entry: the separator, then a line break if the container is spread. A
// one-line container instead notes where the entry starts, in case it is spread later.
void ValueFileWriter::begin_item() {
    Frame& f = frames_.back();
    if (f.count == 0) {
        // The first entry: a one-line container around this one cannot stay so.
        if (frames_.size() >= 2 && frames_[frames_.size() - 2].one_line) {
            // The bracket just opened is the last byte of out_ and has moved, so start and
            // first_item are taken again. Looking one level up is enough: the outer container
            // spread its own parent when its first entry began.
            spread(frames_.size() - 2);
            f.start = out_.size() - 1;
            f.first_item = items_.size();
        }
    } else {
        // The 1 is the closing bracket still to come. This has to run before the separator is
        // added, because spread takes the last entry to end where the text ends.
        if (f.one_line && out_.size() - f.start + 1 > INLINE_WIDTH) spread(frames_.size() - 1);
        if (f.one_line) out_.append(", ", 2);
        else out_ += ',';
    }
    if (f.one_line) items_.push_back(out_.size());
    else newline(frames_.size());
    ++f.count;
}

bool ValueFileWriter::begin_value() {
    if (failed_) return false;
    if (finished_) {
        fail("a value after the text was finished");
        return false;
    }
    if (frames_.empty()) {
        if (written_) {
            fail("a second value at the top level");
            return false;
        }
        written_ = true;
        return true;
    }
    Frame& f = frames_.back();
    if (f.dict) {
        if (!f.keyed) {
            fail("a value in a dictionary without its key");
            return false;
        }
        // key() has begun the entry and written its separator; the value only uses up the key.
        f.keyed = false;
    } else if (item_begun_) {
        // walk_items has begun this entry already, to learn where its text starts; a second
        // begin_item would add a second separator.
        item_begun_ = false;
    } else {
        begin_item();
    }
    // The depth this value would have, counted as the reader counts it, scalars included.
    if (frames_.size() + 1 > size_t(VALUE_FILE_MAX_DEPTH)) {
        fail("nesting deeper than " + std::to_string(VALUE_FILE_MAX_DEPTH) + " levels");
        return false;
    }
    return true;
}

void ValueFileWriter::open(char open, char close, bool dict, bool spread) {
    if (!begin_value()) return;
    frames_.push_back(Frame{out_.size(), items_.size(), 0, close, dict, !spread});
    out_ += open;
}

void ValueFileWriter::end() {
    if (failed_) return;
    if (frames_.empty()) return fail("an end without a container");
    Frame& f = frames_.back();
    if (f.keyed) return fail("a key without its value");
    const size_t level = frames_.size() - 1;
    if (f.count == 0) {
        out_ += f.close;
    } else if (f.one_line && out_.size() + 1 - f.start <= INLINE_WIDTH) {
        out_ += f.close;
        items_.resize(f.first_item);
    } else {
        // The last entry may have passed the width with no later begin_item to notice it.
        if (f.one_line) spread(level);
        newline(level);
        out_ += f.close;
    }
    frames_.pop_back();
}

void ValueFileWriter::write_key(const Key& k) {
    if (k.is_int()) write_int(out_, k.as_int());
    else write_string(out_, k.as_string());
    out_.append(": ", 2);
    frames_.back().keyed = true;
}

// The caller must keep keys distinct within a dictionary: they are not compared here, and the
// reader refuses a duplicate. The text is written straight from the view, with no Key built.
void ValueFileWriter::key(std::string_view k) {
    if (failed_) return;
    if (frames_.empty() || !frames_.back().dict) return fail("a key outside a dictionary");
    if (frames_.back().keyed) return fail("a key without its value");
    begin_item();
    write_string(out_, k);
    out_.append(": ", 2);
    frames_.back().keyed = true;
}

void ValueFileWriter::key(int64_t k) {
    if (failed_) return;
    if (frames_.empty() || !frames_.back().dict) return fail("a key outside a dictionary");
    if (frames_.back().keyed) return fail("a key without its value");
    begin_item();
    write_key(Key(k));
}

void ValueFileWriter::null() {
    if (begin_value()) out_.append("null", 4);
}

void ValueFileWriter::boolean(bool b) {
    if (begin_value()) out_ += b ? "true" : "false";
}

void ValueFileWriter::integer(int64_t i) {
    if (begin_value()) write_int(out_, i);
}

void ValueFileWriter::number(double d) {
    if (begin_value()) write_float(out_, d);
}

void ValueFileWriter::string(std::string_view s) {
    if (begin_value()) write_string(out_, s);
}

void ValueFileWriter::resource(std::string_view path) {
    if (failed_) return;
    if (!is_safe_resource_path(path)) return fail("unsafe resource path \"" + std::string(path) + "\"");
    if (!begin_value()) return;
    out_.append("resource ", 9);
    write_string(out_, path);
}

void ValueFileWriter::walk(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: null(); return;
    case Variant::Type::Bool: boolean(v.as_bool()); return;
    case Variant::Type::Int: integer(v.as_int()); return;
    case Variant::Type::Float: number(v.as_float()); return;
    case Variant::Type::String: string(v.str()); return;
    case Variant::Type::Resource: resource(v.resource()->path); return;
    case Variant::Type::Array: walk_items(v.arr(), nullptr); return;
    case Variant::Type::Dictionary: walk_items(v.dict(), nullptr); return;
    }
}

// The layout is worked out ahead so that a container certain to spread starts that way and its
// text need not be moved. With a cache, entry i is compared with what was at position i last time,
// so an insertion in front usually makes later entries miss and be written afresh.
template <class Items>
void ValueFileWriter::walk_items(const Items& items, ValueTextCache* cache) {
    constexpr bool dict = std::is_same_v<Items, Dictionary>;
    const bool spread = surely_spread(items);
    open(dict ? '{' : '[', dict ? '}' : ']', dict, spread);
    if (failed_) return;
    // Entries are remembered only where their text cannot depend on the
    // entries around them: in a container on lines of its own.
    if (cache && spread) {
        // A cached text holds the indentation of the containers nested in it, so it is good only
        // at the level where it was made.
        if (cache->level_ != frames_.size()) cache->clear();
        cache->level_ = frames_.size();
        if (cache->entries_.size() > items.size()) cache->entries_.resize(items.size());
    } else {
        cache = nullptr;
    }
    size_t i = 0;
    for (const auto& item : items) {
        if (failed_) return;
        const Variant& x = entry_value(item);
        Key k = Key(int64_t(i));
        if constexpr (dict) k = item.first;
        if (cache && i < cache->entries_.size()) {
            ValueTextCache::Entry& e = cache->entries_[i];
            if (e.key == k && identical(e.value, x)) {
                // The separator and line break are not part of the cached text, because they
                // depend on position. For a dictionary the text includes the key, so no key is
                // written here.
                begin_item();
                out_ += e.text;
                ++i;
                continue;
            }
        }
        begin_item();
        // This container is already spread when a cache is in use, so nothing written before from
        // moves while the entry is walked.
        const size_t from = out_.size();
        if constexpr (dict) write_key(k);
        else item_begun_ = true;
        walk(x);
        if (cache && !failed_) {
            ValueTextCache::Entry fresh{std::move(k), x, out_.substr(from)};
            // By now positions 0 to i - 1 are filled, so push_back lands at index i.
            if (i < cache->entries_.size()) cache->entries_[i] = std::move(fresh);
            else cache->entries_.push_back(std::move(fresh));
        }
        ++i;
    }
    end();
}

void ValueFileWriter::value(const Variant& v) { walk(v); }

void ValueFileWriter::value(const Dictionary& d) { walk_items(d, nullptr); }

// Only the entries of the outermost container are cached; whatever lies inside one is part of its
// text.
void ValueFileWriter::value(const Variant& v, ValueTextCache& cache) {
    if (v.is_array()) walk_items(v.arr(), &cache);
    else if (v.is_dict()) walk_items(v.dict(), &cache);
    else walk(v);
}

// A failure goes to error if one was given and to the log otherwise. The text is moved out, so
// finish works once; a second call fails, as does a value added afterwards.
std::optional<std::string> ValueFileWriter::finish(std::string* error) {
    if (!failed_ && finished_) fail("the text was finished already");
    if (!failed_ && !frames_.empty()) fail("a container left open");
    if (!failed_ && !written_) fail("no value");
    finished_ = true;
    if (failed_) {
        if (error) *error = error_;
        else log_error("cannot store the value: " + error_);
        return std::nullopt;
    }
    out_ += '\n';
    return std::move(out_);
}

std::optional<std::string> write_value_file(const Variant& value, std::string* error) {
    ValueFileWriter w;
    w.value(value);
    return w.finish(error);
}

ValueFileRead read_value_file(std::string_view text) { return Reader(text).run(); }

}  // namespace rudoz
