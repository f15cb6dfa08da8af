#pragma once
// The settings format encrypted as a whole with a pass phrase: a key is derived from the
// phrase and a random salt kept in the file, and the text is sealed with authenticated
// encryption, so a wrong phrase or any changed byte opens as Failed, never as garbage.
// Files are written owner-only. Pass phrases and contents are never logged.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/settings.h"

namespace eng {

enum class SecretOpen { Opened, Missing, Failed };

class EncryptedSettings {
public:
    /** Fills out on Opened; leaves it empty otherwise. */
    static SecretOpen load(const std::filesystem::path& path, std::string_view pass_phrase, Settings& out);
    /** Writes a fresh salt and nonce each time; the file is created mode 0600. */
    static bool save(const std::filesystem::path& path, const Settings& settings, std::string_view pass_phrase);

    /** The sealed bytes of plain (magic, salt, nonce, cipher text with tag); nullopt on failure. */
    static std::optional<std::string> seal(std::string_view plain, std::string_view pass_phrase);
    /** The plain text, or nullopt for a wrong phrase, a damaged or a foreign file. */
    static std::optional<std::string> open(std::string_view sealed, std::string_view pass_phrase);
};

}  // namespace eng
