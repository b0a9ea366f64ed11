/*
 * Implements a value tree that copies and frees itself without recursion, and the ordered
 * dictionary that nests in it. Copying lays down empty containers first and fills them from a work
 * list; destruction flattens the descendants into a list before it frees them. Both assignments
 * build on those two steps. Readers answer a wrong type or an absent key with a fallback or a
 * shared empty object, while the edit calls replace or insert. Comparing and printing do recurse,
 * one call level per level of nesting. A dictionary keeps its entries in a vector and adds a hash
 * index once it outgrows a linear scan.
 */
#include "engine/variant.hpp"

#include <cmath>
#include <cstdio>

namespace rudoz {

namespace {
// Readers that return a reference hand these out when they have nothing to refer to. A caller that
// must tell an absent key from a stored null needs find() or has().
const std::string EMPTY_STRING;
const Array EMPTY_ARRAY;
const Dictionary EMPTY_DICT;
const Variant NULL_VARIANT;
// Up to 12 entries are scanned in order; the 13th brings in the index.
constexpr size_t INDEX_THRESHOLD = 12;

// Escapes only quotes and backslashes. A newline passes through raw, so this is the printed form
// and not the escaping of the value files.
void quote(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}
}  // namespace

const std::string& Key::as_string() const {
    return is_string() ? std::get<1>(v_) : EMPTY_STRING;
}

// The integer 12 and the string "12" give the same text, so it cannot replace the key where the
// two must stay apart.
std::string Key::to_string() const {
    return is_int() ? std::to_string(std::get<0>(v_)) : std::get<1>(v_);
}

// An integer and a string may share a hash; equality also compares the kind, so they still stay
// separate keys.
size_t Key::hash() const {
    if (is_int()) return std::hash<int64_t>{}(std::get<0>(v_)) * 31u + 1u;
    return std::hash<std::string>{}(std::get<1>(v_));
}

// Copying v_ of a container outright would copy its Box and contents, and so recurse through the
// copy constructor; hence the empty box for the caller to fill.
Variant Variant::shallow_copy(const Variant& o) {
    Variant v;
    if (o.is_array()) v.v_ = Box<Array>();
    else if (o.is_dict()) v.v_ = Box<Dictionary>();
    else v.v_ = o.v_;
    return v;
}

Variant::Variant(const Variant& o) : Variant(shallow_copy(o)) {
    if (!o.is_array() && !o.is_dict()) return;
    // Pairs of a source container and its copy still to fill.
    std::vector<std::pair<const Variant*, Variant*>> pending{{&o, this}};
    // For [[1], 2] the first round writes an empty array and 2 and queues the inner array; the
    // second round puts the 1 into it.
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        if (from->is_array()) {
            Array& out = std::get<Box<Array>>(to->v_).get();
            const Array& in = from->arr();
            out.reserve(in.size());
            for (const Variant& e : in) out.push_back(shallow_copy(e));
            for (size_t i = 0; i < in.size(); ++i)
                if (in[i].is_array() || in[i].is_dict()) pending.emplace_back(&in[i], &out[i]);
        } else {
            Dictionary& out = std::get<Box<Dictionary>>(to->v_).get();
            for (const auto& [k, e] : from->dict()) out[k] = shallow_copy(e);
            // A second pass, because the entries of `out` may move while it grows and a pointer
            // taken during the first pass would dangle.
            for (const auto& [k, e] : from->dict())
                if (e.is_array() || e.is_dict()) pending.emplace_back(&e, out.find(k));
        }
    }
}

// The copy is complete before the old tree is released, so a value may be assigned from inside its
// own tree, as in v = v.at(0).
Variant& Variant::operator=(const Variant& o) {
    if (this != &o) *this = Variant(o);
    return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
    if (this != &o) {
        // `o` may live inside this very tree. `old` keeps that tree alive until o.v_ has been
        // taken, and leaves v_ null so that the assignment below frees nothing.
        Variant old(std::move(*this));  // destroyed below without recursion
        v_ = std::move(o.v_);
        o.v_ = std::monostate{};
    }
    return *this;
}

Variant::~Variant() { release_children(); }

