/*
 * Chooses the output device, caches sounds by path and holds the volume and pitch conversions the
 * players share.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio.h"
#include "engine/audio/openal_audio.h"
#include "engine/core/log.h"

namespace eng {

float clamp_pitch(float scale) {
    if (!std::isfinite(scale)) return 1.0f;
    return std::clamp(scale, 0.05f, 8.0f);
}

// 20 dB is a factor of ten: -20 gives 0.1, and anything above 24 is held at about 15.8.
float gain_of_db(float db) {
    if (std::isnan(db) || db <= -80.0f) return 0.0f;
    return std::pow(10.0f, std::min(db, 24.0f) / 20.0f);
}

std::unique_ptr<AudioDevice> AudioDevice::open(Resources resources, const Clock& clock, const char* device_name) {
    // Resources are passed by const reference here, so they are still intact for the silent device
    // below.
    if (auto device = OpenAlAudio::open(resources, device_name)) return device;
    log_warn("[audio] no sound device; playing silently");
    return std::make_unique<NullAudio>(std::move(resources), clock);
}

SoundRef AudioDevice::sound(std::string_view resource_path) {
    if (auto it = _cache.find(resource_path); it != _cache.end()) return it->second;
    SoundRef made;
    if (auto path = _resources.path_of(resource_path)) {
        if (auto wav = WavData::load(*path)) made = make_sound(*wav);
    }
    // A null result is stored too, so a failed load is not retried.
    _cache.emplace(std::string(resource_path), made);
    return made;
}

}  // namespace eng
