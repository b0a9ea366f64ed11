#pragma once
// The property registry. Every node type declares once, in `static void
// bind_type(TypeBuilder<Self>&)`, its properties (name, type, getter, setter),
// its named signals, methods callable by name (animation method keys) and, for
// scene classes, the `_on_<node>_<signal>` handlers that scene files connect.
// Lookups fall through to the base type. Types are found by name in
// `node_types()`, which scene files use to make nodes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math.hpp"
#include "engine/signal.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Node;

// The per-frame hooks of a node (see Node::frame_hooks).
enum FrameHook : unsigned { FRAME_ENGINE = 1, FRAME_PROCESS = 2 };

// How a property's value looks as a Variant; decides parsing and interpolation.
enum class PropType { Bool, Int, Float, String, Vector2, Color, Variant };
const char* prop_type_name(PropType t);

struct PropertyInfo {
    std::string name;
    PropType type;
    std::function<Variant(const Node&)> get;
    std::function<bool(Node&, const Variant&)> set;  // false when the value has the wrong shape
    // What `set(to, get(from))` does, without the Variant in between (duplicate()).
    std::function<void(const Node& from, Node& to)> copy;
    // A value read once for many nodes (scene plans): the answer sets it on a
    // node as `set(node, value)` would, and answers the same; `value` must
    // outlive it.
    std::function<std::function<bool(Node&)>(const Variant& value)> prepare;
    // The same value as plain numbers, for the per-frame writers (tweens,
    // animation tracks) to go without a Variant: a number, x y, or r g b a.
    // Only number, vector and colour properties made from a getter and a
    // setter have them; empty otherwise.
    std::function<void(const Node&, double*)> get_numbers;
    std::function<void(Node&, const double*)> set_numbers;
};
struct SignalInfo {
    std::string name;
    size_t arity;
    std::function<SignalBase*(Node&)> get;
};
struct MethodInfo {
    std::string name;
    std::function<void(Node&, const Array&)> call;
};
// Connects the handler of `self` to `signal`; nullopt when the argument types differ.
struct HandlerInfo {
    std::string name;
    std::function<std::optional<Connection>(Node& self, SignalBase& signal)> bind;
};

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base, std::function<std::unique_ptr<Node>()> factory)
        : name_(std::move(name)), base_(base), factory_(std::move(factory)) {}
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool is_a(const TypeInfo& other) const;
    bool is_a(std::string_view type_name) const;
    bool instantiable() const { return bool(factory_); }
    std::unique_ptr<Node> create() const;  // nullptr for abstract types

    const PropertyInfo* property(std::string_view name) const;
    const SignalInfo* signal(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const HandlerInfo* handler(std::string_view name) const;
    // Base types' properties first, each type's in declaration order.
    const std::vector<const PropertyInfo*>& all_properties() const;

    // Used by TypeBuilder.
    std::vector<PropertyInfo> properties;
    std::vector<SignalInfo> signals;
    std::vector<MethodInfo> methods;
    std::vector<HandlerInfo> handlers;

private:
    std::string name_;
    const TypeInfo* base_;
    std::function<std::unique_ptr<Node>()> factory_;
    // Gathered at the first call: a type's properties are all declared by then.
    mutable std::vector<const PropertyInfo*> all_properties_;
    mutable bool all_properties_known_ = false;
};

