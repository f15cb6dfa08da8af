/*
 * Checks when QuilNet tries again after a failed or lost connection, and what it reports
 * meanwhile. A failure emits closed, sets a status text and starts a wait that doubles up to a
 * cap; an open connection or a new connect_to puts it back to one second. Waits run on the time
 * given to tree.step, whereas the rig's waiting helpers step with zero time. Tests can therefore
 * let real network events arrive without using up the wait, then spend it in exact amounts.
 */
#include <gtest/gtest.h>

#include "game/net_rig.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_certs.h"

TEST(NetReconnect, RefusalsWaitOneTwoFourSecondsAndSayWhy) {
    NetRig rig;
    rig.net->connect_to(dead_url());
    EXPECT_EQ(rig.statuses.back(), "Đang kết nối máy chủ…");
    for (double wait : {1.0, 2.0, 4.0}) {
        // The count is taken before waiting, so an earlier close cannot stand in for the one this
        // round expects.
        size_t before = rig.closes.size();
        ASSERT_TRUE(rig.wait_closes(before + 1)) << wait;
        EXPECT_TRUE(rig.closes.back());
        EXPECT_FALSE(rig.net->connected);
        EXPECT_DOUBLE_EQ(rig.net->retry_in(), wait);
        EXPECT_EQ(rig.statuses.back(), "Mất kết nối máy chủ (mã -1), đang thử lại…");
        // Nothing happens until the wait is over; then the next attempt starts in that frame.
        rig.tree.step(wait - 0.25);
        EXPECT_EQ(rig.statuses.back(), "Mất kết nối máy chủ (mã -1), đang thử lại…");
        // The two steps add up to exactly the wait, and the attempt must begin in the frame that
        // reaches zero, not the one after.
        rig.tree.step(0.25);
        EXPECT_EQ(rig.net->retry_in(), 0.0);
        EXPECT_EQ(rig.statuses.back(), "Đang kết nối máy chủ…");
    }
    EXPECT_EQ(rig.opens, 0);
}

TEST(NetReconnect, BackOffStopsGrowingAtFifteenSeconds) {
    NetRig rig;
    rig.net->connect_to("not a url");  // refused before any socket work: no polling needed
    std::vector<double> waits;
    for (int i = 0; i < 6; ++i) {
        waits.push_back(rig.net->retry_in());
        // Stepping by the whole wait starts an attempt that fails within the same step, so the
        // next wait can be read at once. After 8 s, doubling would give 16, which is capped at 15.
        rig.tree.step(rig.net->retry_in());
    }
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 4, 8, 15, 15}));
    EXPECT_EQ(rig.statuses.front(), "Không kết nối được máy chủ (lỗi 1)");
    EXPECT_EQ(rig.closes, std::vector<bool>(7, true));  // the first attempt and six retries
}

TEST(NetReconnect, AnOpenResetsTheBackOffSoTheNextDropWaitsOneSecond) {
    test::WsTestServer server;
    NetRig rig;
    rig.net->connect_to(server.url());
    ASSERT_TRUE(rig.wait_open());
    EXPECT_TRUE(rig.net->connected);
    for (int drop = 1; drop <= 2; ++drop) {
        ASSERT_TRUE(server.wait_for_client());
        server.close(4000 + drop);
        ASSERT_TRUE(rig.wait_closes(size_t(drop)));
        EXPECT_EQ(rig.statuses.back(), "Mất kết nối máy chủ (mã " + std::to_string(4000 + drop) + "), đang thử lại…");
        // Had the open in between not reset the back-off, the second drop would wait 2 s.
        EXPECT_DOUBLE_EQ(rig.net->retry_in(), 1.0) << "drop " << drop;
        rig.tree.step(1.0);
        ASSERT_TRUE(rig.wait_open(drop + 1));
    }
}

TEST(NetReconnect, ConnectToDuringAWaitOpensAtOnceWithTheWaitReset) {
    test::WsTestServer server;
    NetRig rig;
    rig.net->connect_to(dead_url());
    ASSERT_TRUE(rig.wait_closes(1));
    rig.tree.step(1.0);
    ASSERT_TRUE(rig.wait_closes(2));
    ASSERT_DOUBLE_EQ(rig.net->retry_in(), 2.0);

    // Two failures have raised the wait to 2 s. A call to connect_to drops that wait without
    // emitting another close, hence still two closes at the end.
    rig.net->connect_to(server.url());
    EXPECT_EQ(rig.net->url, server.url());
    EXPECT_EQ(rig.net->retry_in(), 0.0);
    EXPECT_EQ(rig.net->backoff(), 1.0);
    ASSERT_TRUE(rig.wait_open());
    EXPECT_EQ(rig.closes.size(), 2u);
}

TEST(NetReconnect, SwitchingServersDropsTheOldSocketSilentlyAndKeepsConnectedUntilTheNewOneAnswers) {
    test::WsTestServer first, second;
    NetRig rig;
    rig.net->connect_to(first.url());
    ASSERT_TRUE(rig.wait_open());
    rig.net->connect_to(second.url());
    // connected stays true while the new socket is still opening, yet send refuses. Callers must
    // go by the result of send, not by this flag.
    EXPECT_TRUE(rig.net->connected);
    EXPECT_FALSE(rig.net->send({{"t", "ping"}}));  // the new socket is not open yet
    ASSERT_TRUE(rig.wait_open(2));
    EXPECT_TRUE(rig.closes.empty());
    EXPECT_TRUE(second.wait_for_client());
}

TEST(NetReconnect, EachFailureReasonIsLoggedOnceUntilAConnectionOpens) {
    test::TempDir dir;
    auto certs = test::make_test_certs(dir.path(), "localhost");
    ASSERT_TRUE(certs.ok);
    test::WsTestServer server(test::WsTestServer::Tls{certs.server_cert, certs.server_key});
    const std::string untrusted = "[net] connect to localhost:" + std::to_string(server.port()) +
                                  " failed: TLS handshake: certificate verify failed: unable to get local issuer certificate";
    test::LogCapture log;
    NetRig rig;
    // Each round waits for one failure and then steps through its wait, so the lambda returns with
    // a further attempt already started. An ASSERT in here leaves only the lambda, not the test.
    auto fail_times = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const size_t before = rig.closes.size();
            ASSERT_TRUE(rig.wait_closes(before + 1));
            rig.tree.step(rig.net->retry_in());
        }
    };
    rig.net->connect_to(server.url("localhost"));
    fail_times(3);
    // A different reason in between does not make the first one new again: the two untrusted
    // failures that follow add no line.
    rig.net->connect_to("not a url");
    rig.net->connect_to(server.url("localhost"));
    fail_times(2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{untrusted, "[net] connect failed: not a usable ws:// or wss:// address"}));

    // With the test CA the same server is accepted. That open connection clears the reasons
    // already told.
    rig.net->set_ca_file(certs.ca_cert.string());
    rig.net->connect_to(server.url("localhost"));
    ASSERT_TRUE(rig.wait_open());
    rig.net->set_ca_file("");
    rig.net->connect_to(server.url("localhost"));
    fail_times(2);
    // The two failures after the CA is taken away add one line, the third in all.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines.back(), untrusted) << "an open connection lets the same reason be told again";
}
