// Signing in to a server whose certificate is not trusted, as a player would: the developer log
// names the refusal once, however often the client retries, and prints nothing secret.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "game/core/quil_main.h"
#include "game/net/quil_net.h"
#include "game/startup_env.h"
#include "support/step_until.h"
#include "support/temp_dir.h"
#include "support/test_certs.h"
#include "support/ws_test_server.h"

namespace {

// A final newline adds no empty last line, because getline yields nothing after it.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(LoginUntrusted, TheCertificateRefusalIsLoggedOnceAndNoSecretIsPrinted) {
    test::TempDir dir;
    // The certificate is issued for the same host name the client dials, so the name matches and
    // the unknown issuer is the one cause of the refusal.
    auto certs = test::make_test_certs(dir.path(), "localhost");
    ASSERT_TRUE(certs.ok);
    test::WsTestServer server(test::WsTestServer::Tls{certs.server_cert, certs.server_key});
    const std::string password = "mật-khẩu-bí-mật";

    StartupEnv env;
    eng::FontLibrary fonts;
    eng::SceneTree tree;
    eng::Gui gui{tree, fonts};
    // Capturing starts before the controller is created, so anything printed while it starts up
    // and handles the --autologin argument is searched as well.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto* main = tree.root().make_child<QuilMain>(
        env.make({"--server=" + server.url("localhost"), "--autologin=tieu_long:" + password}));
    // Three failed attempts: the back-off has doubled three times (1, 2, 4, then 8 s).
    const bool retried = test::step_until_real_time([&] { tree.step(0.25); },
                                                    [&] { return main->net_client->backoff() >= 8.0; });
    // Both captures are collected before the assertion on retried, since a failed ASSERT returns
    // at once and would leave the output redirected for later tests.
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(retried);

    std::vector<std::string> net_lines;
    for (const std::string& line : lines_of(out + err)) {
        if (line.starts_with("[net]")) net_lines.push_back(line);
    }
    // Three attempts have failed by now, so a refusal logged per attempt would give three lines
    // here.
    ASSERT_EQ(net_lines.size(), 1u) << out << err;
    EXPECT_EQ(net_lines[0], "[net] connect to localhost:" + std::to_string(server.port()) +
                                " failed: TLS handshake: certificate verify failed: unable to get local issuer certificate");
    // The quoted "t" is the type key of the JSON messages. Searching for it, besides the password
    // itself, catches a raw frame being printed even if its values were masked.
    for (const std::string& secret : {password, std::string("\"p\""), std::string("\"t\""), std::string("login")}) {
        EXPECT_EQ(out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(err.find(secret), std::string::npos) << secret;
    }
    EXPECT_EQ(main->_login_status->text(), "Không kết nối được máy chủ. Kiểm tra địa chỉ rồi thử lại.");
}