// Moves every descendant into a flat list before any is destroyed, so each
// destructor that runs meets only empty containers.
void Variant::release_children() noexcept {
    auto has_children = [](const Variant& v) {
        if (auto a = std::get_if<Box<Array>>(&v.v_)) return !a->get().empty();
        if (auto d = std::get_if<Box<Dictionary>>(&v.v_)) return !d->get().empty();
        return false;
    };
    // Ends the chain of destructors: a value whose children were already taken returns here
    // without building a list of its own.
    if (!has_children(*this)) return;
    std::vector<Variant> flat;
    auto take = [&](Variant& v) {
        if (auto a = std::get_if<Box<Array>>(&v.v_)) {
            // Leaves and empty containers stay behind for clear() to destroy; the children moved
            // out are null by then.
            for (Variant& e : a->get())
                if (has_children(e)) flat.push_back(std::move(e));
            a->get().clear();
        } else if (auto d = std::get_if<Box<Dictionary>>(&v.v_)) {
            for (auto& [k, e] : d->get())
                if (has_children(e)) flat.push_back(std::move(e));
            d->get().clear();
        }
    };
    take(*this);
    while (!flat.empty()) {
        Variant v = std::move(flat.back());
        flat.pop_back();
        take(v);
    }
}

Variant::Variant(Array a) : v_(Box<Array>(std::move(a))) {}
Variant::Variant(Dictionary d) : v_(Box<Dictionary>(std::move(d))) {}

Variant Variant::array(std::initializer_list<Variant> items) { return Variant(Array(items)); }

bool Variant::as_bool(bool fallback) const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    return fallback;
}

int64_t Variant::as_int(int64_t fallback) const {
    if (auto i = std::get_if<int64_t>(&v_)) return *i;
    if (auto d = std::get_if<double>(&v_)) {
        // Casting a double outside the int64 range is undefined. 9.2e18 lies just inside 2^63
        // (about 9.223e18), so NaN, infinities and anything from that bound outward give the
        // fallback, while -2.7 gives -2.
        if (!std::isfinite(*d) || *d >= 9.2e18 || *d <= -9.2e18) return fallback;
        return int64_t(*d);
    }
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return fallback;
}

// Integers beyond 2^53 may round: 9007199254740993 reads as 9007199254740992.
double Variant::as_float(double fallback) const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto i = std::get_if<int64_t>(&v_)) return double(*i);
    return fallback;
}

std::string Variant::as_string(std::string_view fallback) const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return std::string(fallback);
}

const std::string& Variant::str() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    return EMPTY_STRING;
}

const Array& Variant::arr() const {
    if (auto a = std::get_if<Box<Array>>(&v_)) return a->get();
    return EMPTY_ARRAY;
}

Array& Variant::edit_arr() {
    if (!is_array()) *this = Variant(Array{});
    return std::get<Box<Array>>(v_).get();
}

const Dictionary& Variant::dict() const {
    if (auto d = std::get_if<Box<Dictionary>>(&v_)) return d->get();
    return EMPTY_DICT;
}

Dictionary& Variant::edit_dict() {
    if (!is_dict()) *this = Variant(Dictionary{});
    return std::get<Box<Dictionary>>(v_).get();
}

Variant& Variant::edit(const Key& k) { return edit_dict()[k]; }

void Variant::set(const Key& k, Variant v) { edit_dict()[k] = std::move(v); }

const Variant& Variant::operator[](const Key& k) const {
    const Variant* v = find(k);
    return v ? *v : NULL_VARIANT;
}

const Variant& Variant::get(const Key& k, const Variant& fallback) const {
    const Variant* v = find(k);
    return v ? *v : fallback;
}

const Variant* Variant::find(const Key& k) const { return is_dict() ? dict().find(k) : nullptr; }

// The is_dict() test must come first, as edit_dict() would replace any other value with an empty
// dictionary.
Variant* Variant::find(const Key& k) { return is_dict() ? edit_dict().find(k) : nullptr; }

bool Variant::has(const Key& k) const { return is_dict() && dict().has(k); }

const Variant& Variant::at(size_t i) const {
    const Array& a = arr();
    return i < a.size() ? a[i] : NULL_VARIANT;
}

size_t Variant::size() const {
    if (is_array()) return arr().size();
    if (is_dict()) return dict().size();
    return 0;
}

// Types must match before values are compared, so 1 and 1.0 differ. NaN is unequal even to itself,
// so a tree that holds one does not equal its own copy.
bool Variant::operator==(const Variant& o) const {
    if (type() != o.type()) return false;
    switch (type()) {
    case Type::Null: return true;
    case Type::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
    case Type::Int: return std::get<int64_t>(v_) == std::get<int64_t>(o.v_);
    case Type::Float: return std::get<double>(v_) == std::get<double>(o.v_);
    case Type::String: return str() == o.str();
    case Type::Array: return arr() == o.arr();
    case Type::Dictionary: return dict() == o.dict();
    case Type::Resource: return *resource() == *o.resource();
    }
    return false;
}

std::string Variant::type_name() const {
    // The order follows the Type enum, which follows the alternatives of v_, since type() is a
    // cast of the index. A new type must take the same place in all three.
    static const char* names[] = {"null", "bool", "int", "float", "string", "array", "dictionary", "resource"};
    return names[int(type())];
}

