/*
 * Makes a finished clip out of a parsed score. The score is written as MIDI, played into a float
 * wave file by fluidsynth, read back, mastered, and encoded as Ogg Vorbis. The files in between
 * are temporary ones named after the target. Reading serves both this path and callers who want a
 * clip's samples or length.
 */
#include "baker/clip.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include "baker/midi.h"

namespace vorandel::baker {
namespace {

// A clip's key covers the score's text but not this font, the quality or the settings below. After
// changing one of them, raise kRecipeVersion in baker.cpp, or old clips stay in use.
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kVorbisQuality = 0.5;
// The encoder copies what it is handed to the stack.
constexpr std::size_t kFramesPerWrite = 4096;

// Insists on two channels because a frame of Audio holds two samples, and readf writes as many per
// frame as the file has.
SndfileHandle Open(const fs::path& path) {
    SndfileHandle file(path.c_str());
    if (file.error() || file.channels() != 2) throw std::runtime_error("cannot read the clip " + path.string());
    return file;
}

Audio Synthesise(const Score& score, const fs::path& scratch) {
    // These must live until ReadClip has returned, as fluidsynth reads two of them and writes the
    // third.
    const TemporaryFile midi(scratch), commands(scratch), wave(scratch);
    WriteFile(midi.Path(), ToMidi(score));
    // Samples are unpacked when a channel picks their instrument. Loading the font without a reset keeps the channels
    // from all picking the piano, which alone takes a second.
    WriteFile(commands.Path(), fmt::format("load {} 0\n", kSoundFont));
    std::vector<std::string> arguments = {"fluidsynth", "-niq", "-f", commands.Path(), "-F", wave.Path(),
                                          "-T",         "wav",  "-O", "float"};
    // The sample rate has to be ours: ReadClip neither checks nor converts it, so another rate
    // would change pitch and length.
    const std::string settings[] = {
        "synth.default-soundfont=",
        "synth.dynamic-sample-loading=1",
        "synth.lock-memory=0",
        "synth.midi-bank-select=xg",
        "player.reset-synth=0",
        "synth.reverb.damp=0.35",
        "synth.reverb.width=0.9",
        fmt::format("synth.reverb.room-size={}", score.room),
        fmt::format("synth.sample-rate={}", kSampleRate),
    };
    for (const std::string& setting : settings) arguments.insert(arguments.end(), {"-o", setting});
    arguments.push_back(midi.Path());
    RunProgram(std::move(arguments));
    return ReadClip(wave.Path());
}

void Encode(const Audio& audio, const fs::path& target) {
    SndfileHandle file(target.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, kSampleRate);
    double quality = kVorbisQuality;
    // Has to come before the first write, when the encoder is set up.
    file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (std::size_t at = 0; at < audio.size(); at += kFramesPerWrite) {
        // 10,000 frames go out as 4096, 4096 and 1808.
        const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, audio.size() - at));
        if (file.writef(audio[at].data(), count) != count) throw std::runtime_error("cannot write " + target.string());
    }
}

}  // namespace

void BakeClip(const Score& score, const fs::path& target) {
    // Checked first, so that the error names the package to install.
    if (!fs::exists(kSoundFont)) throw std::runtime_error("install musescore-general-soundfont-small");
    Encode(Master(Synthesise(score, target), score.mastering), target);
}

Audio ReadClip(const fs::path& path) {
    SndfileHandle file = Open(path);
    Audio audio(static_cast<std::size_t>(file.frames()));
    // Keeps only the frames that were really read. Empty audio has no front to read into.
    if (!audio.empty()) audio.resize(static_cast<std::size_t>(file.readf(audio.front().data(), file.frames())));
    return audio;
}

// Asks only for the frame count and the rate, without reading the samples.
double ClipSeconds(const fs::path& path) {
    const SndfileHandle file = Open(path);
    return static_cast<double>(file.frames()) / file.samplerate();
}

}  // namespace vorandel::baker
