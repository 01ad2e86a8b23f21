/*
 * Brings rendered audio to its final length and loudness and keeps its peaks under the ceiling.
 * The order of the steps matters: the length is settled first, because a folded or cut tail
 * changes both peak and loudness; one gain for the whole clip then sets the level; limiting comes
 * last and deals with the peaks which that gain pushed too high. A loop has its tail mixed into
 * its beginning, and is limited across the seam.
 */
#include "baker/master.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

constexpr double kMusicLoudnessDb = -22;
constexpr double kEffectLoudnessDb = -14;
// The ear sums up loudness over about this time, so a short click needs a higher peak than a chord.
constexpr double kMomentSeconds = 0.2;
constexpr double kDiedAwayDb = -46;
constexpr double kSilenceDb = -90;
constexpr double kFadeSeconds = 0.08;
// A clip stays quieter than asked for rather than being squashed by more than this.
constexpr double kMostLimitingDb = 6;
constexpr double kAttackSeconds = 0.003;
constexpr double kReleaseSeconds = 0.08;

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
double Amplitude(double db) { return std::pow(10, db / 20); }
float Peak(const Frame& frame) { return std::max(std::abs(frame[0]), std::abs(frame[1])); }

float Peak(const Audio& audio) {
    float peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, Peak(frame));
    return peak;
}

void Scale(Frame& frame, double gain) {
    for (float& sample : frame) sample = static_cast<float>(sample * gain);
}

// Mixes what rings on past `length` into the start, as it would sound when the loop comes round:
// with a length of 100, frame 230 is added to frame 30. Shorter audio is padded with silence.
// `length` must not be 0, because of the modulo.
void FoldTail(Audio& audio, std::size_t length) {
    for (std::size_t i = length; i < audio.size(); ++i) {
        audio[i % length][0] += audio[i][0];
        audio[i % length][1] += audio[i][1];
    }
    audio.resize(length);
}

// Silent or empty audio gives 0, since no frame exceeds a floor of 0.
std::size_t AudibleLength(const Audio& audio) {
    const double floor = Peak(audio) * Amplitude(kDiedAwayDb);
    const auto last = std::find_if(audio.rbegin(), audio.rend(), [&](const Frame& f) { return Peak(f) > floor; });
    return static_cast<std::size_t>(audio.rend() - last);
}

void CutAt(Audio& audio, std::size_t length) {
    audio.resize(length);
    // At most a third of the clip fades, so a very short one keeps its start. The last frame gets
    // a gain of 0.
    const std::size_t fade = std::min(Frames(kFadeSeconds), length / 3);
    for (std::size_t i = 0; i < fade; ++i) {
        Scale(audio[length - 1 - i], static_cast<double>(i) / static_cast<double>(fade));
    }
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The power of each frame as the ear weighs it (the K-weighting of ITU-R BS.1770, at our sample rate).
std::vector<double> WeightedPower(const Audio& audio) {
    std::vector<double> power(audio.size());
    for (std::size_t channel = 0; channel < 2; ++channel) {
        // The filters carry state from one sample to the next, so each channel needs fresh ones.
        Biquad shelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
        Biquad highPass{1, -2, 1, -1.989170, 0.989199};
        for (std::size_t i = 0; i < audio.size(); ++i) {
            const double sample = highPass(shelf(audio[i][channel]));
            power[i] += sample * sample;
        }
    }
    return power;
}

// As an amplitude: that of the loudest stretch of `window` frames.
double Loudness(const Audio& audio, std::size_t window) {
    const std::vector<double> power = WeightedPower(audio);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even when the clip is shorter, so a short click counts as quieter
    // than a lasting sound.
    return std::sqrt(loudest / static_cast<double>(window));
}

// Turns the gain down smoothly before each peak and up again after it; in a loop, across the seam too.
void Limit(Audio& audio, bool loop) {
    std::vector<double> gains;
    gains.reserve(audio.size());
    // A frame with a peak of 1.6 gets 0.5; one at or below the ceiling gets 1.
    for (const Frame& frame : audio) gains.push_back(kCeiling / std::max(Peak(frame), kCeiling));
    const auto smooth = [loop](auto first, auto last, double seconds) {
        const double recovery = 1 / (seconds * kSampleRate);
        double gain = 1;
        for (int lap = 0; lap < (loop ? 2 : 1); ++lap) {
            // The gain never rises above what the frame itself allows, and creeps back towards 1
            // by a fixed share of the remaining distance. Run backwards, this makes the gain fall
            // ahead of a peak. The second lap of a loop starts with the gain left at the far end
            // of the first.
            for (auto at = first; at != last; ++at) gain = *at = std::min(*at, gain + (1 - gain) * recovery);
        }
    };
    smooth(gains.rbegin(), gains.rend(), kAttackSeconds);
    smooth(gains.begin(), gains.end(), kReleaseSeconds);
    for (std::size_t i = 0; i < audio.size(); ++i) Scale(audio[i], gains[i]);
}

}  // namespace

Audio Master(Audio audio, const Mastering& mastering) {
    const std::size_t length = mastering.length ? Frames(*mastering.length) : AudibleLength(audio);
    if (mastering.loop && length > 0) {
        FoldTail(audio, length);
    } else {
        CutAt(audio, length);
    }
    const double peak = Peak(audio);
    // Also stops a clip of length 0, for which the gain below would need a division by zero.
    if (peak < Amplitude(kSilenceDb)) throw SourceError(1, "nothing can be heard; are the notes in range?");

    const double target = Amplitude((mastering.music ? kMusicLoudnessDb : kEffectLoudnessDb) + mastering.levelDb);
    const double loudness = Loudness(audio, mastering.music ? length : Frames(kMomentSeconds));
    // The second bound leaves the peak at no more than about 1.6, twice the ceiling, whatever the
    // target asks.
    const double gain = std::min(target / loudness, kCeiling * Amplitude(kMostLimitingDb) / peak);
    for (Frame& frame : audio) Scale(frame, gain);
    Limit(audio, mastering.loop);
    return audio;
}

}  // namespace vorandel::baker
