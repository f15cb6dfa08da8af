#pragma once
// The main controller in the game on the recording doubles for "combat" messages: the own
// player 7 (sect 1, branch 1: the saber) at (640, 1120), monster 501 at (900, 1120), every skill
// and cast sound as a WAV file on a recording sound device, and the recorded effect calls and
// sound starts read back as short texts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/dispatch_harness.h"
#include "support/recording_audio.h"
#include "support/temp_dir.h"
#include "support/wav_file.h"

/** The sound device and its folder, made before the controller and gone after it. */
struct CombatSounds {
    static constexpr std::string_view KINDS[] = {
        "nguyen_anh", "truy_phong", "lien_chau", "thien_vu",  "tien_tran",   "tinh_ha",   "bach_ho",   "ky_lan",
        "tu_duc",     "rirez_loan", "loi_dieu",  "rirez_long", "kiem_ha",    "tru_tien",  "kinh_hong", "cu_kiem",
        "van_kiem",   "cast_dao",   "cast_thuong", "cast_cung", "cast_phi_dao", "cast_kiem", "cast_quat"};
    test::RecordingAudio audio{eng::Resources(folder())};
    std::vector<int> seen;  /**< plays of each player at the last sounds() */

    /** One folder of the WAV files for every rig of the run, written once. */
    static const std::filesystem::path& folder() {
        static const test::TempDir dir;
        static const bool written = [] {
            std::filesystem::create_directories(dir / "assets/audio");
            const std::string wav = test::wav_bytes(0.02, 22050, 1);
            for (std::string_view k : KINDS) {
                std::ofstream(dir / ("assets/audio/" + std::string(k) + ".wav"), std::ios::binary) << wav;
            }
            return true;
        }();
        (void)written;
        return dir.path();
    }
    /** The starts since the last call as "kind@dB", kinds in KINDS order. */
    std::vector<std::string> sounds() {
        seen.resize(audio.players.size(), 0);
        std::vector<std::string> out;
        char buf[64];
        for (std::string_view k : KINDS) {
            const eng::SoundRef sound = audio.sound("assets/audio/" + std::string(k) + ".wav");
            for (size_t i = 0; i < audio.players.size(); ++i) {
                const test::RecordingAudio::Record& r = *audio.players[i];
                if (r.sound != sound || r.plays == seen[i]) continue;
                std::snprintf(buf, sizeof buf, "%.*s@%g", int(k.size()), k.data(), r.volume_db);
                out.emplace_back(buf);
            }
        }
        for (size_t i = 0; i < audio.players.size(); ++i) seen[i] = audio.players[i]->plays;
        return out;
    }
};

struct CombatRig : CombatSounds, DispatchHarness {
    static constexpr eng::Vec2 SELF{640, 1120};
    static constexpr eng::Vec2 MONSTER{900, 1120};

    /** self: state keys over the defaults (hp 1000 of 1000). */
    explicit CombatRig(const eng::Json& self = eng::Json::object()) {
        eng::Json state{{"id", 7}, {"level", 30}, {"sect", 1}, {"branch", 1}, {"element", 0},
                        {"hp", 1000}, {"hpMax", 1000}, {"x", SELF.x}, {"y", SELF.y}};
        for (const auto& [k, v] : self.items()) state[k] = v;
        eng::Json monsters = eng::Json::array({{{"id", 501}, {"x", MONSTER.x}, {"y", MONSTER.y}, {"hp", 500},
                                                {"hpMax", 500}}});
        main.audio = &audio;
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", "forest"}}}, {"monsters", monsters}});
        log.clear();
    }
    /** A "combat" message: the own basic attack on 501 unless fields say otherwise. */
    void combat(const eng::Json& fields) {
        eng::Json msg{{"t", "combat"}, {"src", 7}, {"target", 501}};
        for (const auto& [k, v] : fields.items()) msg[k] = v;
        main._on_message(msg);
    }
    FakeActor& me() { return *world.me; }
    FakeActor& mob() { return *world.monster("501"); }
    RecordingFx& fx() { return world.recording_fx(); }
    QuilFeedback& fb() { return main.feedback; }

    /** The effect calls in order as "strip:name@scale", "glow:kind@scale", "shot:name@scale"
     *  and "fx:kind"; numbers and other calls left out. */
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        char buf[96];
        for (const CallLog::Call& c : log.calls) {
            const float scale = eng::read_float(c.args, "scale");
            if (c.name == "spawn_strip") {
                std::snprintf(buf, sizeof buf, "strip:%s@%.3f", eng::read_str(c.args, "name").c_str(), scale);
            } else if (c.name == "spawn_glow") {
                std::snprintf(buf, sizeof buf, "glow:%s@%.3f", eng::read_str(c.args, "kind").c_str(), scale);
            } else if (c.name == "spawn_projectile_strip") {
                std::snprintf(buf, sizeof buf, "shot:%s@%.3f", eng::read_str(c.args, "name").c_str(), scale);
            } else if (c.name == "spawn_fx") {
                std::snprintf(buf, sizeof buf, "fx:%s", eng::read_str(c.args, "kind").c_str());
            } else {
                continue;
            }
            out.emplace_back(buf);
        }
        return out;
    }
    /** The floating texts as {text, args}. */
    std::vector<const CallLog::Call*> numbers() const { return log.all("spawn_number"); }
    /** The spawn_glow call of that kind, null args when none. */
    const eng::Json& glow(std::string_view kind) const {
        for (const CallLog::Call* c : log.all("spawn_glow")) {
            if (eng::read_str(c->args, "kind") == kind) return c->args;
        }
        return eng::null_json();
    }
    const eng::Json& strip(std::string_view name) const {
        for (const CallLog::Call* c : log.all("spawn_strip")) {
            if (eng::read_str(c->args, "name") == name) return c->args;
        }
        return eng::null_json();
    }
    const eng::Json& number(std::string_view text) const {
        for (const CallLog::Call* c : log.all("spawn_number")) {
            if (eng::read_str(c->args, "text") == text) return c->args;
        }
        return eng::null_json();
    }
};

/** A recorded point or colour against the expected values, to float precision. */
inline void expect_near(const eng::Json& got, std::initializer_list<double> want, const char* what) {
    ASSERT_TRUE(got.is_array()) << what;
    ASSERT_EQ(got.size(), want.size()) << what;
    size_t i = 0;
    for (double w : want) EXPECT_NEAR(got[i++].get<double>(), w, 1e-4) << what << " [" << i - 1 << "]";
}
