#pragma once
// One voice: plays one sound at a time with its own volume, pitch and looping.
#include "engine/audio/sound.h"

namespace eng {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /** Stops the current sound first; null leaves the player silent. */
    virtual void set_sound(SoundRef sound) = 0;
    /** Decibels against full volume (0 dB); -80 dB and below is silent. */
    virtual void set_volume_db(float db) = 0;
    /** Speed and pitch factor, 1 = as recorded; kept within 0.05 .. 8. */
    virtual void set_pitch(float scale) = 0;
    virtual void set_loop(Loop loop) = 0;
    /** From the start; a player still sounding starts over. */
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
};

/** The limits every player applies, so devices agree. */
float clamp_pitch(float scale);
float gain_of_db(float db);

}  // namespace eng
