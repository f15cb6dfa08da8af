/*
 * Plays decoded WAV data through OpenAL sources and buffers. open() makes a context current,
 * make_sound() copies samples into a buffer, and a player attaches that buffer to its own source.
 * Shared references keep a buffer alive while a player uses it. Teardown order matters, because
 * buffers and sources can be deleted only while a context is current.
 */
#include "engine/audio/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace eng {

namespace {

class AlSound final : public Sound {
public:
    AlSound(ALuint buffer, double length_s) : Sound(length_s), _buffer(buffer) {}
    ~AlSound() override {
        // A shared reference may outlast the device; with no current context the AL call is
        // skipped.
        if (alcGetCurrentContext()) alDeleteBuffers(1, &_buffer);
    }
    ALuint buffer() const { return _buffer; }

private:
    ALuint _buffer;
};

class AlPlayer final : public SoundPlayer {
public:
    explicit AlPlayer(ALuint source) : _source(source) {}
    // The source goes first and the sound reference after it, as members are released after this
    // body, so the buffer is no longer attached when it may be deleted.
    ~AlPlayer() override {
        if (!alcGetCurrentContext()) return;
        alSourceStop(_source);
        alDeleteSources(1, &_source);
    }

    void set_sound(SoundRef sound) override {
        // OpenAL refuses to change the buffer of a playing source or to delete an attached one, so
        // the source is stopped and detached before the old sound is let go.
        alSourceStop(_source);
        alSourcei(_source, AL_BUFFER, 0);
        _sound = std::move(sound);
        // A null sound, or one from another kind of device, leaves the source without a buffer.
        if (auto* al = dynamic_cast<const AlSound*>(_sound.get())) {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(al->buffer()));
        }
    }
    void set_volume_db(float db) override { alSourcef(_source, AL_GAIN, gain_of_db(db)); }
    void set_pitch(float scale) override { alSourcef(_source, AL_PITCH, clamp_pitch(scale)); }
    void set_loop(Loop loop) override { alSourcei(_source, AL_LOOPING, loop == Loop::Yes ? AL_TRUE : AL_FALSE); }
    void play() override {
        if (!_sound) return;
        alSourceStop(_source);
        alSourcePlay(_source);
    }
    void stop() override { alSourceStop(_source); }
    bool is_playing() const override {
        // Preset so that a failed query reads as not playing.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint _source;
    SoundRef _sound; /**< keeps the buffer alive while attached */
};

/** A player that never sounds, for when the device has run out of sources. */
class MutePlayer final : public SoundPlayer {
public:
    void set_sound(SoundRef) override {}
    void set_volume_db(float) override {}
    void set_pitch(float) override {}
    void set_loop(Loop) override {}
    void play() override {}
    void stop() override {}
    bool is_playing() const override { return false; }
};

ALenum format_of(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(const Resources& resources, const char* device_name) {
    ALCdevice* device = alcOpenDevice(device_name);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Each failure undoes what was opened so far, the context before its device.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(resources, device, context));
}

OpenAlAudio::~OpenAlAudio() {
    // Must come first: the base class would drop the cache only after the context is gone, when
    // AlSound no longer deletes its buffer.
    clear_cache();
    // A context must not be current when it is destroyed.
    if (alcGetCurrentContext() == static_cast<ALCcontext*>(_context)) alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

std::unique_ptr<SoundPlayer> OpenAlAudio::make_player() {
    // Clears any older error, so the check below concerns only this source.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return std::make_unique<MutePlayer>();
    return std::make_unique<AlPlayer>(source);
}

SoundRef OpenAlAudio::make_sound(const WavData& wav) {
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    // OpenAL copies the samples, so wav is not needed afterwards. The size is in bytes: 1000
    // samples make 2000.
    alBufferData(buffer, format_of(wav.channels), wav.samples.data(),
                 static_cast<ALsizei>(wav.samples.size() * sizeof(int16_t)), wav.rate);
    // A rejected upload frees its buffer and returns null, which the cache keeps as a miss.
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return nullptr;
    }
    return std::make_shared<AlSound>(buffer, wav.length());
}

}  // namespace eng
