#pragma once
// Facts about the device and the operating system, and the system's own on-screen keyboard.
#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace eng {

/** What the system keyboard should offer for the field being edited. */
enum class KeyboardKind { Text, Number, Password, Email, Url };

class System {
public:
    /**
     * data_dir keeps the random device id when the machine has none; machine_id_file is
     * the machine's own id file (a test points it elsewhere).
     */
    explicit System(std::filesystem::path data_dir,
                    std::filesystem::path machine_id_file = "/etc/machine-id");

    /** The platform's per-user folder for this game (created by the platform if missing). */
    static std::filesystem::path user_data_path();

    /** "Linux", "Windows", "macOS", "Android", "iOS", or the platform's own name. */
    std::string os_name() const;
    /** Hardware model where the system tells it, else a generic name. */
    std::string device_model() const;
    /** Stable per device: the machine id, else a random id kept in the data folder. */
    const std::string& device_unique_id();
    /** Needs the video subsystem up to see touch devices. */
    bool has_touchscreen() const;
    static constexpr bool is_mobile_build() {
#if defined(__ANDROID__) || defined(QUIL_MOBILE_BUILD)
        return true;
#else
        return false;
#endif
    }

    /** Shown only where the system has one; rect (window units) is the field to keep visible. */
    void show_screen_keyboard(const Rect2& rect, KeyboardKind kind);
    void hide_screen_keyboard();
    bool screen_keyboard_shown() const { return _keyboard_shown; }

private:
    std::string load_or_make_id() const;

    std::filesystem::path _data_dir;
    std::filesystem::path _machine_id_file;
    std::string _unique_id; /**< cached after the first lookup */
    bool _keyboard_shown = false;
};

}  // namespace eng
