#include "engine/json.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace rudoz {

Variant variant_from_json(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return Variant();
    case Json::value_t::boolean: return Variant(j.get<bool>());
    case Json::value_t::number_integer: return Variant(j.get<int64_t>());
    case Json::value_t::number_unsigned: {
        uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(INT64_MAX)) return Variant(double(u));
        return Variant(int64_t(u));
    }
    case Json::value_t::number_float: return Variant(j.get<double>());
    case Json::value_t::string: return Variant(j.get<std::string>());
    case Json::value_t::array: {
        Array a;
        a.reserve(j.size());
        for (const auto& e : j) a.push_back(variant_from_json(e));
        return Variant(std::move(a));
    }
    case Json::value_t::object: {
        Dictionary d;
        for (auto it = j.begin(); it != j.end(); ++it) d[Key(it.key())] = variant_from_json(it.value());
        return Variant(std::move(d));
    }
    default: return Variant();
    }
}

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
        for (const auto& [k, e] : v.dict()) o[k.to_string()] = variant_to_json(e);
        return o;
    }
    case Variant::Type::Resource: return v.resource()->path;
    }
    return nullptr;
}

JsonParseResult parse_json_text(std::string_view text) {
    JsonParseResult r;
    try {
        r.value = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        size_t upto = std::min(text.size(), size_t(e.byte > 0 ? e.byte - 1 : 0));
        r.error_line = 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(upto), '\n'));
        std::string what = e.what();
        auto pos = what.find("syntax error");
        r.error_message = pos == std::string::npos ? what : what.substr(pos);
    }
    return r;
}

std::optional<Variant> parse_json_variant(std::string_view text) {
    JsonParseResult r = parse_json_text(text);
    if (!r.value) {
        log_error("JSON parse error at line " + std::to_string(r.error_line) + ": " + r.error_message);
        return std::nullopt;
    }
    return variant_from_json(*r.value);
}

}  // namespace rudoz
