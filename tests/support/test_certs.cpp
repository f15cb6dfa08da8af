/*
 * Builds a two-link certificate chain with OpenSSL and saves it as PEM files. Two fresh keys are
 * made, the CA certificate is signed with its own key, and the server certificate is then signed
 * with that same CA key. The helpers report failure as false or an empty pointer, and
 * make_test_certs folds their results into the ok flag of what it returns.
 */
#include "support/test_certs.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace test {

namespace {

struct KeyFree { void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); } };
struct CertFree { void operator()(X509* c) const { X509_free(c); } };
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

Key new_key() { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")); }

// Values such as "hash" and "keyid:always" are computed from the certificates in ctx, so both must
// be set before the value is parsed. X509_add_ext stores a copy (-1 appends it), which is why ext
// is freed here either way.
bool add_ext(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Leaves the issuer unset and the certificate unsigned; the caller does both. The certificate
// takes its own reference to key, so the caller's Key still frees its own.
Cert new_cert(EVP_PKEY* key, const std::string& common_name, long serial) {
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starts an hour in the past, so a slightly slow clock still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(common_name.c_str()), -1, -1, 0);
    return cert;
}

// Writes cert when it is given, otherwise key; the key goes out unencrypted because no cipher is
// passed.
bool write_pem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = cert ? PEM_write_X509(f, cert) == 1
                         : PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(f);
    return ok;
}

}  // namespace

TestCerts make_test_certs(const std::filesystem::path& dir, const std::string& dns_name) {
    TestCerts out{dir / "ca.pem", dir / "server.pem", dir / "server.key", false};
    Key ca_key = new_key();
    Key server_key = new_key();
    if (!ca_key || !server_key) return out;

    Cert ca = new_cert(ca_key.get(), "Quil Test CA", 1);
    X509_set_issuer_name(ca.get(), X509_get_subject_name(ca.get()));
    // Signing comes last because the signature covers the extensions. The subject key identifier
    // must be on the CA before the leaf asks for its "keyid" below.
    bool ok = add_ext(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") &&
              add_ext(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
              add_ext(ca.get(), ca.get(), NID_subject_key_identifier, "hash") &&
              X509_sign(ca.get(), ca_key.get(), EVP_sha256()) > 0;

    Cert leaf = new_cert(server_key.get(), dns_name, 2);
    X509_set_issuer_name(leaf.get(), X509_get_subject_name(ca.get()));
    const std::string san = "DNS:" + dns_name;
    ok = ok && add_ext(leaf.get(), ca.get(), NID_basic_constraints, "CA:FALSE") &&
         add_ext(leaf.get(), ca.get(), NID_subject_alt_name, san.c_str()) &&
         add_ext(leaf.get(), ca.get(), NID_ext_key_usage, "serverAuth") &&
         add_ext(leaf.get(), ca.get(), NID_authority_key_identifier, "keyid:always") &&
         X509_sign(leaf.get(), ca_key.get(), EVP_sha256()) > 0;

    out.ok = ok && write_pem(out.ca_cert, ca.get(), nullptr) && write_pem(out.server_cert, leaf.get(), nullptr) &&
             write_pem(out.server_key, nullptr, server_key.get());
    return out;
}

}  // namespace test
