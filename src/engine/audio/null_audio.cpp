/*
 * Players here keep only a playing flag and an end time, and compare that time with the clock
 * whenever they are asked.
 */
#include "engine/audio/null_audio.h"

namespace eng {

namespace {

class NullPlayer final : public SoundPlayer {
public:
    explicit NullPlayer(const Clock& clock) : _clock(clock) {}

    void set_sound(SoundRef sound) override {
        stop();
        _sound = std::move(sound);
    }
    void set_volume_db(float) override {}
    void set_pitch(float scale) override { _pitch = clamp_pitch(scale); }
    void set_loop(Loop loop) override { _loop = loop; }
    void play() override {
        if (!_sound) return;
        // The end is fixed at the start: 3 s at pitch 2 ends 1.5 s later, and a later pitch change
        // does not move it. clamp_pitch() keeps the divisor above zero.
        _ends_s = _clock.seconds() + _sound->length() / _pitch;
        _playing = true;
    }
    void stop() override { _playing = false; }
    bool is_playing() const override {
        // The loop setting is read live, so turning it off after the end time stops the player at
        // once.
        return _playing && (_loop == Loop::Yes || _clock.seconds() < _ends_s);
    }

private:
    const Clock& _clock;
    SoundRef _sound;
    float _pitch = 1.0f;
    Loop _loop = Loop::No;
    bool _playing = false;
    double _ends_s = 0.0;    /**< clock seconds when a non-looping play ends */
};

}  // namespace

std::unique_ptr<SoundPlayer> NullAudio::make_player() { return std::make_unique<NullPlayer>(_clock); }

SoundRef NullAudio::make_sound(const WavData& wav) { return std::make_shared<Sound>(wav.length()); }

}  // namespace eng
