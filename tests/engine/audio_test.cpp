/*
 * Checks WAV decoding, the cache of sounds per path, and how long players report that they are
 * playing. The sounds are small files written for each test. Null players follow a manual clock,
 * which the tests move to just before or just after a sound's end, while the OpenAL test has to
 * wait in real time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio.h"
#include "engine/audio/wav_data.h"
#include "engine/core/clock.h"
#include "engine/io/file_io.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

namespace fs = std::filesystem;

namespace {

using test::wav_bytes;

// Provides a 0.25 s mono sound, a 0.1 s stereo one and a broken file. The durations matter: the
// tests' clock steps are chosen around them.
class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "assets" / "audio");
        ASSERT_TRUE(eng::write_file_atomic(dir / "assets" / "audio" / "thunder.wav", wav_bytes(0.25, 22050, 1)));
        ASSERT_TRUE(eng::write_file_atomic(dir / "assets" / "audio" / "wide.wav", wav_bytes(0.1, 44100, 2)));
        // Has the RIFF and WAVE tags in place but no format or sample data behind them, so
        // checking the tags alone would not reject it.
        ASSERT_TRUE(eng::write_file_atomic(dir / "assets" / "audio" / "bad.wav", "RIFF....WAVEjunk"));
    }
    test::TempDir dir;
    eng::Clock clock{eng::ClockMode::Manual};
};

}  // namespace

TEST_F(Audio, WavDecodesToSixteenBitWithItsLength) {
    auto mono = eng::WavData::load(dir / "assets" / "audio" / "thunder.wav");
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->rate, 22050);
    // The tolerance is needed because 0.25 s at 22050 Hz is 5512.5 samples, which no file can hold
    // exactly.
    EXPECT_NEAR(mono->length(), 0.25, 1e-3);
    auto stereo = eng::WavData::load(dir / "assets" / "audio" / "wide.wav");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_NEAR(stereo->length(), 0.1, 1e-3);
    EXPECT_FALSE(eng::WavData::load(dir / "assets" / "audio" / "bad.wav"));
    EXPECT_FALSE(eng::WavData::load(dir / "assets" / "audio" / "none.wav"));
}

TEST_F(Audio, SoundsAreCachedPerPathMissesIncluded) {
    eng::NullAudio audio(eng::Resources(dir.path()), clock);
    auto first = audio.sound("assets/audio/thunder.wav");
    ASSERT_TRUE(first);
    // Equality with the first result shows that the second request returns the same sound and does
    // not load another.
    EXPECT_EQ(audio.sound("assets/audio/thunder.wav"), first);
    // This request must come before the file is written: it is what puts the miss in the cache.
    EXPECT_FALSE(audio.sound("assets/audio/late.wav"));
    ASSERT_TRUE(eng::write_file_atomic(dir / "assets" / "audio" / "late.wav", wav_bytes(0.1, 22050, 1)));
    EXPECT_FALSE(audio.sound("assets/audio/late.wav")) << "a miss is remembered, not looked up again";
    EXPECT_FALSE(audio.sound("assets/audio/bad.wav"));
    EXPECT_FALSE(audio.sound("../outside.wav"));
}

TEST_F(Audio, NullPlayerPlaysForTheSoundsLength) {
    eng::NullAudio audio(eng::Resources(dir.path()), clock);
    auto player = audio.make_player();
    player->play();
    EXPECT_FALSE(player->is_playing()) << "no sound, nothing to play";
    player->set_sound(audio.sound("assets/audio/thunder.wav"));
    player->set_volume_db(-6.0f);
    player->play();
    EXPECT_TRUE(player->is_playing());
    // 240 ms is just short of the 250 ms sound; the next 20 ms pass its end.
    clock.advance_ms(240);
    EXPECT_TRUE(player->is_playing());
    clock.advance_ms(20);
    EXPECT_FALSE(player->is_playing());

    // At double pitch the sound lasts 125 ms, so 130 ms is enough to finish it.
    player->set_pitch(2.0f);
    player->play();
    clock.advance_ms(130);
    EXPECT_FALSE(player->is_playing()) << "double speed ends in half the time";

    player->set_loop(eng::Loop::Yes);
    player->play();
    // Pitch is still 2, so 5000 ms is forty passes of the sound; a looping player ends only
    // through stop.
    clock.advance_ms(5000);
    EXPECT_TRUE(player->is_playing());
    player->stop();
    EXPECT_FALSE(player->is_playing());
}

TEST_F(Audio, OpenAlNullDriverPlaysSilenceWithoutError) {
    // The test environment sets ALSOFT_DRIVERS=null: a real OpenAL device with no sound card.
    test::LogCapture log;
    auto audio = eng::AudioDevice::open(eng::Resources(dir.path()), clock);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->has_output());
    auto player = audio->make_player();
    player->set_sound(audio->sound("assets/audio/wide.wav"));
    player->set_volume_db(-3.0f);
    player->set_pitch(1.04f);
    player->play();
    EXPECT_TRUE(player->is_playing());
    // Real time drives this player, as the fixture's clock is not advanced here. The three-second
    // limit keeps a player that never ends from hanging the test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (player->is_playing() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(player->is_playing()) << "a 0.1 s sound ends";

    auto silent = audio->make_player();
    silent->set_sound(audio->sound("assets/audio/missing.wav"));
    silent->play();
    EXPECT_FALSE(silent->is_playing());
    // Checked last so that it also covers the missing sound, which must stay silent without
    // logging anything.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Audio, NoDeviceMeansASilentDeviceThatKeepsTime) {
    test::LogCapture log;
    // A device name that should match nothing forces the fallback.
    auto audio = eng::AudioDevice::open(eng::Resources(dir.path()), clock, "no such sound card");
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->has_output());
    auto player = audio->make_player();
    player->set_sound(audio->sound("assets/audio/thunder.wav"));
    player->play();
    EXPECT_TRUE(player->is_playing());
    // The fallback player follows the manual clock: 300 ms outlasts the 250 ms sound.
    clock.advance_ms(300);
    EXPECT_FALSE(player->is_playing());
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(log.lines[0].rfind("[audio] ", 0), 0u);
}
