/*
 * Feeds synthetic 1 kHz tones to Master and measures the level and length of what comes back. The
 * envelope given to Tone shapes each case: steady, with a spike, dying away, or ringing past the
 * end of a loop. PeakDb then compares stretches of the result in decibels.
 */
#include "baker/master.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

// A 1 kHz tone whose amplitude at each second is `envelope`.
Audio Tone(double seconds, auto envelope) {
    Audio audio(static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        audio[i].fill(static_cast<float>(envelope(time) * std::sin(2 * std::numbers::pi * 1000 * time)));
    }
    return audio;
}

// Looks at the first channel only. Pure silence gives minus infinity, and a stretch past the end
// of the audio throws.
double PeakDb(const Audio& audio, double from, double to) {
    float peak = 0;
    for (int i = static_cast<int>(from * kSampleRate); i < to * kSampleRate; ++i) {
        peak = std::max(peak, std::abs(audio.at(i)[0]));
    }
    return 20 * std::log10(peak);
}

TEST(Master, MatchesLoudnessWhateverWasRendered) {
    const auto level = [](double amplitude, Mastering mastering) {
        return PeakDb(Master(Tone(0.5, [=](double) { return amplitude; }), mastering), 0, 0.3);
    };
    const double usual = level(0.9, {});
    EXPECT_NEAR(level(0.002, {}), usual, 0.1);
    EXPECT_NEAR(level(0.1, {.levelDb = -6}), usual - 6, 0.1);
    EXPECT_LT(level(0.1, {.music = true}), usual - 6);
    // Silence has no loudness that a gain could bring up to the usual level.
    EXPECT_THROW(level(0, {}), SourceError);
}

TEST(Master, LimitsAPeakWithoutTurningTheRestDown) {
    const Audio steady = Master(Tone(1, [](double) { return 0.1; }), {.levelDb = 10});
    // The spike is one cycle long and 2.5 times, or 8 dB, above the rest. It must land on the
    // ceiling while the first 0.4 seconds stay as loud as without it.
    const Audio spiked = Master(Tone(1, [](double t) { return t > 0.5 && t < 0.501 ? 0.25 : 0.1; }), {.levelDb = 10});
    EXPECT_NEAR(PeakDb(spiked, 0, 1), 20 * std::log10(kCeiling), 0.001);
    EXPECT_NEAR(PeakDb(spiked, 0, 0.4), PeakDb(steady, 0, 0.4), 0.5);
}

TEST(Master, EndsInSilenceAtTheGivenLengthOrWhenItHasDiedAway) {
    const Audio sound = Tone(2, [](double t) { return t < 0.5 ? 0.5 : 0.0001; });
    // At 44,100 frames a second, 0.2 s cuts the sound and 3 s pads it. With no length it ends near
    // 0.5 s, where the tone falls by 74 dB.
    for (const auto& [length, frames] : {std::pair{std::optional(0.2), 8820}, {3.0, 132300}, {{}, 22050}}) {
        const Audio clip = Master(sound, {.length = length});
        EXPECT_NEAR(clip.size(), frames, length ? 0 : 10);
        EXPECT_EQ(clip.back()[0], 0);
    }
}

TEST(Master, ALoopsTailRingsOnIntoItsStart) {
    const Audio clip =
        Master(Tone(2, [](double t) { return t > 0.8 && t < 1.2 ? 0.5 : 0; }), {.loop = true, .length = 1});
    ASSERT_EQ(clip.size(), kSampleRate);
    // The burst runs from 0.8 to 1.2 s, so its last 0.2 s must be mixed into the start. Otherwise
    // the start would be silent.
    EXPECT_NEAR(PeakDb(clip, 0, 0.002), PeakDb(clip, 0.998, 1), 0.1);
    EXPECT_NEAR(PeakDb(clip, 0, 0.002), PeakDb(clip, 0, 1), 0.1);
}

}  // namespace
}  // namespace vorandel::baker
