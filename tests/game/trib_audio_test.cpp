// The tribulation's heartbeat and stingers, and its thunder, on a recording device over real WAV
// files in a temporary resource folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "game/core/quil_main.h"
#include "support/recording_audio.h"
#include "support/recording_doubles.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

using eng::Json;

namespace {

using Record = test::RecordingAudio::Record;

// The rig's default set of sounds. Each name becomes a file under assets/audio, and leaving one
// out makes that sound missing.
const std::vector<std::string> ALL = {"tribulation_heartbeat", "tribulation_dawn", "tribulation_fail", "thunder"};

// The order of the members matters. The device's initializer writes into dir, and main is built on
// clock and audio, so those must exist first; destruction runs the other way, and main goes before
// the device it plays on.
struct TribAudioRig : RecordingDoubles {
    test::TempDir dir;
    ManualClock clock;
    test::RecordingAudio audio;
    QuilMain main;

    // write() runs inside the device's own initializer, so the files are on disk before the
    // resources are opened on their folder.
    explicit TribAudioRig(const std::vector<std::string>& files = ALL)
        : audio(eng::Resources(write(dir, files))), main(with_audio(ports(clock), &audio)) {
        // Makes id 1 the own player, with 1000 as the largest hp. The tests tell own and other
        // tribulations apart by this id.
        main._on_message(Json::parse(R"({"t":"enter_ok","self":{"id":1,"hp":1000,"hpMax":1000,"x":500,"y":600}})"));
    }
    // Returns the folder's path so that it can be used within an initializer.
    static std::filesystem::path write(const test::TempDir& d, const std::vector<std::string>& files) {
        std::filesystem::create_directories(d / "assets/audio");
        for (const auto& f : files) {
            eng::write_file_atomic(d / ("assets/audio/" + f + ".wav"), test::wav_bytes(0.2, 22050, 1));
        }
        return d.path();
    }
    // Takes the ports by value and hands the changed copy back, which lets the device be added
    // inside main's initializer.
    static QuilMainPorts with_audio(QuilMainPorts p, eng::AudioDevice* a) {
        p.audio = a;
        return p;
    }
    // The type key is added here, so the tests spell out just the phase and its fields.
    void trib(Json msg) {
        msg["t"] = "tribulation";
        main._on_message(msg);
    }
    /** The players that hold that sound, in the order they were made. */
    std::vector<Record*> players_of(std::string_view name) {
        const eng::SoundRef s = audio.sound("assets/audio/" + std::string(name) + ".wav");
        std::vector<Record*> out;
        for (const auto& r : audio.players) {
            // The test on s keeps a sound that failed to load from matching players that hold no
            // sound.
            if (s && r->sound == s) out.push_back(r.get());
        }
        return out;
    }
    // Null until a heartbeat player has been made; tests that read through it assert on it first.
    Record* heartbeat() {
        auto p = players_of("tribulation_heartbeat");
        return p.empty() ? nullptr : p.front();
    }
};

TEST(TribAudio, TheOwnHeartbeatFollowsTheDread) {
    TribAudioRig rig;
    // Missing hp is 0.14, and 0.14 x 0.55 gives a dread of 0.077. Volume is -19 + 12 x 0.077 =
    // -18.076 dB and pitch 0.88 + 0.4 x 0.077 = 0.9108.
    rig.trib({{"phase", "gather"}, {"id", 1}, {"hp", 860}, {"hpMax", 1000}, {"phu", true}});
    Record* beat = rig.heartbeat();
    ASSERT_TRUE(beat);
    EXPECT_EQ(beat->loop, eng::Loop::Yes);
    EXPECT_TRUE(beat->playing);
    EXPECT_NEAR(beat->volume_db, -18.076, 0.001);
    EXPECT_NEAR(beat->pitch, 0.9108, 0.001);

    // The last bolt of ten gives 0.65 and the missing 0.82 of the hp gives 0.451, together 1.101.
    // Dread is held at 1, so the volume ends at -19 + 12 = -7 dB and the pitch at 0.88 + 0.4 =
    // 1.28.
    rig.trib({{"phase", "strike"}, {"id", 1}, {"bolt", 10}, {"bolts", 10}, {"hp", 180}, {"hpMax", 1000}, {"dmg", 123}});
    EXPECT_EQ(rig.heartbeat(), beat) << "one heartbeat player for the whole run";
    EXPECT_EQ(beat->plays, 1) << "a playing heartbeat only changes its volume and pitch";
    EXPECT_NEAR(beat->volume_db, -7.0, 0.001) << "dread at its cap";
    EXPECT_NEAR(beat->pitch, 1.28, 0.001);
    const auto thunder = rig.players_of("thunder");
    // Thunder has four players, and the one strike sounds on the first of them.
    ASSERT_EQ(thunder.size(), 4u);
    EXPECT_EQ(thunder[0]->plays, 1);
    EXPECT_NEAR(thunder[0]->volume_db, -3.0, 0.001);
}

TEST(TribAudio, TheEndStopsTheHeartbeatAndPlaysItsStinger) {
    struct Case {
        Json id;
        bool success;
        const char* stinger;
        float db;
    };
    // The outcome picks the stinger, and whose tribulation it is sets the volume: another player's
    // is 10 dB quieter than the own one.
    const Case cases[] = {{1, true, "tribulation_dawn", -6.0f},
                          {1, false, "tribulation_fail", -6.0f},
                          {7, true, "tribulation_dawn", -16.0f},
                          {7, false, "tribulation_fail", -16.0f}};
    for (const Case& c : cases) {
        TribAudioRig rig;
        // The heartbeat has to be running first, or the check that the end stops it would pass
        // without proving anything.
        rig.trib({{"phase", "gather"}, {"id", c.id}, {"x", 10}, {"y", 10}});
        ASSERT_TRUE(rig.heartbeat() && rig.heartbeat()->playing) << c.stinger;
        rig.trib({{"phase", "end"}, {"id", c.id}, {"success", c.success}});
        EXPECT_FALSE(rig.heartbeat()->playing) << c.stinger;
        const auto sting = rig.players_of(c.stinger);
        ASSERT_EQ(sting.size(), 1u) << c.stinger;
        EXPECT_EQ(sting[0]->plays, 1);
        EXPECT_NEAR(sting[0]->volume_db, c.db, 0.001) << c.stinger;
        EXPECT_NEAR(sting[0]->pitch, 1.0, 0.001);
        EXPECT_EQ(sting[0]->loop, eng::Loop::No);
    }
}

TEST(TribAudio, AnotherPlayersHeartbeatIsQuietAndOnlyWhenAlone) {
    TribAudioRig rig;
    rig.trib({{"phase", "gather"}, {"id", 7}, {"x", 10}, {"y", 10}});
    Record* beat = rig.heartbeat();
    ASSERT_TRUE(beat);
    EXPECT_NEAR(beat->volume_db, -24.0, 0.001);
    // Bolt 9 would raise the dread of an own tribulation; for another player's the volume stays
    // fixed at -24 dB. Its thunder is 8 dB under the own strike's -3.
    rig.trib({{"phase", "strike"}, {"id", 7}, {"bolt", 9}});
    EXPECT_NEAR(beat->volume_db, -24.0, 0.001);
    EXPECT_NEAR(rig.players_of("thunder")[0]->volume_db, -11.0, 0.001);

    // A value the game would not set here, placed by hand: if either message of the second storm
    // touched the volume, the exact comparison below would fail.
    beat->volume_db = 0.0f;
    rig.trib({{"phase", "gather"}, {"id", 8}, {"x", 90}, {"y", 90}});
    rig.trib({{"phase", "strike"}, {"id", 8}, {"bolt", 2}});
    EXPECT_EQ(beat->volume_db, 0.0f) << "two storms in view: the second sets nothing";

    // Leaving the view ends that player's storm without an "end" phase, so the heartbeat must stop
    // on the last departure and not on the first.
    rig.main._on_message(Json{{"t", "player_leave"}, {"id", 7}});
    EXPECT_TRUE(beat->playing) << "player 8's storm still runs";
    rig.main._on_message(Json{{"t", "player_leave"}, {"id", 8}});
    EXPECT_FALSE(beat->playing) << "the last tribulating player left the view";
}

TEST(TribAudio, DeathAndMapChangesSilenceTheHeartbeat) {
    // Both messages break off an own tribulation that gets no "end" phase, and each needs its own
    // rig because the first would already have silenced the heartbeat.
    for (const char* msg : {R"({"t":"dead"})", R"({"t":"map_change","map":"forest"})"}) {
        TribAudioRig rig;
        rig.trib({{"phase", "gather"}, {"id", 1}});
        ASSERT_TRUE(rig.heartbeat()->playing);
        rig.main._on_message(Json::parse(msg));
        EXPECT_FALSE(rig.heartbeat()->playing) << msg;
    }
}

TEST(TribAudio, ResumingStartsTheOwnHeartbeat) {
    TribAudioRig rig;
    // No gather phase comes first: the tribulation inside the self message is enough to start the
    // sound. The message leaves out hpMax, so the 1000 from enter_ok still applies and half the hp
    // is missing.
    rig.main._on_message(Json::parse(R"({"t":"self","hp":500,"tribulation":{"bolt":4,"bolts":10}})"));
    Record* beat = rig.heartbeat();
    ASSERT_TRUE(beat);
    EXPECT_TRUE(beat->playing);
    // dread = 0.4 x 0.65 + 0.5 x 0.55 = 0.535
    EXPECT_NEAR(beat->volume_db, -19.0 + 12.0 * 0.535, 0.001);
}

TEST(TribAudio, MissingSoundsAreSilence) {
    // The folder exists but is empty, so the device works while each sound fails to load. All
    // three phases must pass through without making a player.
    TribAudioRig rig(std::vector<std::string>{});
    rig.trib({{"phase", "gather"}, {"id", 1}});
    rig.trib({{"phase", "strike"}, {"id", 1}, {"bolt", 1}});
    rig.trib({{"phase", "end"}, {"id", 1}, {"success", true}});
    EXPECT_TRUE(rig.audio.players.empty());
    EXPECT_FALSE(rig.main.trib._trib_ambience);
    EXPECT_FALSE(rig.main.trib._trib_end_audio);
}

TEST(TribAudio, WithoutADeviceEveryPhaseIsSilent) {
    RecordingDoubles d;
    ManualClock clock;
    // Built on the plain ports, without with_audio, so unlike the test above there is no device at
    // all.
    QuilMain main(d.ports(clock));
    main._on_message(Json::parse(R"({"t":"enter_ok","self":{"id":1}})"));
    for (const char* phase : {"gather", "strike", "end"}) {
        main._on_message(Json{{"t", "tribulation"}, {"phase", phase}, {"id", 1}, {"bolt", 1}});
    }
    EXPECT_FALSE(main.trib._trib_ambience);
    // The end phase still clears the flag, so the state of the tribulation does not depend on
    // sound.
    EXPECT_FALSE(main._self_tribulating);
}

}  // namespace
