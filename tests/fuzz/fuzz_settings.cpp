// Settings text on arbitrary bytes. Whatever loads must also save, and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/io/settings.h"
#include "engine/io/toml_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::set_log_sink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Settings s;
    if (!s.parse(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
    // A record that came from the text has a form: the writer must find one that reads back.
    auto text = s.storable_text("fuzz.cfg");
    if (!text) std::abort();
    eng::Settings back;
    if (!back.parse(*text) || !eng::stored_equal(back.sections(), s.sections())) std::abort();
    return 0;
}
