/*
 * Turns names such as "position:x" into a registered property plus a component index, then reads,
 * writes and blends values through that pair. The overloads taking a name resolve it and hand over
 * to the ones taking a PropertyPath, so a caller that touches the same property repeatedly can
 * resolve once and keep the path. Those path overloads dereference `info` unchecked, so the path
 * must come from a successful resolve for a node of a fitting type. Blending expects both ends in
 * the canonical form that normalization produces.
 */
#include "engine/node_property.hpp"

#include "engine/node.hpp"

namespace rudoz {

namespace {
int component_index(PropType type, std::string_view sub) {
    if (type == PropType::Vector2) {
        if (sub == "x") return 0;
        if (sub == "y") return 1;
    } else if (type == PropType::Color) {
        static constexpr std::string_view names[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i)
            if (sub == names[i]) return i;
    }
    // Types without components land here too, so a suffix on a Bool or Float property is rejected
    // like a misspelt one.
    return -1;
}
}  // namespace

bool resolve_property(const Node& node, std::string_view name, PropertyPath& out, std::string& error) {
    const size_t colon = name.find(':');
    // Without a colon, `colon` is npos and substr yields the whole name. Only the first colon
    // splits: "position:x:y" looks up "position" and then fails on component "x:y".
    const std::string_view base = name.substr(0, colon);
    const PropertyInfo* p = node.type_info().property(base);
    if (!p) {
        error = "unknown property '" + std::string(base) + "' on " + node.type_name();
        return false;
    }
    // Filled in before the component is checked, so `out` is meaningful only when the function
    // returns true.
    out.info = p;
    out.component = -1;
    if (colon != std::string_view::npos) {
        out.component = component_index(p->type, name.substr(colon + 1));
        if (out.component < 0) {
            error = "property '" + std::string(base) + "' has no component '" + std::string(name.substr(colon + 1)) + "'";
            return false;
        }
    }
    return true;
}

bool get_property(const Node& node, const PropertyPath& path, Variant& out) {
    Variant whole = path.info->get(node);
    if (path.component < 0) {
        out = std::move(whole);
        return true;
    }
    out = whole.at(size_t(path.component)).as_float();
    return true;
}

bool get_property(const Node& node, std::string_view name, Variant& out, std::string& error) {
    PropertyPath p;
    if (!resolve_property(node, name, p, error)) return false;
    return get_property(node, p, out);
}

std::string property_value_error(const PropertyPath& path, const Variant& value) {
    if (path.component >= 0)
        return "property '" + path.info->name + "' component expects a number, got " + value.type_name();
    return "property '" + path.info->name + "' expects a " + prop_type_name(path.info->type) + ", got " +
           value.to_string();
}

bool set_property(Node& node, const PropertyPath& path, const Variant& value, std::string& error) {
    if (path.component >= 0) {
        if (!value.is_number()) {
            error = property_value_error(path, value);
            return false;
        }
        // A component has no setter of its own: the whole value is read, one element replaced and
        // the result written back. Setting "position:x" to 5 on (1, 2) passes (5, 2) to the
        // property's setter.
        Variant whole = path.info->get(node);
        whole.edit_arr()[size_t(path.component)] = value.as_float();
        return path.info->set(node, whole);
    }
    if (!path.info->set(node, value)) {
        error = property_value_error(path, value);
        return false;
    }
    return true;
}

bool set_property(Node& node, std::string_view name, const Variant& value, std::string& error) {
    PropertyPath p;
    if (!resolve_property(node, name, p, error)) return false;
    return set_property(node, p, value, error);
}

Variant normalize_value(PropType type, const Variant& v) {
    switch (type) {
        case PropType::Bool: return v.is_bool() ? v : Variant();
        case PropType::Int:
        // Int accepts fractions unchanged: 2.5 stays 2.5 here.
        case PropType::Float: return v.is_number() ? v : Variant();
        case PropType::String: return v.is_string() ? v : Variant();
        case PropType::Vector2: {
            Vector2 out;
            return from_variant(v, out) ? to_variant(out) : Variant();
        }
        case PropType::Color: {
            Color out;
            return from_variant(v, out) ? to_variant(out) : Variant();
        }
        // Null is a legal value for this type, so a null result does not signal a mismatch here as
        // it does for the others.
        case PropType::Variant: return v;
    }
    return v;
}

bool is_continuous(PropType type) {
    return type == PropType::Int || type == PropType::Float || type == PropType::Vector2 || type == PropType::Color;
}

Variant interpolate_value(PropType type, const Variant& a, const Variant& b, double t) {
    if (!is_continuous(type)) return t >= 1.0 ? b : a;
    if (type == PropType::Int) {
        // Toward zero, with a hair of tolerance so a key reached by summed frame
        // times counts as reached.
        const double x = a.as_float() + (b.as_float() - a.as_float()) * t;
        // The cast truncates, so the nudge points away from zero: 2.9999999 becomes 3, -2.9999999
        // becomes -3, and 2.7 still gives 2.
        return Variant(int64_t(x + (x >= 0 ? 1e-6 : -1e-6)));
    }
    // `t` is not clamped, so a value beyond 1 overshoots: 0 to 10 at 1.1 gives 11.
    if (type == PropType::Float) return a.as_float() + (b.as_float() - a.as_float()) * t;
    Array out;
    // The shorter length keeps both reads in range; surplus elements of the longer array are
    // dropped.
    const size_t n = std::min(a.size(), b.size());
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const double x = a.at(i).as_float(), y = b.at(i).as_float();
        out.emplace_back(x + (y - x) * t);
    }
    return Variant(std::move(out));
}

}  // namespace rudoz
