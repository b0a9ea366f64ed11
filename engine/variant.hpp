#pragma once
// The one dynamic value type of the game: what the game record, the save record,
// item records and the text tables are made of. Value semantics: copying a
// Variant copies its whole tree, so `duplicate()` is only a readable name for it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace rudoz {

class Variant;
class Dictionary;
using Array = std::vector<Variant>;

// A reference to a loaded resource (a texture, a scene) by its stable path.
struct ResourceRef {
    std::string path;
    bool operator==(const ResourceRef&) const = default;
};

// Heap box with value semantics, so Variant can hold its own container types.
template <class T>
class Box {
public:
    Box() : p_(std::make_unique<T>()) {}
    Box(T v) : p_(std::make_unique<T>(std::move(v))) {}
    Box(const Box& o) : p_(std::make_unique<T>(*o.p_)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& o) { if (this != &o) p_ = std::make_unique<T>(*o.p_); return *this; }
    Box& operator=(Box&&) noexcept = default;
    T& get() { return *p_; }
    const T& get() const { return *p_; }
private:
    std::unique_ptr<T> p_;
};

// Dictionary keys are whole numbers or strings, and the two never compare equal
// (1 and "1" are different keys), as the game's tables rely on.
class Key {
public:
    Key(int64_t i) : v_(i) {}
    Key(int i) : v_(int64_t(i)) {}
    Key(std::string s) : v_(std::move(s)) {}
    Key(const char* s) : v_(std::string(s)) {}
    Key(std::string_view s) : v_(std::string(s)) {}
    bool is_int() const { return v_.index() == 0; }
    bool is_string() const { return v_.index() == 1; }
    int64_t as_int() const { return is_int() ? std::get<0>(v_) : 0; }
    const std::string& as_string() const;
    std::string to_string() const;  // "12" or "name"
    bool operator==(const Key&) const = default;
    size_t hash() const;
private:
    std::variant<int64_t, std::string> v_;
};

struct KeyHasher {
    size_t operator()(const Key& k) const { return k.hash(); }
};

class Variant {
public:
    enum class Type { Null, Bool, Int, Float, String, Array, Dictionary, Resource };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool b) : v_(b) {}
    Variant(int i) : v_(int64_t(i)) {}
    Variant(int64_t i) : v_(i) {}
    Variant(uint32_t i) : v_(int64_t(i)) {}
    Variant(double d) : v_(d) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(std::string_view s) : v_(std::string(s)) {}
    Variant(Array a);
    Variant(Dictionary d);
    Variant(ResourceRef r) : v_(std::move(r)) {}
    static Variant array(std::initializer_list<Variant> items);

    // Copying and destroying walk the tree with a stack of their own, so a
    // value nested however deep cannot exhaust the call stack. A moved-from
    // Variant is null.
    Variant(const Variant& o);
    Variant(Variant&& o) noexcept : v_(std::move(o.v_)) { o.v_ = std::monostate{}; }
    Variant& operator=(const Variant& o);
    Variant& operator=(Variant&& o) noexcept;
    ~Variant();

    Type type() const { return Type(v_.index()); }
    bool is_null() const { return type() == Type::Null; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_float() const { return type() == Type::Float; }
    bool is_number() const { return is_int() || is_float(); }
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_dict() const { return type() == Type::Dictionary; }
    bool is_resource() const { return type() == Type::Resource; }

    // Lenient readers: a value of another type reads as the given fallback.
    bool as_bool(bool fallback = false) const;
    int64_t as_int(int64_t fallback = 0) const;     // floats truncate toward zero
    double as_float(double fallback = 0.0) const;   // ints widen
    std::string as_string(std::string_view fallback = {}) const;
    const std::string& str() const;                 // the string, or "" for non-strings

    // Reading never writes. A record read by the game must save as it was
    // loaded, so every reader answers from what is there: a non-container
    // reads as an empty one, an absent key or index as null.
    const Array& arr() const;
    const Dictionary& dict() const;
    const ResourceRef* resource() const { return std::get_if<ResourceRef>(&v_); }
    const Variant& operator[](const Key& k) const;  // null when absent or not a dictionary
    const Variant& get(const Key& k, const Variant& fallback) const;
    const Variant* find(const Key& k) const;        // nullptr when absent or not a dictionary
    bool has(const Key& k) const;
    const Variant& at(size_t i) const;              // null when out of range

    // Writing says so. These replace a value of another type (null included)
    // with an empty container of the asked type, and `edit` inserts an absent
    // key as null at the end, so use them only where the game means to write.
    Array& edit_arr();
    Dictionary& edit_dict();
    Variant& edit(const Key& k);
    void set(const Key& k, Variant v);
    // An entry to change in place only if it is there: nullptr when absent or
    // not a dictionary, and nothing is inserted or replaced.
    Variant* find(const Key& k);
    size_t size() const;                            // elements of an array or dictionary, 0 otherwise

    Variant duplicate() const { return *this; }

    bool operator==(const Variant& o) const;
    // The printed form players and logs see: strings bare at the top level,
    // quoted inside containers; `["a", "b"]`, `{ "k": 1, 2: "v" }`.
    std::string to_string() const;
    std::string type_name() const;

private:
    friend class Dictionary;
    void print(std::string& out, bool top) const;
    // This value alone, with an empty container in place of a container.
    static Variant shallow_copy(const Variant& o);
    void release_children() noexcept;
    std::variant<std::monostate, bool, int64_t, double, std::string, Box<Array>, Box<Dictionary>, ResourceRef> v_;
};

// Insertion-ordered dictionary: iteration, printing and saving keep the order in
// which keys were first inserted; ties in the game's tables go to the earlier key.
class Dictionary {
public:
    using Entry = std::pair<Key, Variant>;
    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> items);

    // A Dictionary in hand is a container being built or edited: its mutable
    // `[]` inserts null at the end when absent, as a map's does. Reaching one
    // inside a Variant for writing takes `Variant::edit_dict()`.
    Variant& operator[](const Key& k);
    const Variant& operator[](const Key& k) const;  // null when absent
    const Variant* find(const Key& k) const;
    Variant* find(const Key& k);
    bool has(const Key& k) const { return find(k) != nullptr; }
    const Variant& get(const Key& k, const Variant& fallback) const;
    void set(const Key& k, Variant v) { (*this)[k] = std::move(v); }
    bool erase(const Key& k);
    void clear() { entries_.clear(); index_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Key> keys() const;

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Equal when the same keys map to equal values (order does not matter,
    // as for the engine's dictionaries).
    bool operator==(const Dictionary& o) const;

private:
    std::ptrdiff_t index_of(const Key& k) const;
    void reindex();
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, KeyHasher> index_;  // kept only past a small size
};

}  // namespace rudoz
