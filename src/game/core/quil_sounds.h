#pragma once
// The two pools of sound players: thunder (four players used in turn) and the skills'
// signature and cast sounds (three players per kind, at most one start per kind every
// 350 ms). Players are made on first use and kept for the whole run, so however many strikes
// or casts come, the number of voices stays bounded. No device or no file means silence.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_player.h"
#include "engine/core/rng.h"

class QuilMain;

class QuilSounds {
public:
    static constexpr std::string_view THUNDER_PATH = "assets/audio/thunder.wav";
    static constexpr std::size_t THUNDER_PLAYERS = 4;
    static constexpr std::size_t SIG_PLAYERS = 3;       /**< per kind */
    static constexpr int64_t SIG_GATE_MS = 350;         /**< a kind starts at most this often */
    static constexpr int64_t SIG_NEVER_MS = -10000;     /**< the last start of a kind never started */
    static constexpr float THUNDER_OWN_DB = -3.0f;
    static constexpr float THUNDER_OTHER_DB = -11.0f;
    static constexpr float OTHER_CAST_DB = -9.0f;       /**< another player's cast, against the own */

    using Pool = std::vector<std::unique_ptr<eng::SoundPlayer>>;

    explicit QuilSounds(QuilMain& main) : _main(main) {}
    QuilSounds(const QuilSounds&) = delete;
    QuilSounds& operator=(const QuilSounds&) = delete;

    /** One thunderclap: the own tribulation's louder than another player's. */
    void _play_thunder(bool is_self);
    /** The sound assets/audio/<kind>.wav, unless the kind started less than 350 ms ago.
     *  vol_db is the own cast's volume; another player's cast plays 9 dB under it. */
    void _play_signature(std::string_view kind, bool is_self, double vol_db = -4.0);

    Pool _thunder;                 /**< empty until thunder.wav is first found */
    std::size_t _thunder_i = 0;    /**< strikes played: the next player is this modulo 4 */

    /** Lets the maps be searched with a string_view, so a lookup allocates nothing. */
    struct KindHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename V>
    using KindMap = std::unordered_map<std::string, V, KindHash, std::equal_to<>>;
    KindMap<Pool> _sig_players;    /**< kind -> its three players; no entry while the file is missing */
    KindMap<int64_t> _sig_last;    /**< kind -> monotonic ms of its last start */
    eng::Rng _rng;                 /**< pitches and pool choice; start-up seeds it from the clock */

private:
    /** The kind's pool, made on first use; null while its sound is missing. */
    Pool* _sig_pool(std::string_view kind);

    QuilMain& _main;
    std::string _path;             /**< reused for building sound paths */
};
