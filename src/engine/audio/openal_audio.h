#pragma once
// Sound output through OpenAL: one context for the run, one source per player, one buffer
// per cached sound. OpenAL has one current context per process, so open one device at a time.
#include <memory>

#include "engine/audio/audio_device.h"

namespace eng {

class OpenAlAudio final : public AudioDevice {
public:
    /** Null when the device (default: the system's) or its context cannot be opened. */
    static std::unique_ptr<OpenAlAudio> open(const Resources& resources, const char* device_name = nullptr);
    ~OpenAlAudio() override;

    std::unique_ptr<SoundPlayer> make_player() override;
    bool has_output() const override { return true; }

protected:
    SoundRef make_sound(const WavData& wav) override;

private:
    OpenAlAudio(Resources resources, void* device, void* context)
        : AudioDevice(std::move(resources)), _device(device), _context(context) {}

    void* _device;  /**< ALCdevice */
    void* _context; /**< ALCcontext, current for the device's life */
};

}  // namespace eng
