// A piece of music or a sound effect as timed notes, and the reader of its text form (see docs/assets.md).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vorandel::baker {

// How far a note can slide, in semitones either way.
inline constexpr int kSlideRange = 24;

// All times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
    int slide = 0;
};

// A change of a track's expression (0 to 127) that also reaches notes which already sound.
struct Swell {
    double start = 0;
    double length = 0;
    int from = 0;
    int to = 0;
};

struct Track {
    int program = 0;
    bool drums = false;
    int volume = 100;
    int pan = 0;
    int reverb = 40;
    int chorus = 0;
    std::vector<Note> notes;
    std::vector<Swell> swells;
};

// What becomes of the rendered sound.
struct Mastering {
    bool music = false;
    bool loop = false;
    // Always set for a loop.
    std::optional<double> length;
    double levelDb = 0;
};

struct Score {
    std::vector<Track> tracks;
    // Where the longest track ends.
    double end = 0;
    double room = 0.5;
    Mastering mastering;
};

// Throws `SourceError` at the first fault.
Score ParseScore(std::string_view text);

}  // namespace vorandel::baker
