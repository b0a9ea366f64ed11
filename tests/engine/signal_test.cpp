/*
 * Exercises Signal by connecting handlers that append to a log or bump a counter, emitting, and
 * comparing what ran with what was expected. Handlers are plain callables, member functions of a
 * Node, or callables with extra bound arguments. Much of the weight is on changes made while an
 * emit is under way: a handler may re-enter, connect, disconnect, free a receiver or destroy the
 * signal itself. The logs and counters are locals captured by reference, so they have to outlive
 * the emits that write to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/signal.hpp"

using namespace rudoz;

namespace {
struct Receiver : Node {
    std::vector<std::string>* log = nullptr;
    // log has to be set before the first emit. The name is read at call time, so a receiver named
    // "r" that gets 1 appends "r:1".
    void on_value(int v) { log->push_back(name() + ":" + std::to_string(v)); }
};
}  // namespace

TEST(Signal, HandlersRunAtOnceInConnectionOrderWithBoundArguments) {
    Signal<int> sig;
    std::vector<std::string> log;
    sig.connect([&](int v) { log.push_back("a" + std::to_string(v)); });
    // The emitted value comes first and the bound arguments follow it, so emit(1) calls the
    // handler with 1, "b" and 10 and logs "b11".
    sig.connect_bound(nullptr, [&](int v, std::string extra, int n) { log.push_back(extra + std::to_string(v + n)); },
                      std::string("b"), 10);
    sig.connect([&](int v) { log.push_back("c" + std::to_string(v)); });
    sig.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b11", "c1"}));
}

TEST(Signal, DisconnectAndOneShot) {
    Signal<> sig;
    int a = 0, once = 0;
    Connection ca = sig.connect([&] { ++a; });
    sig.once(nullptr, [&] { ++once; });
    sig.emit();
    sig.emit();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(sig.is_connected(ca));
    EXPECT_TRUE(sig.disconnect(ca));
    // A second disconnect of the same connection reports false, which lets a caller tell whether
    // it was the one that ended it.
    EXPECT_FALSE(sig.disconnect(ca));
    sig.emit();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(sig.connection_count(), 0u);
}

TEST(Signal, OneShotDoesNotRunTwiceWhenTheSignalReentersFromItsHandler) {
    Signal<> sig;
    int calls = 0;
    sig.once(nullptr, [&] {
        // The one-shot connection has to be gone before its handler runs; if it were dropped
        // afterwards, the emit below would call this handler again without end.
        ++calls;
        sig.emit();
    });
    sig.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectionEndsWithItsReceiver) {
    Signal<int> sig;
    std::vector<std::string> log;
    auto r = std::make_unique<Receiver>();
    r->set_name("r");
    r->log = &log;
    sig.connect(r.get(), &Receiver::on_value);
    sig.emit(1);
    r.reset();
    sig.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r:1"}));
    EXPECT_EQ(sig.connection_count(), 0u);
}

TEST(Signal, ReceiverFreedMidEmitIsSkipped) {
    Signal<int> sig;
    std::vector<std::string> log;
    Node parent;
    auto* first = parent.make_child<Receiver>("first");
    auto* second = parent.make_child<Receiver>("second");
    first->log = second->log = &log;
    // The first handler destroys the second receiver before its turn comes.
    sig.connect(first, [&](int v) {
        first->on_value(v);
        parent.remove_child(second);
    });
    sig.connect(second, &Receiver::on_value);
    sig.emit(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first:7"}));
    sig.emit(8);
    EXPECT_EQ(log, (std::vector<std::string>{"first:7", "first:8"}));
}

TEST(Signal, HandlersMayConnectDisconnectAndDestroyTheEmitter) {
    auto sig = std::make_unique<Signal<>>();
    int late = 0, third = 0;
    // Declared ahead of the first handler because that handler captures it by reference; it gets
    // its value once the third handler is connected.
    Connection c3;
    sig->connect([&] {
        sig->connect([&] { ++late; });  // first called by the next emit
        sig->disconnect(c3);
    });
    c3 = sig->connect([&] { ++third; });
    sig->emit();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(third, 0);
    sig->emit();
    EXPECT_EQ(late, 1);

    // sig becomes null as soon as the handler resets it, so the emit goes through a raw pointer.
    // The handler after the reset still runs, which means the emit cannot depend on the signal
    // object living to its end.
    Signal<>* raw = sig.get();
    int after = 0;
    raw->connect([&] { sig.reset(); });
    raw->connect([&] { ++after; });
    raw->emit();  // must not touch freed memory (ASan checks)
    EXPECT_EQ(after, 1);
}

TEST(Signal, ASignalNeverConnectedAndItsFirstConnections) {
    Signal<int> sig;
    sig.emit(1);
    EXPECT_EQ(sig.connection_count(), 0u);
    EXPECT_FALSE(sig.is_connected(Connection{1}));
    EXPECT_FALSE(sig.disconnect(Connection{1}));
    sig.disconnect_all();
    std::vector<int> seen;
    // The first connection is made from inside an emit of another signal, and
    // connects a third one from its own first call.
    Signal<> outer;
    Signal<int> third;
    outer.connect([&] {
        const Connection c = sig.connect([&](int v) {
            seen.push_back(v);
            // Each emit of sig adds another one-shot to third. After the values 2 and 3 two of
            // them wait, so third.emit(4) appends -4 twice and third.emit(5) finds none left.
            third.once(nullptr, [&](int w) { seen.push_back(-w); });
        });
        EXPECT_TRUE(sig.is_connected(c));
    });
    outer.emit();
    sig.emit(2);
    sig.emit(3);
    third.emit(4);
    third.emit(5);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, -4, -4}));
    EXPECT_EQ(sig.connection_count(), 1u);
    EXPECT_EQ(third.connection_count(), 0u);
    sig.disconnect_all();
    sig.emit(6);
    EXPECT_EQ(seen.size(), 4u);
}
