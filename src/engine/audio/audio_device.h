#pragma once
// Sounds and players. Sounds load from the packaged resources on first use and are cached
// per path, misses included, so a missing file costs one look. No device or no file means
// silence, never an error. The device must outlive its players.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/sound_player.h"
#include "engine/audio/wav_data.h"
#include "engine/io/resources.h"

namespace eng {

class Clock;

class AudioDevice {
public:
    explicit AudioDevice(Resources resources) : _resources(std::move(resources)) {}
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /**
     * The system's output through OpenAL; where there is none, a silent device whose
     * players still keep time on clock (which must outlive the device).
     */
    static std::unique_ptr<AudioDevice> open(Resources resources, const Clock& clock,
                                             const char* device_name = nullptr);

    /** The WAV at a resource path ("assets/audio/thunder.wav"), or null when missing. */
    SoundRef sound(std::string_view resource_path);
    virtual std::unique_ptr<SoundPlayer> make_player() = 0;
    /** False for the silent device. */
    virtual bool has_output() const = 0;

protected:
    /** Turns decoded samples into this device's sound. */
    virtual SoundRef make_sound(const WavData& wav) = 0;
    /** Lets go of cached sounds, for a device that must free them before it closes. */
    void clear_cache() { _cache.clear(); }

private:
    /** Lets the cache be searched with a string_view, so a lookup allocates nothing. */
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Resources _resources;
    std::unordered_map<std::string, SoundRef, PathHash, std::equal_to<>> _cache; /**< path -> sound, null for a miss */
};

}  // namespace eng
