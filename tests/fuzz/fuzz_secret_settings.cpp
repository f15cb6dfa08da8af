// The encrypted settings format opened on arbitrary bytes: as a file whose header, salt, nonce
// or tag may be anything (a seed sealed with the target's phrase opens), and, so that any text
// inside is reached too, the bytes sealed first and opened again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/encrypted_settings.h"

#include <unistd.h>

namespace {
constexpr std::string_view PHRASE = "fuzz-machine|quil-credentials-v1-k7";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::set_log_sink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Deriving a key is slow on purpose; only one input in eight pays for two derivations.
    if (size > 0 && data[0] % 8 == 0) {
        auto sealed = eng::EncryptedSettings::seal(bytes.substr(1), PHRASE);
        if (!sealed) return 0;
        auto plain = eng::EncryptedSettings::open(*sealed, PHRASE);
        if (!plain || *plain != bytes.substr(1)) std::abort();
        eng::Settings s;
        s.parse(*plain);
        return 0;
    }
    static const std::string path = "/tmp/quil_fuzz_secret_" + std::to_string(::getpid()) + ".cfg";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    eng::Settings s;
    eng::EncryptedSettings::load(path, PHRASE, s);
    return 0;
}
