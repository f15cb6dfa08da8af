/*
 * Checks how QuilNet turns WebSocket text frames into message emissions, and what it does with
 * frames it cannot take. The loopback server sends raw text, the rig steps the scene tree by hand,
 * and QuilNet hands on what has arrived during such a step, in order of arrival. Because the rig
 * notes the frame count at each message, a test can tell one step's batch from several. The other
 * direction is covered too: send reports at once whether a message could go out.
 */
#include <gtest/gtest.h>

#include "game/net_rig.h"
#include "support/log_capture.h"

using eng::Json;

TEST(NetFrames, FramesArrivingTogetherAreEmittedInOrderInOneFrame) {
    test::WsTestServer server;
    NetRig rig;
    ASSERT_TRUE(rig.connect(server));
    server.send({R"({"t":"a","n":1})", R"({"t":"b","n":2.5,"list":[1,"x"]})"});
    ASSERT_TRUE(server.wait_sent(2));
    // wait_sent speaks only for the server's side. The pause gives both frames time to reach the
    // client, so that the single step below finds them together.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rig.tree.step(0.0);
    ASSERT_EQ(rig.messages.size(), 2u);
    EXPECT_EQ(rig.messages[0], (Json{{"t", "a"}, {"n", 1}}));
    EXPECT_EQ(eng::read_str(rig.messages[1], "t"), "b");
    EXPECT_EQ(rig.messages[1]["list"], Json::array({1, "x"}));
    EXPECT_EQ(rig.message_frames[0], rig.message_frames[1]);
}

TEST(NetFrames, AnOverflowingQueueIsHandedOnWholeBeforeTheReconnect) {
    test::WsTestServer server;
    NetRig rig;
    ASSERT_TRUE(rig.connect(server));
    test::LogCapture log;
    // More small frames than the queue holds, all in before the client's next look.
    const std::size_t burst = QuilNet::MAX_QUEUED_PACKETS + 50;
    // Fifty frames more than the queue holds arrive while the client is not being stepped. The
    // first MAX_QUEUED_PACKETS are still delivered, all in one step, and the other fifty are lost
    // with the connection.
    server.send(std::vector<std::string>(burst, R"({"t":"tick"})"));
    ASSERT_TRUE(server.wait_sent(burst));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    rig.tree.step(0.0);
    ASSERT_EQ(rig.closes.size(), 1u) << "the overflow closed the socket";
    ASSERT_EQ(rig.messages.size(), QuilNet::MAX_QUEUED_PACKETS) << "every queued frame was emitted first";
    EXPECT_EQ(rig.message_frames.front(), rig.message_frames.back());
}

TEST(NetFrames, FramesThatAreNotObjectsAreDroppedWithAWarning) {
    test::WsTestServer server;
    NetRig rig;
    ASSERT_TRUE(rig.connect(server));
    test::LogCapture log;
    server.send({"[1,2]", "5", "not json", R"({"t":"after"})"});
    ASSERT_TRUE(server.wait_sent(4));
    // The valid frame is sent last, so once it has been emitted the three before it have already
    // been judged and their warnings logged.
    ASSERT_TRUE(rig.step_until([&] { return !rig.messages.empty(); }));
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(eng::read_str(rig.messages[0], "t"), "after");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[net] non-JSON frame ignored: [1,2]",
                                                   "[net] non-JSON frame ignored: 5",
                                                   "[net] non-JSON frame ignored: not json"}));
    EXPECT_TRUE(rig.net->connected);
}

TEST(NetFrames, WarningShowsTheFirst120CodePointsWithControlsEscaped) {
    const std::string prefix = "[net] non-JSON frame ignored: ";
    std::string long_text;
    for (int i = 0; i < 500; ++i) long_text += "ệ";  // three bytes each
    // The cut counts code points, not bytes: of the 1500 bytes put in, 120 characters of three
    // bytes each remain, which is 360 bytes.
    std::string shown = QuilNet::non_json_warning(long_text).substr(prefix.size());
    std::string expected;
    for (int i = 0; i < 120; ++i) expected += "ệ";
    EXPECT_EQ(shown, expected);

    // Newline and tab get their short escapes and other control characters four upper-case hex
    // digits, while the printable "[31m" stays. In the check after this one, the two leftover
    // bytes e1 bb give two U+FFFD characters.
    EXPECT_EQ(QuilNet::non_json_warning("a\nb\tc\x1b[31m\x7f"), prefix + "a\\nb\\tc\\u001B[31m\\u007F");
    // A cut multi-byte sequence shows as one replacement character, never as a stray byte.
    EXPECT_EQ(QuilNet::non_json_warning("x\xe1\xbb"), prefix + "x\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(NetFrames, SendNeedsAnOpenSocket) {
    test::WsTestServer server;
    NetRig rig;
    const Json ping{{"t", "ping"}, {"n", 1}};
    EXPECT_FALSE(rig.net->send(ping));  // never connected
    rig.net->connect_to(server.url());
    EXPECT_FALSE(rig.net->send(ping));  // connecting: nothing is queued for later
    ASSERT_TRUE(rig.wait_open());
    EXPECT_TRUE(rig.net->send(ping));
    ASSERT_TRUE(server.wait_received(1));
    server.close(1000);
    ASSERT_TRUE(rig.wait_closes(1));
    EXPECT_FALSE(rig.net->send(ping));  // waiting to reconnect
    // The waiting helpers step with zero time, so the one-second retry wait passes only through
    // this explicit step.
    rig.tree.step(1.0);
    ASSERT_TRUE(rig.wait_open(2));
    // A single ping on the wire shows that the refused ones were not kept and sent after the
    // connection opened or came back.
    EXPECT_EQ(server.received(), (std::vector<std::string>{R"({"t":"ping","n":1})"}));
}

TEST(NetFrames, SocketTakesFramesUpToFourMebibytesAndSendsUpToOne) {
    test::WsTestServer server;
    NetRig rig;
    ASSERT_TRUE(rig.connect(server));
    auto frame_of = [](size_t bytes) {  // {"t":"big","pad":"xxx…"} of exactly that size
        const std::string head = R"({"t":"big","pad":")", tail = R"("})";
        return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
    };
    // The padding alone fills the outbound limit, so the JSON around it pushes the message over.
    // The refusal costs only that message, since the small one after it still goes out.
    EXPECT_FALSE(rig.net->send({{"t", "big"}, {"pad", std::string(QuilNet::OUTBOUND_BUFFER, 'x')}}));
    EXPECT_TRUE(rig.net->send({{"t", "ok"}}));

    server.send({frame_of(QuilNet::INBOUND_BUFFER - 1024)});
    ASSERT_TRUE(rig.step_until([&] { return !rig.messages.empty(); }));
    // The wrapping takes 20 bytes, 18 in head and 2 in tail, so the padding is the frame size less
    // 20.
    EXPECT_EQ(eng::read_str(rig.messages[0], "pad").size(), QuilNet::INBOUND_BUFFER - 1024 - 20);

    server.send({frame_of(QuilNet::INBOUND_BUFFER + 1024)});
    ASSERT_TRUE(rig.wait_closes(1));
    EXPECT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.statuses.back(), "Mất kết nối máy chủ (mã -1), đang thử lại…");
}
