// The tribulation's sounds: a looping heartbeat that quickens and swells with the own dread (flat
// and quiet for another player's), and the dawn or failure stinger at the end. Each player is made
// once its sound is found; a missing sound is silence and is asked for again at the next call.
#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_player.h"
#include "game/core/quil_main.h"
#include "game/core/quil_tribulation.h"

namespace {

constexpr std::string_view HEARTBEAT = "assets/audio/tribulation_heartbeat.wav";
constexpr std::string_view DAWN = "assets/audio/tribulation_dawn.wav";
constexpr std::string_view FAIL = "assets/audio/tribulation_fail.wav";

}  // namespace

void QuilTribulation::_trib_audio_start(bool is_self, int bolt, int bolts, double hp_frac) {
    eng::AudioDevice* device = _main.audio;
    if (!_trib_ambience && device) {
        eng::SoundRef beat = device->sound(HEARTBEAT);
        if (!beat) return;
        _trib_ambience = device->make_player();
        _trib_ambience->set_sound(std::move(beat));
        _trib_ambience->set_loop(eng::Loop::Yes);
    }
    if (!_trib_ambience) return;
    const double dread = std::clamp(
        double(bolt) / std::max(bolts, 1) * 0.65 + (1.0 - std::clamp(hp_frac, 0.0, 1.0)) * 0.55, 0.0, 1.0);
    _trib_ambience->set_volume_db(float(is_self ? -19.0 + 12.0 * dread : -24.0));
    _trib_ambience->set_pitch(float(0.88 + 0.4 * dread));
    if (!_trib_ambience->is_playing()) _trib_ambience->play();
}

void QuilTribulation::_trib_audio_stop() {
    if (_trib_ambience && _trib_ambience->is_playing()) _trib_ambience->stop();
}

void QuilTribulation::_trib_audio_end(bool success, bool is_self) {
    _trib_audio_stop();
    eng::AudioDevice* device = _main.audio;
    if (!device) return;
    eng::SoundRef sting = device->sound(success ? DAWN : FAIL);
    if (!sting) return;
    if (!_trib_end_audio) _trib_end_audio = device->make_player();
    _trib_end_audio->set_sound(std::move(sting));
    _trib_end_audio->set_volume_db(is_self ? -6.0f : -16.0f);
    _trib_end_audio->set_pitch(1.0f);
    _trib_end_audio->play();
}
