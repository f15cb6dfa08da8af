/*
 * Checks that credentials saved under a phrase open with that phrase alone, and that the saved
 * file is owner-only and lacks the clear user name. Each test saves into its own temporary
 * directory, then goes through load or open. load reports Opened, Failed or Missing, while open
 * takes the bytes directly, which lets the tampering loop work without the disk.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/io/encrypted_settings.h"
#include "engine/io/file_io.h"
#include "support/temp_dir.h"

using eng::EncryptedSettings;
using eng::SecretOpen;
using eng::Settings;

namespace {

constexpr const char* PHRASE = "device-1234|fixed-part-of-the-phrase";

Settings credentials() {
    Settings s;
    s.set("account", "username", "tieu_long");
    s.set("account", "password", "mật khẩu bí mật");
    return s;
}

// Gives 0 when stat fails, so a file that is not there cannot pass for one with mode 0600.
unsigned mode_of(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777u) : 0u;
}

}  // namespace

TEST(EncryptedSettings, RoundTripWithTheRightPhrase) {
    test::TempDir dir;
    const auto path = dir / "credentials.cfg";
    ASSERT_TRUE(EncryptedSettings::save(path, credentials(), PHRASE));
    auto raw = eng::read_file(path);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->find("tieu_long"), std::string::npos) << "the file must not hold clear text";

    Settings in;
    ASSERT_EQ(EncryptedSettings::load(path, PHRASE, in), SecretOpen::Opened);
    EXPECT_EQ(in.get_str("account", "username"), "tieu_long");
    EXPECT_EQ(in.get_str("account", "password"), "mật khẩu bí mật");
}

TEST(EncryptedSettings, WrongPhraseOrAnyChangedByteFails) {
    test::TempDir dir;
    const auto path = dir / "credentials.cfg";
    ASSERT_TRUE(EncryptedSettings::save(path, credentials(), PHRASE));
    Settings in;
    EXPECT_EQ(EncryptedSettings::load(path, "another device's phrase", in), SecretOpen::Failed);
    EXPECT_TRUE(in.sections().empty());

    const std::string good = *eng::read_file(path);
    // One flipped bit in the magic, the salt, the nonce, the cipher text and the tag.
    for (std::size_t at : {std::size_t{0}, std::size_t{10}, std::size_t{30}, good.size() / 2 + 10, good.size() - 1}) {
        // A new copy each time keeps the damage to one bit; XOR with 1 changes whatever byte is
        // there.
        std::string bad = good;
        bad[at] = static_cast<char>(bad[at] ^ 0x01);
        EXPECT_FALSE(EncryptedSettings::open(bad, PHRASE).has_value()) << "byte " << at;
    }
    EXPECT_FALSE(EncryptedSettings::open(good.substr(0, good.size() - 1), PHRASE).has_value());
    EXPECT_FALSE(EncryptedSettings::open("", PHRASE).has_value());
}

TEST(EncryptedSettings, MissingFileIsNotAFailure) {
    test::TempDir dir;
    Settings in;
    EXPECT_EQ(EncryptedSettings::load(dir / "none.cfg", PHRASE, in), SecretOpen::Missing);
}

TEST(EncryptedSettings, FileIsOwnerOnlyEvenOverAnOpenerFile) {
    test::TempDir dir;
    const auto path = dir / "credentials.cfg";
    ASSERT_TRUE(eng::write_file_atomic(path, "old", eng::FileMode::Normal));
    ::chmod(path.c_str(), 0666);
    // With the mask cleared, only save itself can narrow the permissions. The result waits in
    // saved until the old mask is back, because a failing ASSERT returns at once and would leave
    // the mask changed for later tests.
    const mode_t old_mask = ::umask(0);
    const bool saved = EncryptedSettings::save(path, credentials(), PHRASE);
    ::umask(old_mask);
    ASSERT_TRUE(saved);
    EXPECT_EQ(mode_of(path), 0600u);
}