std::string Variant::to_string() const {
    std::string out;
    print(out, true);
    return out;
}

void Variant::print(std::string& out, bool top) const {
    switch (type()) {
    case Type::Null: out += "<null>"; break;
    case Type::Bool: out += std::get<bool>(v_) ? "true" : "false"; break;
    case Type::Int: out += std::to_string(std::get<int64_t>(v_)); break;
    case Type::Float: {
        double d = std::get<double>(v_);
        char buf[64];
        // Whole numbers below 1e15 keep a ".0", so 2.0 does not look like the integer 2; 1e15
        // itself prints as 1e+15. Fourteen digits do not hold every bit: 0.1 + 0.2 prints as 0.3.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
            std::snprintf(buf, sizeof buf, "%.1f", d);
        } else {
            std::snprintf(buf, sizeof buf, "%.14g", d);
        }
        out += buf;
        break;
    }
    case Type::String:
        if (top) out += str(); else quote(out, str());
        break;
    case Type::Array: {
        out += '[';
        bool first = true;
        for (const Variant& v : arr()) {
            if (!first) out += ", ";
            first = false;
            v.print(out, false);
        }
        out += ']';
        break;
    }
    case Type::Dictionary: {
        const Dictionary& d = dict();
        if (d.empty()) { out += "{ }"; break; }
        out += "{ ";
        bool first = true;
        for (const auto& [k, v] : d) {
            if (!first) out += ", ";
            first = false;
            if (k.is_int()) out += k.to_string(); else quote(out, k.as_string());
            out += ": ";
            v.print(out, false);
        }
        out += " }";
        break;
    }
    case Type::Resource: out += "<Resource " + resource()->path + ">"; break;
    }
}

// A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
Dictionary::Dictionary(std::initializer_list<Entry> items) {
    for (const auto& [k, v] : items) (*this)[k] = v;
}

// Gives the position in entries_, or -1. The index is empty at 12 entries or fewer, so asking it
// there would miss keys that exist.
std::ptrdiff_t Dictionary::index_of(const Key& k) const {
    if (entries_.size() > INDEX_THRESHOLD) {
        auto it = index_.find(k);
        return it == index_.end() ? -1 : std::ptrdiff_t(it->second);
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == k) return std::ptrdiff_t(i);
    return -1;
}

// Rebuilds every position from entries_, or leaves the index empty when the dictionary is small
// enough to scan.
void Dictionary::reindex() {
    index_.clear();
    if (entries_.size() <= INDEX_THRESHOLD) return;
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

// The returned reference holds only until the next insertion or erase, since either may move the
// entries.
Variant& Dictionary::operator[](const Key& k) {
    std::ptrdiff_t i = index_of(k);
    if (i >= 0) return entries_[size_t(i)].second;
    entries_.emplace_back(k, Variant());
    // The 13th entry finds the index still empty, so all 13 must go in; later ones add only
    // themselves.
    if (entries_.size() == INDEX_THRESHOLD + 1) reindex();
    else if (entries_.size() > INDEX_THRESHOLD) index_.emplace(k, entries_.size() - 1);
    return entries_.back().second;
}

const Variant& Dictionary::operator[](const Key& k) const {
    const Variant* v = find(k);
    return v ? *v : NULL_VARIANT;
}

const Variant* Dictionary::find(const Key& k) const {
    std::ptrdiff_t i = index_of(k);
    return i >= 0 ? &entries_[size_t(i)].second : nullptr;
}

Variant* Dictionary::find(const Key& k) {
    std::ptrdiff_t i = index_of(k);
    return i >= 0 ? &entries_[size_t(i)].second : nullptr;
}

const Variant& Dictionary::get(const Key& k, const Variant& fallback) const {
    const Variant* v = find(k);
    return v ? *v : fallback;
}

bool Dictionary::erase(const Key& k) {
    std::ptrdiff_t i = index_of(k);
    if (i < 0) return false;
    entries_.erase(entries_.begin() + i);
    // Every entry after the erased one has moved down by one, so the stored positions are stale.
    // An erase therefore costs time in proportion to the size.
    reindex();
    return true;
}

std::vector<Key> Dictionary::keys() const {
    std::vector<Key> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back(e.first);
    return out;
}

// Keys are unique within a dictionary, so equal sizes plus every key here found there means the
// key sets are the same.
bool Dictionary::operator==(const Dictionary& o) const {
    if (size() != o.size()) return false;
    for (const auto& [k, v] : entries_) {
        const Variant* ov = o.find(k);
        if (!ov || !(*ov == v)) return false;
    }
    return true;
}

}  // namespace rudoz
