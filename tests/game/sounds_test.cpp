// The thunder and skill-sound pools on a recording device over real WAV files in a temporary
// resource folder, timed by the manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/file_io.h"
#include "game/core/quil_main.h"
#include "support/recording_audio.h"
#include "support/recording_doubles.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

namespace {

using Record = test::RecordingAudio::Record;

// Member order matters here. The device's constructor reads the files written into dir, and main
// takes the clock and a pointer to the device, so both must exist before it. Destruction runs in
// reverse, so the controller goes before the device and the folder it uses.
struct SoundsRig : RecordingDoubles {
    test::TempDir dir;
    ManualClock clock;
    test::RecordingAudio audio;
    QuilMain main;

    explicit SoundsRig(std::vector<std::string> files = {"thunder", "sig_sword", "cast_fire"})
        : audio(eng::Resources(write(dir, files))), main(with_audio(ports(clock), &audio)) {}

    // Returns the root of the temporary folder rather than assets/audio, because it becomes the
    // resource root and sounds are looked up beneath it.
    static std::filesystem::path write(const test::TempDir& d, const std::vector<std::string>& files) {
        std::filesystem::create_directories(d / "assets/audio");
        for (const auto& f : files) eng::write_file_atomic(d / ("assets/audio/" + f + ".wav"), test::wav_bytes(0.2, 22050, 1));
        return d.path();
    }
    // Works on its own copy of the ports and returns it, which lets the device be set inside the
    // constructor's initializer list.
    static QuilMainPorts with_audio(QuilMainPorts p, eng::AudioDevice* a) {
        p.audio = a;
        return p;
    }
    // Sums over every player because the one that sounds is drawn at random; a test that only asks
    // whether a sound started cannot look at a fixed player.
    int total_plays() const {
        int n = 0;
        for (const auto& r : audio.players) n += r->plays;
        return n;
    }
};

TEST(Sounds, SignatureStartsAtMostOncePerKindEvery350Ms) {
    SoundsRig rig;
    QuilSounds& s = rig.main.sounds;
    s._play_signature("sig_sword", true);
    EXPECT_EQ(rig.total_plays(), 1);
    // A refused call must not move the gate. The first start is at 0 ms and this call at 200 ms is
    // dropped; had it been noted as a start, the call at 350 ms would be only 150 ms later and
    // would be dropped as well.
    rig.clock.now += 200;
    s._play_signature("sig_sword", true);
    EXPECT_EQ(rig.total_plays(), 1) << "200 ms after the last start";
    s._play_signature("cast_fire", true);
    EXPECT_EQ(rig.total_plays(), 2) << "another kind has its own gate";
    rig.clock.now += 149;
    s._play_signature("sig_sword", true);
    EXPECT_EQ(rig.total_plays(), 2) << "349 ms after the first start";
    rig.clock.now += 1;
    s._play_signature("sig_sword", true);
    EXPECT_EQ(rig.total_plays(), 3) << "350 ms after the first start";
    EXPECT_EQ(s._sig_last.at("sig_sword"), rig.clock.now);

    for (int i = 0; i < 40; ++i) {
        rig.clock.now += 400;
        s._play_signature("sig_sword", i % 2 == 0);
    }
    // Steps of 400 ms all clear the 350 ms gate, so the 40 casts are added to the 3 starts above.
    EXPECT_EQ(rig.total_plays(), 43);
    EXPECT_EQ(rig.audio.players.size(), 2 * QuilSounds::SIG_PLAYERS) << "three players per kind, however many casts";
    ASSERT_EQ(s._sig_players.at("sig_sword").size(), 3u);
}

TEST(Sounds, SignatureVolumeIsTheCallersForTheOwnCastAndNineDbUnderForAnothers) {
    struct Case {
        bool is_self;
        double vol_db;
        float heard_db;
    };
    const Case cases[] = {{true, -4.0, -4.0f}, {false, -4.0, -13.0f}, {true, -1.5, -1.5f}, {false, 0.0, -9.0f}};
    for (const Case& c : cases) {
        // A new rig for each case leaves exactly one record with a play, and no gate left over
        // from the case before.
        SoundsRig rig;
        rig.main.sounds._play_signature("sig_sword", c.is_self, c.vol_db);
        const Record* played = nullptr;
        for (const auto& r : rig.audio.players) {
            if (r->plays) played = r.get();
        }
        ASSERT_NE(played, nullptr);
        EXPECT_FLOAT_EQ(played->volume_db, c.heard_db) << "own " << c.is_self << " at " << c.vol_db;
    }
    SoundsRig rig;
    rig.main.sounds._play_signature("sig_sword", false);  // the default volume
    float heard = 0.0f;
    for (const auto& r : rig.audio.players) {
        if (r->plays) heard = r->volume_db;
    }
    // With no volume given, the result is -13 dB, which is the default of -4 dB less the 9 dB
    // taken off for another's cast.
    EXPECT_FLOAT_EQ(heard, -13.0f);
}

/** Which player of the pool sounded and at what pitch, cast after cast. */
std::vector<std::pair<int, float>> signature_run(uint64_t seed) {
    SoundsRig rig;
    // Reseeding has to come before the first cast, as both the player and the pitch are drawn from
    // this generator.
    rig.main.sounds._rng.reseed(seed);
    std::vector<std::pair<int, float>> out;
    // One slot per player of a single pool is enough because only one kind is cast; a second kind
    // would add players beyond the end of this vector.
    std::vector<int> before(QuilSounds::SIG_PLAYERS, 0);
    for (int i = 0; i < 30; ++i) {
        // Exactly the gate's length, so every cast starts and the run yields one pair per cast, 30
        // in all.
        rig.clock.now += 350;
        rig.main.sounds._play_signature("sig_sword", true);
        for (int p = 0; p < int(rig.audio.players.size()); ++p) {
            const Record& r = *rig.audio.players[p];
            // The play count that has changed since the last cast tells which player sounded.
            if (r.plays != before[p]) out.push_back({p, r.pitch});
            before[p] = r.plays;
        }
    }
    return out;
}

TEST(Sounds, SignaturePitchAndPlayerAreDrawnFromTheSeededGenerator) {
    const auto a = signature_run(7);
    ASSERT_EQ(a.size(), 30u);
    std::vector<int> used(QuilSounds::SIG_PLAYERS, 0);
    for (const auto& [player, pitch] : a) {
        EXPECT_GE(pitch, 0.97f);
        EXPECT_LE(pitch, 1.04f);
        ++used[player];
    }
    for (int n : used) EXPECT_GT(n, 0) << "every player of the pool gets used";
    EXPECT_EQ(signature_run(7), a) << "the same seed, the same sounds";
    EXPECT_NE(signature_run(8), a);
}

TEST(Sounds, MissingSignatureStoresNoPoolButStillNotesTheTime) {
    SoundsRig rig({"thunder"});
    QuilSounds& s = rig.main.sounds;
    s._play_signature("sig_sword", true);
    EXPECT_FALSE(s._sig_players.contains("sig_sword"));
    EXPECT_EQ(s._sig_last.at("sig_sword"), rig.clock.now);
    // The wait must be longer than the 350 ms gate, or the second call would be dropped and leave
    // the noted time unchanged.
    rig.clock.now += 500;
    s._play_signature("sig_sword", true);
    EXPECT_EQ(s._sig_last.at("sig_sword"), rig.clock.now) << "looked for again, and the start noted";
    // A kind that is no file name never reaches the folder.
    for (const char* bad : {"../thunder", "", "assets/audio/thunder", "sig sword"}) {
        // The clock need not move between these names, since each is a kind of its own with its
        // own gate.
        s._play_signature(bad, true);
        EXPECT_FALSE(s._sig_players.contains(bad)) << bad;
    }
    EXPECT_TRUE(rig.audio.players.empty());
}

TEST(Sounds, ThunderUsesItsFourPlayersInTurn) {
    SoundsRig rig;
    QuilSounds& s = rig.main.sounds;
    const bool own[] = {true, false, true, true, false};
    // The turn wraps after the fourth player, so the fifth strike is back at player 0.
    const int expect_player[] = {0, 1, 2, 3, 0};
    std::vector<int> before(QuilSounds::THUNDER_PLAYERS, 0);
    for (int i = 0; i < 5; ++i) {
        // The clock stands still between strikes, yet each one sounds: thunder has no time gate
        // like the signatures have.
        s._play_thunder(own[i]);
        // Holds from the first strike on, so the whole pool is made at once rather than one player
        // per strike.
        ASSERT_EQ(rig.audio.players.size(), QuilSounds::THUNDER_PLAYERS);
        ASSERT_EQ(s._thunder.size(), QuilSounds::THUNDER_PLAYERS);
        int changed = -1;
        for (int p = 0; p < 4; ++p) {
            if (rig.audio.players[p]->plays != before[p]) changed = p;
            before[p] = rig.audio.players[p]->plays;
        }
        ASSERT_EQ(changed, expect_player[i]) << "strike " << i + 1;
        const Record& r = *rig.audio.players[changed];
        // Another's strike is 8 dB quieter than one's own: -3 against -11.
        EXPECT_FLOAT_EQ(r.volume_db, own[i] ? -3.0f : -11.0f);
        EXPECT_GE(r.pitch, 0.9f);
        EXPECT_LE(r.pitch, 1.08f);
        EXPECT_TRUE(r.playing);
    }
    EXPECT_EQ(rig.audio.players[0]->plays, 2) << "a player still sounding starts over";
}

TEST(Sounds, MissingThunderAndNoDeviceAreSilent) {
    SoundsRig rig({"sig_sword"});
    for (int i = 0; i < 3; ++i) rig.main.sounds._play_thunder(true);
    EXPECT_TRUE(rig.main.sounds._thunder.empty());
    // The turn does not advance when there is nothing to play.
    EXPECT_EQ(rig.main.sounds._thunder_i, 0u);
    EXPECT_TRUE(rig.audio.players.empty());

    RecordingDoubles doubles;
    ManualClock clock;
    // These ports carry no audio device, unlike those of SoundsRig, so both calls below run with a
    // null device.
    QuilMain silent(doubles.ports(clock));
    ASSERT_EQ(silent.audio, nullptr);
    silent.sounds._play_thunder(false);
    silent.sounds._play_signature("sig_sword", true);
    EXPECT_TRUE(silent.sounds._thunder.empty());
    EXPECT_TRUE(silent.sounds._sig_players.empty());
    EXPECT_EQ(silent.sounds._sig_last.at("sig_sword"), clock.now) << "the gate still runs";
}

}  // namespace
