/*
 * Seals settings text under a key derived from a pass phrase, and opens it again. save() turns the
 * settings into text, seals it and writes the result; load() reads, opens and parses in the
 * reverse order. The header of magic, salt and nonce stays readable because open() needs the salt
 * and nonce before it can decrypt. Both directions must agree on the header layout and the key
 * derivation settings.
 */
#include "engine/io/encrypted_settings.h"

#include <sodium.h>

#include <array>

#include "engine/io/file_io.h"

namespace eng {

namespace {

constexpr std::string_view MAGIC = "QUILSEC1";
constexpr std::size_t SALT_BYTES = crypto_pwhash_SALTBYTES;
constexpr std::size_t NONCE_BYTES = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t TAG_BYTES = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// With libsodium's sizes this is 8 + 16 + 24 = 48 bytes; a 100-byte text therefore seals to 48 +
// 100 + 16 = 164.
constexpr std::size_t HEADER_BYTES = MAGIC.size() + SALT_BYTES + NONCE_BYTES;

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

const unsigned char* bytes_of(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* bytes_of(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

// The cost limits and algorithm are not stored in the file, so changing them makes existing files
// fail to open. Derivation is slow by design and can fail when its memory cannot be allocated.
bool derive_key(Key& key, std::string_view pass_phrase, const unsigned char* salt) {
    return crypto_pwhash(key.data(), key.size(), pass_phrase.data(), pass_phrase.size(), salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

/** Wipes a secret text before its memory is given back. */
void wipe(std::string& s) {
    // sodium_memzero is not optimised away, as a plain memset before a release might be.
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}

}  // namespace

std::optional<std::string> EncryptedSettings::seal(std::string_view plain, std::string_view pass_phrase) {
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) return std::nullopt;
    std::string out(HEADER_BYTES + plain.size() + TAG_BYTES, '\0');
    out.replace(0, MAGIC.size(), MAGIC);
    // salt and nonce point into out, which must not be resized while they are in use.
    unsigned char* salt = bytes_of(out) + MAGIC.size();
    unsigned char* nonce = salt + SALT_BYTES;
    randombytes_buf(salt, SALT_BYTES);
    randombytes_buf(nonce, NONCE_BYTES);
    Key key;
    if (!derive_key(key, pass_phrase, salt)) return std::nullopt;
    unsigned long long written = 0;
    // The header is authenticated too, so no byte of the file can change unnoticed.
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytes_of(out) + HEADER_BYTES, &written, bytes_of(plain),
                                               plain.size(), bytes_of(out), HEADER_BYTES, nullptr,
                                               nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return out;
}

std::optional<std::string> EncryptedSettings::open(std::string_view sealed, std::string_view pass_phrase) {
    if (sodium_init() < 0) return std::nullopt;
    // The length check also keeps the size subtraction below from wrapping around. An empty text
    // still has a header and a tag, 64 bytes in all.
    if (sealed.size() < HEADER_BYTES + TAG_BYTES || sealed.substr(0, MAGIC.size()) != MAGIC) {
        return std::nullopt;
    }
    const unsigned char* salt = bytes_of(sealed) + MAGIC.size();
    const unsigned char* nonce = salt + SALT_BYTES;
    Key key;
    if (!derive_key(key, pass_phrase, salt)) return std::nullopt;
    std::string plain(sealed.size() - HEADER_BYTES - TAG_BYTES, '\0');
    unsigned long long got = 0;
    const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
        bytes_of(plain), &got, nullptr, bytes_of(sealed) + HEADER_BYTES, sealed.size() - HEADER_BYTES,
        bytes_of(sealed), HEADER_BYTES, nonce, key.data());
    sodium_memzero(key.data(), key.size());
    // A failed tag check means the buffer holds nothing usable, so it is dropped.
    if (rc != 0) return std::nullopt;
    plain.resize(got);
    return plain;
}

SecretOpen EncryptedSettings::load(const std::filesystem::path& path, std::string_view pass_phrase,
                                   Settings& out) {
    out.clear();
    auto sealed = read_file(path);
    // An unreadable or oversized file that exists counts as Failed, which lets a caller tell it
    // from a first run.
    if (!sealed) return file_exists(path) ? SecretOpen::Failed : SecretOpen::Missing;
    auto plain = open(*sealed, pass_phrase);
    if (!plain) return SecretOpen::Failed;
    const bool parsed = out.parse(*plain);
    wipe(*plain);
    return parsed ? SecretOpen::Opened : SecretOpen::Failed;
}

bool EncryptedSettings::save(const std::filesystem::path& path, const Settings& settings,
                             std::string_view pass_phrase) {
    // Without storable text the function stops before any write, leaving an existing file as it
    // was.
    auto plain = settings.storable_text(path.filename().string());
    if (!plain) return false;
    auto sealed = seal(*plain, pass_phrase);
    wipe(*plain);
    return sealed && write_file_atomic(path, *sealed, FileMode::OwnerOnly);
}

}  // namespace eng
