/*
 * Plays thunderclaps and skill sounds on reusable players, building each pool the first time its
 * sound loads. Thunder takes its players in turn, while a skill sound first passes a time gate for
 * its kind and then picks a player at random. Both set volume and a slightly varied pitch before
 * starting the player.
 */
#include "game/core/quil_sounds.h"

#include "engine/audio/audio_device.h"
#include "engine/io/resources.h"
#include "game/core/quil_main.h"

namespace {

QuilSounds::Pool make_pool(eng::AudioDevice& audio, const eng::SoundRef& sound, std::size_t n) {
    QuilSounds::Pool pool;
    pool.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        pool.push_back(audio.make_player());
        pool.back()->set_sound(sound);
    }
    return pool;
}

}  // namespace

void QuilSounds::_play_thunder(bool is_self) {
    eng::AudioDevice* audio = _main.audio;
    if (!audio) return;
    if (_thunder.empty()) {
        eng::SoundRef sound = audio->sound(THUNDER_PATH);
        if (!sound) return;
        _thunder = make_pool(*audio, sound, THUNDER_PLAYERS);
    }
    // The fifth clap takes the first player again.
    eng::SoundPlayer& p = *_thunder[_thunder_i % THUNDER_PLAYERS];
    ++_thunder_i;
    p.set_volume_db(is_self ? THUNDER_OWN_DB : THUNDER_OTHER_DB);
    p.set_pitch(float(_rng.uniform(0.9, 1.08)));
    p.play();
}

void QuilSounds::_play_signature(std::string_view kind, bool is_self, double vol_db) {
    const int64_t now = _main._now();
    auto last = _sig_last.find(kind);
    const int64_t started = last == _sig_last.end() ? SIG_NEVER_MS : last->second;
    // After a start at 1000 ms, a cast at 1349 is dropped and one at 1350 passes.
    if (now - started < SIG_GATE_MS) return;
    // Noted before the pool is looked up, so a missing file is also tried at most once per gate.
    if (last == _sig_last.end()) _sig_last.emplace(std::string(kind), now);
    else last->second = now;
    Pool* pool = _sig_pool(kind);
    if (!pool) return;
    eng::SoundPlayer& p = *(*pool)[std::size_t(_rng.range(0, int64_t(pool->size()) - 1))];
    p.set_volume_db(float(is_self ? vol_db : vol_db + OTHER_CAST_DB));
    p.set_pitch(float(_rng.uniform(0.97, 1.04)));
    p.play();
}

QuilSounds::Pool* QuilSounds::_sig_pool(std::string_view kind) {
    if (auto it = _sig_players.find(kind); it != _sig_players.end()) return &it->second;
    eng::AudioDevice* audio = _main.audio;
    // A kind is a file name: anything but [A-Za-z0-9_] never reaches the folder.
    if (!audio || !eng::is_safe_id(kind)) return nullptr;
    _path.assign("assets/audio/").append(kind).append(".wav");
    eng::SoundRef sound = audio->sound(_path);
    if (!sound) return nullptr;
    // Map elements keep their address when it grows, so the pointer survives later kinds.
    return &_sig_players.emplace(std::string(kind), make_pool(*audio, sound, SIG_PLAYERS)).first->second;
}
