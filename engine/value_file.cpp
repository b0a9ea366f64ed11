#include "engine/value_file.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/log.hpp"

namespace rudoz {

namespace {

constexpr uint64_t CANONICAL_NAN = 0x7ff8000000000000ull;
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
    auto byte = [&](size_t k) { return k < s.size() ? uint8_t(s[k]) : uint8_t(0); };
    uint8_t c = byte(i);
    if (c < 0x80) return 1;
    auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        uint8_t c1 = byte(i + 1);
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
bool plain_byte(uint8_t c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }

void write_string(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        // Runs of plain bytes (nearly all of a save) are copied in one step.
        size_t run = i;
        while (run < s.size() && plain_byte(uint8_t(s[run]))) ++run;
        if (run > i) {
            out.append(s.data() + i, run - i);
            i = run;
            if (i == s.size()) break;
        }
        uint8_t c = uint8_t(s[i]);
        switch (c) {
        case '"': out += "\\\""; ++i; continue;
        case '\\': out += "\\\\"; ++i; continue;
        case '\n': out += "\\n"; ++i; continue;
        case '\r': out += "\\r"; ++i; continue;
        case '\t': out += "\\t"; ++i; continue;
        default: break;
        }
        size_t n = (c < 0x20 || c == 0x7f) ? 0 : utf8_sequence(s, i);
        if (n == 0) {
            const char escaped[4] = {'\\', 'x', HEX[c >> 4], HEX[c & 15]};
            out.append(escaped, 4);
            ++i;
        } else {
            out.append(s.data() + i, n);
            i += n;
        }
    }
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
    if (text.find_first_of(".e") == std::string_view::npos) out.append(".0", 2);
}

bool is_container(const Variant& v) { return v.is_array() || v.is_dict(); }

class Writer {
public:
    std::string out;
    std::string error;

    bool value(const Variant& v, int depth, int indent) {
        if (depth > VALUE_FILE_MAX_DEPTH) {
            error = "nesting deeper than " + std::to_string(VALUE_FILE_MAX_DEPTH) + " levels";
            return false;
        }
        switch (v.type()) {
        case Variant::Type::Null: out += "null"; return true;
        case Variant::Type::Bool: out += v.as_bool() ? "true" : "false"; return true;
        case Variant::Type::Int: write_int(out, v.as_int()); return true;
        case Variant::Type::Float: write_float(out, v.as_float()); return true;
        case Variant::Type::String: write_string(out, v.str()); return true;
        case Variant::Type::Resource:
            if (!is_safe_resource_path(v.resource()->path)) {
                error = "unsafe resource path \"" + v.resource()->path + "\"";
                return false;
            }
            out += "resource ";
            write_string(out, v.resource()->path);
            return true;
        case Variant::Type::Array: return array(v.arr(), depth, indent);
        case Variant::Type::Dictionary: return dictionary(v.dict(), depth, indent);
        }
        return false;
    }

private:
    void key(const Key& k) {
        if (k.is_int()) write_int(out, k.as_int());
        else write_string(out, k.as_string());
    }

    void newline(int indent) {
        out += '\n';
        out.append(size_t(indent) * 2, ' ');
    }

    // Short containers of plain values (and empty containers) stay on one line,
    // so an item record reads as [100, "barbecue", {}].
    template <class Items, class Each>
    bool container(const Items& items, char open, char close, int depth, int indent, Each each) {
        bool flat = true;
        for (const auto& item : items) {
            if (is_container(item_value(item)) && item_value(item).size() > 0) flat = false;
        }
        size_t start = out.size();
        out += open;
        if (flat) {
            bool first = true;
            for (const auto& item : items) {
                if (!first) out += ", ";
                first = false;
                if (!each(item, depth + 1, indent)) return false;
            }
            out += close;
            if (out.size() - start <= INLINE_WIDTH) return true;
            out.resize(start);
            out += open;
        }
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ',';
            first = false;
            newline(indent + 1);
            if (!each(item, depth + 1, indent + 1)) return false;
        }
        newline(indent);
        out += close;
        return true;
    }

    static const Variant& item_value(const Variant& v) { return v; }
    static const Variant& item_value(const Dictionary::Entry& e) { return e.second; }
    static const Variant& item_value(const ValueFileEntry& e) { return *e.second; }

    bool array(const Array& a, int depth, int indent) {
        return container(a, '[', ']', depth, indent,
                         [&](const Variant& v, int d, int i) { return value(v, d, i); });
    }

    bool dictionary(const Dictionary& dict, int depth, int indent) {
        return container(dict, '{', '}', depth, indent, [&](const Dictionary::Entry& e, int d, int i) {
            key(e.first);
            out.append(": ", 2);
            return value(e.second, d, i);
        });
    }

public:
    // The top-level dictionary of borrowed sections, laid out as `dictionary` lays one out.
    bool sections(std::span<const ValueFileEntry> entries) {
        return container(entries, '{', '}', 1, 0, [&](const ValueFileEntry& e, int d, int i) {
            write_string(out, e.first);
            out.append(": ", 2);
            return value(*e.second, d, i);
        });
    }
};

class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}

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
        if (s_.substr(0, VALUE_FILE_MAGIC.size()) != VALUE_FILE_MAGIC || s_.size() == VALUE_FILE_MAGIC.size() ||
            s_[VALUE_FILE_MAGIC.size()] != ' ')
            return fail("not a rudoz value file (no \"" + std::string(VALUE_FILE_MAGIC) + "\" header)");
        pos_ = VALUE_FILE_MAGIC.size() + 1;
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
        if (is_float) {
            double d = 0;
            auto r = std::from_chars(first, last, d);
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

bool is_safe_resource_path(std::string_view path) {
    if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
    size_t seg_start = 0;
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

template <class WriteBody>
std::optional<std::string> write_file(std::string* error, WriteBody body) {
    Writer w;
    w.out.reserve(FIRST_RESERVE);
    w.out.append(VALUE_FILE_MAGIC);
    w.out += ' ';
    write_int(w.out, VALUE_FILE_VERSION);
    w.out += '\n';
    if (!body(w)) {
        if (error) *error = w.error;
        else log_error("cannot store the value: " + w.error);
        return std::nullopt;
    }
    w.out += '\n';
    return std::move(w.out);
}

}  // namespace

std::optional<std::string> write_value_file(const Variant& value, std::string* error) {
    return write_file(error, [&](Writer& w) { return w.value(value, 1, 0); });
}

std::optional<std::string> write_value_file(std::span<const ValueFileEntry> sections, std::string* error) {
    return write_file(error, [&](Writer& w) { return w.sections(sections); });
}

ValueFileRead read_value_file(std::string_view text) { return Reader(text).run(); }

}  // namespace rudoz
