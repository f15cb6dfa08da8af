/*
 * Loads a WAV file through SDL and turns it into interleaved 16-bit samples in the machine's byte
 * order. load() takes SDL's buffer, hands it to convert() and frees it whether or not that worked.
 * The sample rate is kept; only the sample format and channel count change.
 */
#include "engine/audio/wav_data.h"

#include <SDL.h>

#include <cstring>

namespace eng {

namespace {

/** SDL's conversion into out; false when SDL cannot convert the format. */
bool convert(const SDL_AudioSpec& spec, const Uint8* data, Uint32 len, WavData& out) {
    out.channels = spec.channels >= 2 ? 2 : 1;
    out.rate = spec.freq;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(out.channels), spec.freq) < 0) {
        return false;
    }
    // SDL converts in place, so the buffer gets len_mult times the input size to hold the largest
    // stage.
    std::vector<Uint8> work(static_cast<std::size_t>(len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, len);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // SDL_ConvertAudio sets len_cvt, so when no conversion is needed the input length counts
    // instead.
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : len;
    out.samples.resize(bytes / sizeof(int16_t));
    std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(int16_t));
    return true;
}

}  // namespace

double WavData::length() const {
    if (rate <= 0 || channels <= 0) return 0.0;
    // Whole frames come first: 88200 stereo samples are 44100 frames, 1 second at rate 44100.
    return static_cast<double>(samples.size() / static_cast<std::size_t>(channels)) / rate;
}

std::optional<WavData> WavData::load(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &len)) return std::nullopt;
    WavData out;
    // The length cap keeps len within the int that cvt.len holds.
    const bool ok = spec.freq > 0 && spec.channels > 0 && len < (1u << 30) && convert(spec, data, len, out);
    SDL_FreeWAV(data);
    if (!ok || out.samples.empty()) return std::nullopt;
    return out;
}

}  // namespace eng
