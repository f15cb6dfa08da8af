#pragma once
// Certificates made at test time: a throw-away CA and a server certificate it signs.
#include <filesystem>
#include <string>

namespace test {

struct TestCerts {
    std::filesystem::path ca_cert;     /**< PEM: the CA a test may choose to trust */
    std::filesystem::path server_cert; /**< PEM: the server's chain (its own certificate) */
    std::filesystem::path server_key;  /**< PEM: the server's private key */
    bool ok = false;
};

/** Writes a CA and a certificate for dns_name (EC P-256, valid a day) into dir. */
TestCerts make_test_certs(const std::filesystem::path& dir, const std::string& dns_name);

}  // namespace test
