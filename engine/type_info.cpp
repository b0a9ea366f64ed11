/*
 * Walks the chain of base types to answer run-time questions about a node type. Name lookups start
 * at the type itself and move towards the root, so the nearest declaration wins, while the full
 * property list is built the other way, root first. The registry holds pointers to the types it is
 * given, and the detail functions turn Variants into plain C++ values for the property setters.
 */
#include "engine/type_info.hpp"

#include <cmath>

#include "engine/node.hpp"

namespace rudoz {

const char* prop_type_name(PropType t) {
    switch (t) {
        case PropType::Bool: return "bool";
        case PropType::Int: return "int";
        case PropType::Float: return "float";
        case PropType::String: return "string";
        case PropType::Vector2: return "vector2";
        case PropType::Color: return "color";
        case PropType::Variant: return "variant";
    }
    return "?";
}

// A type counts as its own descendant, since the walk starts at this.
bool TypeInfo::is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

bool TypeInfo::is_a(std::string_view type_name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t->name_ == type_name) return true;
    return false;
}

std::unique_ptr<Node> TypeInfo::create() const { return factory_ ? factory_() : nullptr; }

namespace {
template <class Vec>
auto* find_in(const TypeInfo* t, Vec TypeInfo::*list, std::string_view name) {
    for (; t; t = t->base())
        for (const auto& e : t->*list)
            if (e.name == name) return &e;
    // The typed null makes both returns deduce the same pointer type; the index sits inside
    // decltype and is never evaluated, so an empty list is fine.
    return static_cast<decltype(&(t->*list)[0])>(nullptr);
}
}  // namespace

const PropertyInfo* TypeInfo::property(std::string_view name) const {
    return find_in(this, &TypeInfo::properties, name);
}
const SignalInfo* TypeInfo::signal(std::string_view name) const { return find_in(this, &TypeInfo::signals, name); }
const MethodInfo* TypeInfo::method(std::string_view name) const { return find_in(this, &TypeInfo::methods, name); }
const HandlerInfo* TypeInfo::handler(std::string_view name) const {
    return find_in(this, &TypeInfo::handlers, name);
}

const std::vector<const PropertyInfo*>& TypeInfo::all_properties() const {
    // The flag, not emptiness, marks the cache as filled, so a chain without properties is walked
    // just once. A property declared after that would be missing here, and could leave the stored
    // pointers dangling.
    if (all_properties_known_) return all_properties_;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
    // The chain runs from derived to root, so going backwards puts base properties first. A name
    // declared in both base and derived appears twice.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& p : (*it)->properties) all_properties_.push_back(&p);
    all_properties_known_ = true;
    return all_properties_;
}

// Keeps the pointer, so the type must outlive the registry. A second type with the same name takes
// over the first one's slot.
void TypeRegistry::add(const TypeInfo& type) {
    for (const TypeInfo*& t : types_)
        if (t->name() == type.name()) {
            t = &type;
            return;
        }
    types_.push_back(&type);
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    for (const TypeInfo* t : types_)
        if (t->name() == name) return t;
    return nullptr;
}

namespace detail {

// In this and the overloads below, a value of the wrong shape returns false and leaves out
// untouched.
bool value_from_variant(const Variant& v, bool& out) {
    if (!v.is_bool()) return false;
    out = v.as_bool();
    return true;
}
bool value_from_variant(const Variant& v, int64_t& out) {
    if (!v.is_number()) return false;
    // Converting infinity or NaN to an integer is undefined in C++, so they are refused first. The
    // int overload goes through here and refuses them too; the floating-point ones let them pass.
    if (v.is_float() && !std::isfinite(v.as_float())) return false;
    out = v.as_int();
    return true;
}
bool value_from_variant(const Variant& v, int& out) {
    int64_t i = 0;
    if (!value_from_variant(v, i)) return false;
    out = int(i);
    return true;
}
bool value_from_variant(const Variant& v, double& out) {
    if (!v.is_number()) return false;
    out = v.as_float();
    return true;
}
bool value_from_variant(const Variant& v, float& out) {
    if (!v.is_number()) return false;
    out = float(v.as_float());
    return true;
}
bool value_from_variant(const Variant& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.str();
    return true;
}

}  // namespace detail
}  // namespace rudoz
