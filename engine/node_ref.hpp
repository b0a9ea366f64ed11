#pragma once
// Weak handles to nodes. A node owns a small life token that outlives it while
// handles point at it; when the node is destroyed the token forgets the node, so
// `NodeRef<T>::get()` answers nullptr and `is_instance_valid` false. Single-threaded.
#include <cstdint>
#include <utility>

namespace rudoz {

class Node;

namespace detail {
struct Life {
    Node* node = nullptr;
    uint32_t refs = 0;
};
}  // namespace detail

// A counted reference to a life token (no atomics: nodes live on the main thread).
class LifeRef {
public:
    LifeRef() = default;
    explicit LifeRef(detail::Life* l) : l_(l) { if (l_) ++l_->refs; }
    LifeRef(const LifeRef& o) : l_(o.l_) { if (l_) ++l_->refs; }
    LifeRef(LifeRef&& o) noexcept : l_(std::exchange(o.l_, nullptr)) {}
    LifeRef& operator=(LifeRef o) noexcept { std::swap(l_, o.l_); return *this; }
    ~LifeRef() { release(); }
    Node* node() const { return l_ ? l_->node : nullptr; }
    bool alive() const { return node() != nullptr; }
    bool empty() const { return l_ == nullptr; }
    bool operator==(const LifeRef& o) const { return l_ == o.l_; }
    void forget() { if (l_) l_->node = nullptr; }  // only the node's destructor calls this
private:
    void release() { if (l_ && --l_->refs == 0) delete l_; l_ = nullptr; }
    detail::Life* l_ = nullptr;
};

LifeRef life_of(const Node* n);  // an empty ref for nullptr

// A weak handle to a node of type T (or a subtype). Survives the node's death.
template <class T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* n) : life_(life_of(n)) {}
    // nullptr once the node is gone.
    T* get() const { return static_cast<T*>(life_.node()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool valid() const { return get() != nullptr; }
    void reset() { life_ = LifeRef(); }
    const LifeRef& life() const { return life_; }
    bool operator==(const NodeRef& o) const { return life_ == o.life_; }
private:
    LifeRef life_;
};

// True while the node the handle was taken from still exists (even when it is
// already queued for deletion: test `is_queued_for_deletion()` for that).
template <class T>
bool is_instance_valid(const NodeRef<T>& r) { return r.valid(); }

}  // namespace rudoz
