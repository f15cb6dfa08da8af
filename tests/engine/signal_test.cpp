/*
 * Exercises a signal whose receivers change its list while it is being emitted: they disconnect
 * themselves or others, destroy objects, connect new receivers, clear the list or emit again. Most
 * tests log each call and compare the exact order. A Connection owns its link and cuts it when
 * destroyed, so the tests keep the handles in locals that outlive the emissions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/signal.h"

using eng::Connection;
using eng::Signal;

TEST(Signal, ReceiversDisconnectingDuringEmission) {
    // Each row: which receiver disconnects whom while the signal is being emitted.
    struct Case {
        const char* what;
        int disconnector;  // receiver index that disconnects
        int victim;        // receiver index it disconnects
        const char* first_emit;
        const char* second_emit;
    };
    // In the first row receiver 1 logs itself before it disconnects, and 2 still runs, giving 012
    // and then 02. Removing an entry during the pass must neither skip nor repeat a neighbour.
    const Case cases[] = {
        {"itself", 1, 1, "012", "02"},
        {"a later one, which is then skipped", 0, 2, "01", "01"},
        {"an earlier one, which already ran", 2, 0, "012", "12"},
    };
    for (const Case& c : cases) {
        Signal<> sig;
        std::string log;
        Connection conns[3];
        for (int i = 0; i < 3; ++i) {
            // i is captured by value because it changes with the loop, while conns and log are
            // shared by all three receivers.
            conns[i] = sig.connect([&, i] {
                log += char('0' + i);
                if (i == c.disconnector) conns[c.victim].disconnect();
            });
        }
        sig.emit();
        EXPECT_EQ(log, c.first_emit) << c.what;
        log.clear();
        sig.emit();
        EXPECT_EQ(log, c.second_emit) << c.what;
    }
}

TEST(Signal, ReceiverObjectDestroyedMidEmissionIsSkipped) {
    struct Receiver {
        Connection conn;
        int hits = 0;
    };
    Signal<int> sig;
    auto doomed = std::make_unique<Receiver>();
    int total = 0;
    Connection killer = sig.connect([&](int v) {
        total += v;
        doomed.reset();  // its connection goes with it
    });
    // The receiver reaches through doomed, which is null once the killer has run, so calling it in
    // that pass would dereference a null pointer.
    doomed->conn = sig.connect([&](int) { ++doomed->hits; });
    sig.emit(5);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(sig.receiver_count(), 1u);
}

TEST(Signal, ConnectingDuringEmissionWaitsForTheNextOne) {
    Signal<> sig;
    int late_calls = 0;
    Connection late;
    Connection first = sig.connect([&] {
        // The connected() check keeps the second emission from connecting again, which would
        // replace the receiver that is due to run in it.
        if (!late.connected()) late = sig.connect([&] { ++late_calls; });
    });
    sig.emit();
    EXPECT_EQ(late_calls, 0);
    sig.emit();
    EXPECT_EQ(late_calls, 1);
}

TEST(Signal, ScopedConnectionAndReleaseLifetimes) {
    Signal<> sig;
    int calls = 0;
    { Connection scoped = sig.connect([&] { ++calls; }); }
    sig.connect_forever([&] { ++calls; });
    Connection moved_from = sig.connect([&] { ++calls; });
    // The link moves with the handle and stays connected. Together with the permanent receiver
    // that makes two calls; the scoped one was gone at its closing brace.
    Connection moved_to = std::move(moved_from);
    EXPECT_FALSE(moved_from.connected());
    sig.emit();
    EXPECT_EQ(calls, 2);
}

TEST(Signal, NestedEmissionKeepsTheOuterPassIntact) {
    Signal<int> sig;
    std::string log;
    // Declared ahead of its connect call because the receiver refers to c1 to disconnect itself.
    Connection c1, c2;
    Connection c0 = sig.connect([&](int depth) {
        log += "a" + std::to_string(depth);
        if (depth == 0) sig.emit(1);
    });
    c1 = sig.connect([&](int depth) {
        log += "b" + std::to_string(depth);
        if (depth == 1) c1.disconnect();  // gone before the outer pass reaches it
    });
    c2 = sig.connect([&](int depth) { log += "c" + std::to_string(depth); });
    // The outer pass logs a0 and starts the inner one, which logs a1, b1 and c1 and removes the
    // middle receiver. Back in the outer pass that one is skipped, so only c0 follows.
    sig.emit(0);
    EXPECT_EQ(log, "a0a1b1c1c0");
    EXPECT_EQ(sig.receiver_count(), 2u);
}

TEST(Signal, DisconnectAllMidEmissionStopsTheRest) {
    Signal<> sig;
    std::string log;
    Connection fresh;
    Connection c0 = sig.connect([&] {
        log += "a";
        // The running receiver loses its own link here, yet finishes its call and connects the new
        // one, which waits for the next emission.
        sig.disconnect_all();
        if (!fresh.connected()) fresh = sig.connect([&] { log += "new"; });
    });
    Connection c1 = sig.connect([&] { log += "b"; });
    sig.emit();
    EXPECT_EQ(log, "a");
    sig.emit();
    // The log is not cleared in between: the a is from the first emission, and the second adds
    // only new.
    EXPECT_EQ(log, "anew");
}
