/*
 * Answers questions about the machine and controls the screen keyboard, mostly through SDL. The
 * device id is worked out on first use and then kept in memory: load_or_make_id() tries the
 * machine's id file, then an id saved in the data directory, and finally makes a random one and
 * writes it there.
 */
#include "engine/platform/system.h"

#include <SDL.h>

#include <random>
#include <string_view>

#include "engine/core/utf8_text.h"
#include "engine/io/file_io.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DEVICE_ID_FILE = "device_id";

/** Window units to whole pixels without undefined conversions (NaN and overflow). */
int to_px(float v) {
    // Written as a negated range test because each comparison with NaN is false, so NaN also gives
    // 0. Values in range are cut toward zero: 12.9 gives 12.
    if (!(v > -1.0e9f && v < 1.0e9f)) return 0;
    return static_cast<int>(v);
}

std::string random_hex_id() {
    std::random_device rd;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    // The mask keeps the index within the 16 digits; 32 digits of 4 bits make a 128-bit id.
    for (int i = 0; i < 32; ++i) id += HEX[rd() & 15u];
    return id;
}

}  // namespace

System::System(fs::path data_dir, fs::path machine_id_file)
    : _data_dir(std::move(data_dir)), _machine_id_file(std::move(machine_id_file)) {}

fs::path System::user_data_path() {
    char* raw = SDL_GetPrefPath("quil", "quil");
    if (!raw) {
        const char* home = SDL_getenv("HOME");
        return fs::path(home ? home : ".") / ".quil";
    }
    fs::path p(raw);
    // SDL allocated the string, so SDL must free it, after the path has copied it.
    SDL_free(raw);
    return p;
}

std::string System::os_name() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Mac OS X") return "macOS";
    return std::string(name);
}

std::string System::device_model() const {
    if (auto product = read_file("/sys/devices/virtual/dmi/id/product_name", 256)) {
        std::string model(utf8::trim(*product));
        if (!model.empty()) return model;
    }
    return "GenericDevice";
}

const std::string& System::device_unique_id() {
    // Empty means not loaded yet. A loaded id is never empty, so the files are consulted once per
    // object.
    if (_unique_id.empty()) _unique_id = load_or_make_id();
    return _unique_id;
}

std::string System::load_or_make_id() const {
    if (auto machine = read_file(_machine_id_file, 256)) {
        std::string id(utf8::trim(*machine));
        if (!id.empty()) return id;
    }
    const fs::path kept = _data_dir / DEVICE_ID_FILE;
    if (auto stored = read_file(kept, 256)) {
        std::string id(utf8::trim(*stored));
        if (!id.empty()) return id;
    }
    std::string id = random_hex_id();
    std::error_code ec;
    // The directory may not exist on a first run, and the file is written inside it.
    fs::create_directories(_data_dir, ec);
    write_file_atomic(kept, id, FileMode::OwnerOnly);
    return id;
}

bool System::has_touchscreen() const { return SDL_GetNumTouchDevices() > 0; }

void System::show_screen_keyboard(const Rect2& rect, KeyboardKind kind) {
    // SDL 2 offers one keyboard layout; the kind only matters where a later SDL can use it.
    (void)kind;
    if (!SDL_HasScreenKeyboardSupport()) return;
    SDL_Rect r{to_px(rect.x), to_px(rect.y), to_px(rect.w), to_px(rect.h)};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
    _keyboard_shown = true;
}

void System::hide_screen_keyboard() {
    // Text input is stopped only if show_screen_keyboard() started it, so a stray call leaves
    // other text input alone.
    if (!_keyboard_shown) return;
    SDL_StopTextInput();
    _keyboard_shown = false;
}

}  // namespace eng
