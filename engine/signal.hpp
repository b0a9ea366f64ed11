#pragma once
// Type-safe signals. Handlers run at once, in connection order, on the emitting
// thread. A connection made with a receiver node ends when the receiver is freed
// (even in the middle of an emit); one-shot connections end before their first call.
// Handlers connected during an emit are first called by the next emit.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/node_ref.hpp"

namespace rudoz {

// Identifies one connection of one signal; default-constructed means "none".
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum ConnectFlags : unsigned { CONNECT_DEFAULT = 0, CONNECT_ONE_SHOT = 1 };

// The type-erased face of every signal, so scene files can find signals by name
// and bind handlers to them (see TypeInfo). Typed access goes through dynamic_cast.
class SignalBase {
public:
    virtual ~SignalBase() = default;
    virtual size_t arity() const = 0;
    virtual size_t connection_count() const = 0;
};

template <class... Args>
class Signal final : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;  // connections belong to one emitter
    Signal& operator=(const Signal&) = delete;

    // A connection that lives until it is disconnected.
    Connection connect(Handler fn, unsigned flags = CONNECT_DEFAULT) { return add(std::move(fn), nullptr, flags); }
    // A connection that also ends when `receiver` is freed.
    Connection connect(Node* receiver, Handler fn, unsigned flags = CONNECT_DEFAULT) {
        return add(std::move(fn), receiver, flags);
    }
    // A member function of a node: `sig.connect(this, &Machine::_on_anim_finished)`.
    template <class C, class R, class... P>
    Connection connect(C* receiver, R (C::*method)(P...), unsigned flags = CONNECT_DEFAULT) {
        return add([receiver, method](Args... a) { (receiver->*method)(a...); }, receiver, flags);
    }
    // `fn` is called with the signal's arguments followed by the bound `extra` ones.
    template <class F, class... Extra>
    Connection connect_bound(Node* receiver, F fn, Extra... extra) {
        return add([fn = std::move(fn), ... extra = std::move(extra)](Args... a) { fn(a..., extra...); }, receiver,
                   CONNECT_DEFAULT);
    }
    // One-shot: "when this signal fires, do this once".
    Connection once(Node* receiver, Handler fn) { return add(std::move(fn), receiver, CONNECT_ONE_SHOT); }

    bool disconnect(Connection c) {
        if (!state_) return false;
        for (auto& s : state_->slots)
            if (s->id == c.id && s->active) {
                s->active = false;
                compact();
                return true;
            }
        return false;
    }
    void disconnect_all() {
        if (!state_) return;
        for (auto& s : state_->slots) s->active = false;
        compact();
    }
    bool is_connected(Connection c) const {
        if (!state_) return false;
        for (auto& s : state_->slots)
            if (s->id == c.id) return s->active && (!s->bound || s->receiver.alive());
        return false;
    }
    size_t connection_count() const override {
        if (!state_) return 0;
        size_t n = 0;
        for (auto& s : state_->slots) n += s->active && (!s->bound || s->receiver.alive());
        return n;
    }
    size_t arity() const override { return sizeof...(Args); }

    // Calls every live handler. Safe when a handler frees a receiver, disconnects,
    // connects, emits again or destroys this signal's owner.
    void emit(Args... args) {
        if (!state_) return;  // never connected
        std::shared_ptr<State> keep = state_;
        ++keep->emitting;
        const size_t n = keep->slots.size();
        for (size_t i = 0; i < n; ++i) {
            Slot* s = keep->slots[i].get();
            if (!s->active) continue;
            if (s->bound && !s->receiver.alive()) {
                s->active = false;
                continue;
            }
            if (s->one_shot) s->active = false;
            s->fn(args...);
        }
        --keep->emitting;
        compact_state(*keep);
    }

private:
    struct Slot {
        uint64_t id;
        Handler fn;
        LifeRef receiver;
        bool bound;
        bool one_shot;
        bool active;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t next_id = 1;
        int emitting = 0;
    };

    Connection add(Handler fn, Node* receiver, unsigned flags) {
        if (!state_) state_ = std::make_shared<State>();
        auto s = std::make_unique<Slot>();
        s->id = state_->next_id++;
        s->fn = std::move(fn);
        s->receiver = life_of(receiver);
        s->bound = receiver != nullptr;
        s->one_shot = (flags & CONNECT_ONE_SHOT) != 0;
        s->active = true;
        Connection c{s->id};
        state_->slots.push_back(std::move(s));
        return c;
    }
    void compact() { compact_state(*state_); }
    static void compact_state(State& st) {
        if (st.emitting > 0) return;
        std::erase_if(st.slots, [](const std::unique_ptr<Slot>& s) { return !s->active; });
    }

    // Made at the first connection: most signals of most nodes are never connected.
    std::shared_ptr<State> state_;
};

}  // namespace rudoz
