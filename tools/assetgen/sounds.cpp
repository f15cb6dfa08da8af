// Short synthesised sounds: swept tones, noise bursts and a looping heartbeat.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "families.h"

namespace assetgen {

namespace {

constexpr float TAU = 6.2831853f;

/** What one sound is made of; frequencies in Hz, times in seconds. */
struct Voice {
    float seconds;
    // Only f0 decides whether there is a tone: with f0 at 0 the tone is silent even if f1 is set.
    float f0, f1;     ///< tone sweep from f0 to f1 (0: no tone)
    float noise;      ///< share of white noise, 0..1
    float attack;     ///< rise time
    // Loudness falls as exp(-decay * t): thunder, with 2.2 over 1.4 s, ends near 5 % of its start
    // even before the closing fade.
    float decay;      ///< exponential fall rate per second
    float vibrato;    ///< tremolo rate, 0 for none
    float gain;
};

// The same voice and seed give the same samples. A length too short for one sample skips the loop
// and returns a single zero, so the result is never empty.
std::vector<float> synth(const Voice& v, uint32_t seed) {
    const int n = int(v.seconds * SAMPLE_RATE);
    std::vector<float> out(size_t(std::max(n, 1)));
    float phase = 0, low = 0;
    uint32_t rng = seed * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / SAMPLE_RATE, k = t / v.seconds;
        // Adding up the phase keeps the wave continuous while the pitch slides; sin(TAU * f * t)
        // with a changing f would sweep too far. Thunder passes 45 Hz halfway from 60 to 30.
        phase += TAU * (v.f0 + (v.f1 - v.f0) * k) / SAMPLE_RATE;
        rng = rng * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat soonest in this kind of generator; the
        // other 24 map to -1 up to just under 1.
        const float white = float(rng >> 8) / float(1u << 24) * 2 - 1;
        low += (white - low) * 0.2f;  // darker noise reads as rumble, not hiss
        const float tone = v.f0 > 0 ? std::sin(phase) + 0.3f * std::sin(2 * phase) : 0.0f;
        // The floor of 1 ms prevents a division by zero when attack is 0.
        float env = std::min(1.0f, t / std::max(v.attack, 1e-3f)) * std::exp(-v.decay * t);
        env *= std::min(1.0f, (v.seconds - t) / 0.02f);  // no click at the end
        // Swings the loudness between half and full; the pitch stays as it is.
        if (v.vibrato > 0) env *= 0.75f + 0.25f * std::sin(TAU * v.vibrato * t);
        // The smoothing above cuts the noise to about a third of its level, and 2.5 wins most of
        // that back.
        out[size_t(i)] = v.gain * env * (tone * (1 - v.noise) + low * 2.5f * v.noise);
    }
    return out;
}

/** Two soft thumps per second, looping without a seam. */
std::vector<float> heartbeat() {
    std::vector<float> out(SAMPLE_RATE, 0.0f);
    // The beats fill 0 to 0.22 s and 0.28 to 0.50 s, so they do not overlap and the rest of the
    // second is silent, which hides the loop point.
    for (float start : {0.0f, 0.28f}) {
        const auto beat = synth({0.22f, 70, 45, 0.1f, 0.005f, 14, 0, start > 0 ? 0.5f : 0.7f}, 7);
        const size_t at = size_t(start * SAMPLE_RATE);
        for (size_t i = 0; i < beat.size() && at + i < out.size(); ++i) out[at + i] += beat[i];
    }
    return out;
}

}  // namespace

void write_sounds(AssetSink& sink) {
    struct Named { const char* name; Voice v; };
    const Named sounds[] = {
        {"thunder", {1.4f, 60, 30, 0.85f, 0.01f, 2.2f, 0, 0.9f}},
        {"tribulation_dawn", {1.2f, 440, 660, 0.05f, 0.2f, 1.8f, 5, 0.5f}},
        {"tribulation_fail", {1.0f, 220, 110, 0.15f, 0.02f, 2.5f, 0, 0.55f}},
        {"nguyen_anh", {0.9f, 330, 990, 0.1f, 0.08f, 3.0f, 7, 0.55f}},
        {"truy_phong", {0.35f, 900, 1600, 0.4f, 0.01f, 9, 0, 0.45f}},
        {"lien_chau", {0.5f, 1200, 700, 0.3f, 0.01f, 7, 18, 0.45f}},
        {"thien_vu", {0.8f, 500, 200, 0.5f, 0.02f, 4, 0, 0.5f}},
        {"tien_tran", {1.0f, 180, 90, 0.6f, 0.03f, 3, 0, 0.6f}},
        {"tinh_ha", {1.0f, 660, 330, 0.2f, 0.05f, 3, 9, 0.5f}},
        {"bach_ho", {0.7f, 160, 90, 0.45f, 0.02f, 4.5f, 12, 0.6f}},
        {"ky_lan", {0.7f, 240, 120, 0.4f, 0.02f, 4.5f, 10, 0.55f}},
        {"tu_duc", {0.6f, 700, 400, 0.3f, 0.01f, 5, 16, 0.5f}},
        {"rirez_loan", {0.7f, 520, 880, 0.2f, 0.02f, 4, 11, 0.5f}},
        {"loi_dieu", {0.8f, 400, 1200, 0.5f, 0.01f, 4, 20, 0.5f}},
        {"rirez_long", {0.9f, 110, 220, 0.4f, 0.05f, 3, 6, 0.6f}},
        {"kiem_ha", {0.9f, 880, 440, 0.35f, 0.03f, 3.5f, 0, 0.5f}},
        {"tru_tien", {1.1f, 140, 70, 0.5f, 0.04f, 2.8f, 4, 0.6f}},
        {"kinh_hong", {0.3f, 1400, 2200, 0.35f, 0.005f, 10, 0, 0.45f}},
        {"cu_kiem", {0.9f, 90, 45, 0.6f, 0.01f, 3.5f, 0, 0.7f}},
        {"van_kiem", {0.6f, 1000, 1500, 0.45f, 0.01f, 6, 24, 0.45f}},
        {"cast_dao", {0.25f, 300, 150, 0.6f, 0.005f, 14, 0, 0.45f}},
        {"cast_thuong", {0.25f, 420, 200, 0.55f, 0.005f, 14, 0, 0.45f}},
        {"cast_cung", {0.2f, 700, 300, 0.25f, 0.003f, 18, 0, 0.4f}},
        {"cast_phi_dao", {0.18f, 1500, 900, 0.5f, 0.003f, 20, 0, 0.4f}},
        {"cast_kiem", {0.25f, 1100, 600, 0.5f, 0.004f, 14, 0, 0.4f}},
        {"cast_quat", {0.3f, 500, 800, 0.7f, 0.02f, 10, 0, 0.4f}},
    };
    // Seeds follow row order, so a row inserted in the middle changes the noise of every sound
    // after it; one added at the end leaves the others as they were.
    uint32_t seed = 1;
    for (const auto& s : sounds) sink.sound(std::string("audio/") + s.name + ".wav", synth(s.v, seed++));
    sink.sound("audio/tribulation_heartbeat.wav", heartbeat());
}

}  // namespace assetgen
