#pragma once
// A sound device for tests: it decodes real WAV files from its resource folder, as the silent
// device does, and every player it makes keeps what it was last told, so a test can read the
// volume, pitch, looping and number of starts of each player, in the order they were made.
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace test {

class RecordingAudio final : public eng::AudioDevice {
public:
    struct Record {
        eng::SoundRef sound;
        float volume_db = 0.0f;
        float pitch = 1.0f;
        eng::Loop loop = eng::Loop::No;
        int plays = 0;         /**< play() calls with a sound */
        int stops = 0;
        bool playing = false;  /**< started and not stopped; the sound's length is not kept */
    };

    explicit RecordingAudio(eng::Resources resources) : eng::AudioDevice(std::move(resources)) {}

    std::unique_ptr<eng::SoundPlayer> make_player() override {
        players.push_back(std::make_shared<Record>());
        return std::make_unique<Player>(players.back());
    }
    bool has_output() const override { return false; }

    /** Every player made, in order; records outlive their players. */
    std::vector<std::shared_ptr<Record>> players;

protected:
    eng::SoundRef make_sound(const eng::WavData& wav) override { return std::make_shared<eng::Sound>(wav.length()); }

private:
    class Player final : public eng::SoundPlayer {
    public:
        explicit Player(std::shared_ptr<Record> r) : _r(std::move(r)) {}
        void set_sound(eng::SoundRef sound) override {
            stop();
            _r->sound = std::move(sound);
        }
        void set_volume_db(float db) override { _r->volume_db = db; }
        void set_pitch(float scale) override { _r->pitch = eng::clamp_pitch(scale); }
        void set_loop(eng::Loop loop) override { _r->loop = loop; }
        void play() override {
            if (!_r->sound) return;
            ++_r->plays;
            _r->playing = true;
        }
        void stop() override {
            ++_r->stops;
            _r->playing = false;
        }
        bool is_playing() const override { return _r->playing; }

    private:
        std::shared_ptr<Record> _r;
    };
};

}  // namespace test