namespace detail {
// Plain C++ values <-> Variants, with the leniency scene files and tweens need:
// numbers convert between int and float (floats truncate toward zero).
inline Variant value_to_variant(bool v) { return Variant(v); }
inline Variant value_to_variant(int v) { return Variant(v); }
inline Variant value_to_variant(int64_t v) { return Variant(v); }
inline Variant value_to_variant(double v) { return Variant(v); }
inline Variant value_to_variant(float v) { return Variant(double(v)); }
inline Variant value_to_variant(const std::string& v) { return Variant(v); }
inline Variant value_to_variant(Vector2 v) { return to_variant(v); }
inline Variant value_to_variant(const Color& v) { return to_variant(v); }
inline Variant value_to_variant(const Variant& v) { return v; }

bool value_from_variant(const Variant& v, bool& out);
bool value_from_variant(const Variant& v, int& out);
bool value_from_variant(const Variant& v, int64_t& out);
bool value_from_variant(const Variant& v, double& out);
bool value_from_variant(const Variant& v, float& out);
bool value_from_variant(const Variant& v, std::string& out);
inline bool value_from_variant(const Variant& v, Vector2& out) { return from_variant(v, out); }
inline bool value_from_variant(const Variant& v, Color& out) { return from_variant(v, out); }
inline bool value_from_variant(const Variant& v, Variant& out) { out = v; return true; }

// A value of a number, vector or colour property as plain numbers, and back.
inline void value_to_numbers(double v, double* out) { out[0] = v; }
inline void value_to_numbers(Vector2 v, double* out) { out[0] = v.x, out[1] = v.y; }
inline void value_to_numbers(const Color& v, double* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
inline void value_from_numbers(const double* in, double& out) { out = in[0]; }
inline void value_from_numbers(const double* in, Vector2& out) { out = {in[0], in[1]}; }
inline void value_from_numbers(const double* in, Color& out) { out = {in[0], in[1], in[2], in[3]}; }
template <class V>
constexpr bool has_numbers() { return std::is_same_v<V, double> || std::is_same_v<V, Vector2> || std::is_same_v<V, Color>; }

template <class V> constexpr PropType prop_type_of() {
    if constexpr (std::is_same_v<V, bool>) return PropType::Bool;
    else if constexpr (std::is_integral_v<V>) return PropType::Int;
    else if constexpr (std::is_floating_point_v<V>) return PropType::Float;
    else if constexpr (std::is_same_v<V, std::string>) return PropType::String;
    else if constexpr (std::is_same_v<V, Vector2>) return PropType::Vector2;
    else if constexpr (std::is_same_v<V, Color>) return PropType::Color;
    else return PropType::Variant;
}
}  // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A property from a getter and a setter: `t.property("position", &CanvasItem::position, &CanvasItem::set_position)`.
    template <class R, class P>
    TypeBuilder& property(std::string name, R (T::*getter)() const, void (T::*setter)(P)) {
        using V = std::remove_cvref_t<R>;
        using Value = std::remove_cvref_t<P>;
        PropertyInfo info{
            std::move(name), detail::prop_type_of<V>(),
            [getter](const Node& n) { return detail::value_to_variant((static_cast<const T&>(n).*getter)()); },
            [setter](Node& n, const Variant& v) {
                Value value{};
                if (!detail::value_from_variant(v, value)) return false;
                (static_cast<T&>(n).*setter)(value);
                return true;
            },
            [getter, setter](const Node& from, Node& to) {
                if constexpr (std::is_same_v<V, Value>) {
                    (static_cast<T&>(to).*setter)((static_cast<const T&>(from).*getter)());
                } else {
                    Value value{};
                    if (detail::value_from_variant(detail::value_to_variant((static_cast<const T&>(from).*getter)()), value))
                        (static_cast<T&>(to).*setter)(value);
                }
            },
            [setter](const Variant& v) -> std::function<bool(Node&)> {
                Value value{};
                if (!detail::value_from_variant(v, value)) return [](Node&) { return false; };
                return [setter, value = std::move(value)](Node& n) {
                    (static_cast<T&>(n).*setter)(value);
                    return true;
                };
            },
            {}, {}};
        if constexpr (detail::has_numbers<V>() && std::is_same_v<Value, V>) {
            info.get_numbers = [getter](const Node& n, double* out) {
                detail::value_to_numbers((static_cast<const T&>(n).*getter)(), out);
            };
            info.set_numbers = [setter](Node& n, const double* in) {
                V value{};
                detail::value_from_numbers(in, value);
                (static_cast<T&>(n).*setter)(value);
            };
        }
        info_.properties.push_back(std::move(info));
        return *this;
    }
    // A property with hand-written accessors.
    TypeBuilder& property(std::string name, PropType type, std::function<Variant(const T&)> get,
                          std::function<bool(T&, const Variant&)> set) {
        info_.properties.push_back(PropertyInfo{
            std::move(name), type, [get](const Node& n) { return get(static_cast<const T&>(n)); },
            [set](Node& n, const Variant& v) { return set(static_cast<T&>(n), v); },
            [get, set](const Node& from, Node& to) { set(static_cast<T&>(to), get(static_cast<const T&>(from))); },
            [set](const Variant& v) -> std::function<bool(Node&)> {
                return [set, &v](Node& n) { return set(static_cast<T&>(n), v); };
            },
            {}, {}});
        return *this;
    }
    // The last property declared, copied and prepared by functions of its own
    // where the plain get and set would repeat costly work (each with the
    // meaning given in PropertyInfo).
    TypeBuilder& copy_and_prepare(std::function<void(const T& from, T& to)> copy,
                                  std::function<std::function<bool(T&)>(const Variant&)> prepare) {
        PropertyInfo& p = info_.properties.back();
        p.copy = [copy](const Node& from, Node& to) { copy(static_cast<const T&>(from), static_cast<T&>(to)); };
        p.prepare = [prepare](const Variant& v) -> std::function<bool(Node&)> {
            return [set = prepare(v)](Node& n) { return set(static_cast<T&>(n)); };
        };
        return *this;
    }
    // A named signal: `t.signal("pressed", &Button::pressed)`.
    template <class... A>
    TypeBuilder& signal(std::string name, Signal<A...> T::*member) {
        info_.signals.push_back(SignalInfo{std::move(name), sizeof...(A),
                                           [member](Node& n) -> SignalBase* { return &(static_cast<T&>(n).*member); }});
        return *this;
    }
    // A method callable by name with Variant arguments (animation method keys).
    TypeBuilder& method(std::string name, std::function<void(T&, const Array&)> fn) {
        info_.methods.push_back(
            MethodInfo{std::move(name), [fn](Node& n, const Array& args) { fn(static_cast<T&>(n), args); }});
        return *this;
    }
    // A method without arguments.
    TypeBuilder& method(std::string name, void (T::*m)()) {
        return method(std::move(name), [m](T& self, const Array&) { (self.*m)(); });
    }
    // A signal handler bound by name from scene files; its parameter types must be
    // the signal's (after removing const&).
    template <class R, class... P>
    TypeBuilder& handler(std::string name, R (T::*m)(P...)) {
        info_.handlers.push_back(HandlerInfo{
            std::move(name), [m](Node& self, SignalBase& sig) -> std::optional<Connection> {
                auto* typed = dynamic_cast<Signal<std::remove_cvref_t<P>...>*>(&sig);
                if (!typed) return std::nullopt;
                T* obj = static_cast<T*>(&self);
                return typed->connect(obj, [obj, m](std::remove_cvref_t<P>... a) { (obj->*m)(a...); });
            }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// Node types by name, for scene files. Engine types are there from the start;
// other layers add theirs with `node_types().add<T>()` before loading scenes.
class TypeRegistry {
public:
    TypeRegistry();
    template <class T>
    void add() { add(T::static_type()); }
    void add(const TypeInfo& type);
    const TypeInfo* find(std::string_view name) const;
private:
    std::vector<const TypeInfo*> types_;
};
TypeRegistry& node_types();

namespace detail {
template <class Self, class Base>
const TypeInfo& make_type(const char* name) {
    std::function<std::unique_ptr<Node>()> factory;
    if constexpr (std::is_default_constructible_v<Self> && !std::is_abstract_v<Self>)
        factory = [] { return std::unique_ptr<Node>(new Self()); };
    // Types live for the whole program, like the classes they describe.
    auto* info = new TypeInfo(name, Base::static_type_ptr(), std::move(factory));
    if constexpr (std::is_same_v<decltype(&Self::bind_type), void (*)(TypeBuilder<Self>&)>) {
        TypeBuilder<Self> b(*info);
        Self::bind_type(b);
    }
    return *info;
}

// Which of a node class's per-frame hooks (Node::engine_process, Node::process)
// it overrides, from the types of their member pointers: a class that does not
// override one names Node's.
template <class EngineProcess, class Process>
constexpr unsigned frame_hooks_of() {
    using Plain = void (Node::*)(double);
    return (std::is_same_v<EngineProcess, Plain> ? 0u : FRAME_ENGINE) | (std::is_same_v<Process, Plain> ? 0u : FRAME_PROCESS);
}
}  // namespace detail

}  // namespace rudoz

// Put at the top of every node class: `class Timer : public Node { RUDOZ_NODE(Timer, Node) ... };`
// Gives the type its TypeInfo, named after the class; declare
// `static void bind_type(TypeBuilder<Self>&)` to register properties and signals.
#define RUDOZ_NODE(Self, Base)                                                                   \
public:                                                                                          \
    using Super = Base;                                                                          \
    static const ::rudoz::TypeInfo& static_type() {                                              \
        static const ::rudoz::TypeInfo& info = ::rudoz::detail::make_type<Self, Base>(#Self);     \
        return info;                                                                             \
    }                                                                                            \
    static const ::rudoz::TypeInfo* static_type_ptr() { return &static_type(); }                 \
    const ::rudoz::TypeInfo& type_info() const override { return static_type(); }                \
    /* A subclass without a RUDOZ_NODE of its own may override either hook. */                   \
    unsigned frame_hooks() const override {                                                      \
        if (typeid(*this) != typeid(Self)) return ::rudoz::FRAME_ENGINE | ::rudoz::FRAME_PROCESS; \
        return ::rudoz::detail::frame_hooks_of<decltype(&Self::engine_process), decltype(&Self::process)>(); \
    }                                                                                            \
                                                                                                 \
private:
