/*
 * Converts JSON text to Variants and Variants to JSON. Reading drives the library's SAX parser
 * over a VariantBuilder, whose callbacks answer true to go on and false to stop. `parse_json_text`
 * then turns what the builder holds, a root or a fault, into a result, and `parse_json_variant`
 * adds the logging. Writing is a recursion over the Variant's type.
 */
#include "engine/json.hpp"

#include <algorithm>
#include <vector>

#include "engine/log.hpp"

namespace rudoz {

namespace {
// Builds the Variant as the parser walks the text, so no intermediate tree is
// kept and the nesting bound holds before anything deep is made.
class VariantBuilder {
public:
    std::optional<Variant> root;
    bool too_deep = false;
    size_t error_byte = 0;
    std::string error;

    bool null() { return put(Variant()); }
    bool boolean(bool b) { return put(Variant(b)); }
    bool number_integer(int64_t i) { return put(Variant(i)); }
    bool number_unsigned(uint64_t u) {
        // Int is signed 64-bit, so a larger number becomes a Float instead of wrapping:
        // 9223372036854775807 stays an Int, 9223372036854775808 does not.
        return put(u > uint64_t(INT64_MAX) ? Variant(double(u)) : Variant(int64_t(u)));
    }
    bool number_float(double d, const std::string&) { return put(Variant(d)); }
    bool string(std::string& s) { return put(Variant(std::move(s))); }
    bool binary(Json::binary_t&) { return put(Variant()); }
    bool start_object(size_t) { return open(Variant(Dictionary())); }
    bool key(std::string& k) {
        // Kept until the member's value arrives. A nested object may overwrite it, because the
        // outer slot was already taken when that object was opened.
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(Variant(Array())); }
    bool end_array() { return close(); }
    bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        error_byte = byte;
        std::string what = e.what();
        // Cuts the library's prefix off the message: the text from "syntax error" on is kept, or
        // else what follows the bracketed exception id, so a number overflow reads "number
        // overflow parsing ...".
        auto pos = what.find("syntax error");
        if (pos == std::string::npos) pos = what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2;
        error = what.substr(pos);
        return false;
    }

private:
    // Places a finished value in the open container (or as the root) and
    // answers where it now lives.
    Variant* place(Variant v) {
        // The pointers in `stack_` stay valid because only the innermost open container grows: a
        // parent array gets its next element only after the child has been closed and popped.
        if (stack_.empty()) {
            root = std::move(v);
            return &*root;
        }
        Variant& top = *stack_.back();
        if (top.is_array()) {
            top.edit_arr().push_back(std::move(v));
            return &top.edit_arr().back();
        }
        Variant& slot = top.edit(Key(key_));
        slot = std::move(v);
        return &slot;
    }
    bool put(Variant v) {
        place(std::move(v));
        return true;
    }
    bool open(Variant container) {
        // Checked before the container is placed. The root opens at size 0, so 64 nested
        // containers pass and the 65th stops the parse.
        if (int(stack_.size()) >= JSON_MAX_DEPTH) {
            too_deep = true;
            return false;
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
    std::vector<Variant*> stack_;
    std::string key_;
};

int line_at(std::string_view text, size_t byte) {
    size_t upto = std::min(text.size(), byte);
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(upto), '\n'));
}

// Where the nesting first goes past the bound; only asked after the parser
// stopped for it, so the text up to there is well formed.
size_t too_deep_at(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            // Skips the escaped character, so a \" does not end the string and brackets inside
            // strings are not counted.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JSON_MAX_DEPTH) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}
}  // namespace

Json variant_to_json(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: return nullptr;
    case Variant::Type::Bool: return v.as_bool();
    case Variant::Type::Int: return v.as_int();
    case Variant::Type::Float: return v.as_float();
    case Variant::Type::String: return v.str();
    case Variant::Type::Array: {
        Json a = Json::array();
        for (const auto& e : v.arr()) a.push_back(variant_to_json(e));
        return a;
    }
    case Variant::Type::Dictionary: {
        Json o = Json::object();
        // Two keys with the same text share one member, and the later value wins.
        for (const auto& [k, e] : v.dict()) o[k.to_string()] = variant_to_json(e);
        return o;
    }
    case Variant::Type::Resource: return v.resource()->path;
    }
    return nullptr;
}

JsonParseResult parse_json_text(std::string_view text) {
    JsonParseResult r;
    VariantBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {  // the parser reports through the builder; this is a last guard
        builder.error = e.what();
    }
    if (ok && builder.root) {
        r.value = std::move(builder.root);
        return r;
    }
    // Stopping from `open` makes no parse_error call, so the builder has no byte offset here and
    // the text is scanned again for the place.
    if (builder.too_deep) {
        r.error_line = line_at(text, too_deep_at(text));
        r.error_message = "nesting deeper than " + std::to_string(JSON_MAX_DEPTH) + " levels";
    } else {
        r.error_line = line_at(text, builder.error_byte > 0 ? builder.error_byte - 1 : 0);
        r.error_message = builder.error.empty() ? "not JSON" : builder.error;
    }
    return r;
}

std::optional<Variant> parse_json_variant(std::string_view text) {
    JsonParseResult r = parse_json_text(text);
    if (!r.value) {
        log_error("JSON parse error at line " + std::to_string(r.error_line) + ": " + r.error_message);
        return std::nullopt;
    }
    return std::move(r.value);
}

}  // namespace rudoz
