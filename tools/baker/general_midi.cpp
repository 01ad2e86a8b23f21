/*
 * Looks up the names of instruments, drum kits and drums in fixed tables and turns them into the
 * numbers that go into a MIDI file. Instruments and drums share one search, because their numbers
 * follow from the position in the table; drum kits list theirs, as those numbers have gaps. A name
 * must match exactly, case included. An unknown one gives an empty result rather than an error, so
 * a caller can try one table after another and word the complaint itself.
 */
#include "baker/general_midi.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vorandel::baker {
namespace {

// clang-format off
constexpr std::string_view kInstruments[128] = {
    "piano", "bright_piano", "electric_grand", "honky_tonk", "electric_piano", "fm_piano", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music_box", "vibraphone", "marimba", "xylophone", "tubular_bells", "dulcimer",
    "drawbar_organ", "percussive_organ", "rock_organ", "church_organ", "reed_organ", "accordion", "harmonica",
    "bandoneon",
    "nylon_guitar", "steel_guitar", "jazz_guitar", "clean_guitar", "muted_guitar", "overdrive_guitar",
    "distortion_guitar", "guitar_harmonics",
    "acoustic_bass", "finger_bass", "pick_bass", "fretless_bass", "slap_bass", "pop_bass", "synth_bass",
    "synth_bass2",
    "violin", "viola", "cello", "contrabass", "tremolo_strings", "pizzicato", "harp", "timpani",
    "strings", "slow_strings", "synth_strings", "synth_strings2", "choir", "voice_oohs", "synth_voice",
    "orchestra_hit",
    "trumpet", "trombone", "tuba", "muted_trumpet", "french_horn", "brass", "synth_brass", "synth_brass2",
    "soprano_sax", "alto_sax", "tenor_sax", "baritone_sax", "oboe", "english_horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan_flute", "bottle", "shakuhachi", "whistle", "ocarina",
    "square_lead", "saw_lead", "calliope", "chiff_lead", "charang", "voice_lead", "fifths_lead", "bass_lead",
    "new_age_pad", "warm_pad", "polysynth", "choir_pad", "bowed_pad", "metallic_pad", "halo_pad", "sweep_pad",
    "rain", "soundtrack", "crystal", "atmosphere", "brightness", "goblins", "echoes", "sci_fi",
    "sitar", "banjo", "shamisen", "koto", "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle_bell", "agogo", "steel_drums", "woodblock", "taiko", "melodic_tom", "synth_drum", "reverse_cymbal",
    "fret_noise", "breath", "seashore", "bird", "telephone", "helicopter", "applause", "gunshot",
};

// The key of the first entry in kDrums. The others count up from it without gaps, so "snare", at
// index 3, is key 38; inserting or removing a name shifts the keys of all that follow it.
constexpr int kFirstDrumKey = 35;
constexpr std::string_view kDrums[] = {
    "kick2", "kick", "stick", "snare", "clap", "snare2", "tom1", "hat", "tom2", "pedal_hat", "tom3", "open_hat",
    "tom4", "tom5", "crash", "tom6", "ride", "china", "ride_bell", "tambourine", "splash", "cowbell", "crash2",
    "vibraslap", "ride2", "bongo_high", "bongo_low", "conga_mute", "conga_high", "conga_low", "timbale_high",
    "timbale_low", "agogo_high", "agogo_low", "cabasa", "maracas", "whistle_short", "whistle_long", "guiro_short",
    "guiro_long", "claves", "block_high", "block_low", "cuica_mute", "cuica", "triangle_mute", "triangle", "shaker",
    "jingle", "bell_tree", "castanets", "surdo_mute", "surdo",
};

constexpr std::pair<std::string_view, int> kDrumKits[] = {
    {"drums", 0},      {"room_drums", 8},  {"power_drums", 16}, {"electronic_drums", 24}, {"analog_drums", 25},
    {"jazz_drums", 32}, {"brush_drums", 40}, {"orchestra_drums", 48},
};
// clang-format on

std::optional<int> NumberOf(std::string_view name, std::span<const std::string_view> names, int first) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // Instruments pass 0 as `first`, so the index is the program itself: "violin" stands at index
    // 40 and gets 40.
    return first + static_cast<int>(found - names.begin());
}

}  // namespace

std::optional<int> InstrumentProgram(std::string_view name) { return NumberOf(name, kInstruments, 0); }

std::optional<int> DrumKey(std::string_view name) { return NumberOf(name, kDrums, kFirstDrumKey); }

// A kit's program can be 0, as it is for "drums", so callers must test whether there is a value,
// not whether it is zero.
std::optional<int> DrumKitProgram(std::string_view name) {
    for (const auto& [kit, program] : kDrumKits) {
        if (kit == name) return program;
    }
    return std::nullopt;
}

}  // namespace vorandel::baker
