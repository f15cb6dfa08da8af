#pragma once
// The silent twin: decodes sounds only to learn their length and plays nothing, but a
// started player reports playing until its sound's length (over its pitch) has passed on
// the clock, or for ever while looping. Used by tests and where no sound device exists.
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"

namespace eng {

class NullAudio final : public AudioDevice {
public:
    /** clock must outlive the device and its players. */
    NullAudio(Resources resources, const Clock& clock) : AudioDevice(std::move(resources)), _clock(clock) {}

    std::unique_ptr<SoundPlayer> make_player() override;
    bool has_output() const override { return false; }

protected:
    SoundRef make_sound(const WavData& wav) override;

private:
    const Clock& _clock;
};

}  // namespace eng
