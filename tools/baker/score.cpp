/*
 * Turns the text of a score into tracks of notes with times in seconds, plus the settings for
 * mastering them. Lines become statements made of words; playing starts only when all statements
 * have been read, so a track can use a phrase or a tempo that stands further down. While playing,
 * a track keeps its position in beats and converts it to seconds, swing included, as notes are
 * written. Words are views into the text, and phrases and tracks are spans over the word lists, so
 * both must live until the playing is done.
 */
#include "baker/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include "baker/general_midi.h"
#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

constexpr std::size_t kMaxTracks = 16;
constexpr double kMaxSeconds = 300;
constexpr int kMaxWordsPlayed = 200'000;
constexpr int kMaxDepth = 32;
constexpr int kMaxMidiValue = 127;
constexpr int kAccent = 24;
constexpr double kStaccato = 0.45;
constexpr double kTolerance = 1e-6;
constexpr int kOctave = 12;
// The index of a letter is its distance from C in semitones, and a dot is a black key: E is 4, F
// is 5.
constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";

struct Word {
    std::string_view text;
    int line = 0;
};
using Words = std::span<const Word>;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An opening bracket is a word of its own; a closing one starts a word, which carries the suffixes.
void SplitLine(std::string_view line, int number, std::vector<Word>& words) {
    // Only a `#` at the start of a word begins a comment; the one in `F#4` belongs to the note.
    while (!line.empty() && line.front() != '#') {
        std::size_t length = 1;
        if (!IsSpace(line.front())) {
            // Searching from 1 keeps a leading `)` or `]` together with its suffixes: `(C4 E4)*2`
            // splits into `(`, `C4`, `E4` and `)*2`.
            if (line.find_first_of("([|") != 0) length = std::min(line.find_first_of(" \t\r()[]|", 1), line.size());
            words.push_back({line.substr(0, length), number});
        }
        line.remove_prefix(length);
    }
}

std::vector<std::vector<Word>> SplitStatements(std::string_view text) {
    std::vector<std::vector<Word>> statements;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        std::vector<Word> words;
        SplitLine(line, number, words);
        if (words.empty()) continue;
        // Blank and comment lines were skipped above, so they don't end a statement; an indented
        // line continues the one before.
        if (statements.empty() || !IsSpace(line.front())) statements.emplace_back();
        statements.back().insert(statements.back().end(), words.begin(), words.end());
    }
    return statements;
}

// Reads one word from left to right.
class Reader {
public:
    explicit Reader(Word word) : word_(word), rest_(word.text) {}

    [[noreturn]] void Fail(std::string_view why) const {
        throw SourceError(word_.line, fmt::format("'{}': {}", word_.text, why));
    }

    char Peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    bool Take(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    void ExpectEnd() const {
        if (!rest_.empty()) Fail(fmt::format("unexpected '{}'", rest_));
    }

    template <class T>
    T Number(T least, T most) {
        // `from_chars` takes a minus sign but no plus.
        Take("+");
        T value{};
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // Written as a negation so that NaN, which `from_chars` can read into a double, is refused
        // too.
        if (error != std::errc{} || !(value >= least && value <= most)) {
            Fail(fmt::format("expected a number from {} to {}", least, most));
        }
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    std::string_view Name() {
        std::size_t length = 0;
        while (std::isalnum(static_cast<unsigned char>(Peek(length))) || Peek(length) == '_') ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return name;
    }

    bool AtNote() const { return Peek() >= 'A' && Peek() <= 'G'; }

    // True at "v80" for 'v'.
    bool AtSetting(char letter) const { return Peek() == letter && IsDigit(Peek(1)); }

    int NoteKey() {
        if (!AtNote()) Fail("expected a note");
        int key = static_cast<int>(kKeyboard.find(Peek()));
        rest_.remove_prefix(1);
        if (Take("#")) ++key;
        if (Take("b")) --key;
        if (!IsDigit(Peek())) Fail("a note needs its octave, as in C4");
        // Octave 0 starts at key 12, so C4 is 0 + 12 * 5 = 60 and Cb4 is 59.
        return key + kOctave * (Number(0, 9) + 1);
    }

    // In beats (quarter notes).
    double Duration(double secondsPerBeat) {
        double beats = 0;
        do {
            // Looks only as far as the next `+`, so notes and seconds can be mixed: `4+0.25s` at
            // 120 beats a minute is 1 + 0.5 = 1.5 beats.
            if (rest_.substr(0, rest_.find('+')).find('s') != std::string_view::npos) {
                beats += Number(0.0, kMaxSeconds) / secondsPerBeat;
                if (!Take("s")) Fail("expected seconds, as in 0.25s");
                continue;
            }
            double part = 4.0 / Number(1, 128);
            // Each dot adds half of what was added before it: `4..` is 1 + 0.5 + 0.25 = 1.75
            // beats. A `t` leaves two thirds, so `8t` is a third of a beat.
            for (double dot = part / 2; Take("."); dot /= 2) part += dot;
            beats += Take("t") ? part * 2 / 3 : part;
        } while (Take("+"));
        return beats;
    }

private:
    Word word_;
    std::string_view rest_;
};

// A value that moves evenly from `from` to `to` and then stays.
struct Ramp {
    int from = 0;
    int to = 0;
    // Start and length are in beats; without a length the ramp is at `to` at once.
    double start = 0;
    double length = 0;

    int At(double time) const {
        const double done = length > 0 ? std::clamp((time - start) / length, 0.0, 1.0) : 1.0;
        return static_cast<int>(std::lround(std::lerp(from, to, done)));
    }
};

// How notes are played; a phrase or group works on a copy.
struct Manner {
    double duration = 1;
    Ramp velocity{.from = 90, .to = 90};
    int accent = 0;
    int transpose = 0;
    // The share of its duration for which a note is held; above 1 it rings on into what follows.
    double gate = 0.95;
    // Counts nested phrases, groups and chords, to catch a phrase that plays itself.
    int depth = 0;
};

struct Timing {
    double secondsPerBeat = 0.5;
    double beatsPerBar = 4;
    double swing = 0.5;

    // Swing is the point within a beat at which its second half begins, and both halves are
    // stretched to fit. With 0.6, beat 2.5 moves to 2.6 and beat 2.75 to 2.8; 0.5 changes nothing.
    double Seconds(double beats) const {
        const double whole = std::floor(beats);
        const double part = beats - whole;
        const double swung = part < 0.5 ? part * 2 * swing : std::lerp(swing, 1.0, part * 2 - 1);
        return (whole + swung) * secondsPerBeat;
    }
};

using Phrases = std::map<std::string_view, Words>;

// Plays the words of one track into notes.
class Performer {
public:
    // Keeps references, so the timing, the phrases and the track must stay where they are until
    // the last call of Play.
    Performer(const Timing& timing, const Phrases& phrases, Track& track)
        : timing_(timing), phrases_(phrases), track_(track) {}

    double Beat() const { return beat_; }

    // Takes the manner by value: what a phrase or group changes in it ends with it. The position
    // carries on, which lets Repeat call this again for another round.
    void Play(Words words, Manner manner) {
        if (!words.empty() && ++manner.depth > kMaxDepth) Reader(words.front()).Fail("a phrase plays itself");
        for (std::size_t i = 0; i < words.size(); ++i) {
            Reader word(words[i]);
            if (word.Take("|")) {
                CheckBarLine(word);
            } else if (word.Take("@")) {
                // An absolute position, counted from the start of the track; it may lie before the
                // current one.
                beat_ = word.Duration(timing_.secondsPerBeat);
                word.ExpectEnd();
            } else if (word.AtSetting('v')) {
                manner.velocity = ReadRamp(word, "v", 1);
            } else if (word.AtSetting('x')) {
                AddSwell(ReadRamp(word, "x", 0));
            } else if (word.Peek() == '(' || word.Peek() == '[') {
                // Skips to the closing bracket; the loop's own increment then goes past it.
                i += PlayBrackets(words.subspan(i), manner);
            } else if (word.AtNote()) {
                PlayNote(word, manner);
            } else {
                PlayName(word, manner);
            }
        }
    }

private:
    void CheckBarLine(const Reader& word) const {
        // Durations such as triplets don't add up exactly, hence the tolerance. Beat 7.5 in bars
        // of 4 is reported as 3.5 quarter notes into bar 2.
        const double bars = beat_ / timing_.beatsPerBar;
        if (std::abs(bars - std::round(bars)) < kTolerance) return;
        word.Fail(fmt::format("this is {:.4g} quarter notes into bar {}", std::fmod(beat_, timing_.beatsPerBar),
                              static_cast<int>(bars) + 1));
    }

    // The ramp starts at the current position. Velocities have a `least` of 1, as MIDI takes a
    // note-on with velocity 0 for a release.
    Ramp ReadRamp(Reader& word, std::string_view letter, int least) const {
        word.Take(letter);
        Ramp ramp{.start = beat_};
        ramp.from = ramp.to = word.Number(least, kMaxMidiValue);
        if (word.Take(">")) {
            ramp.to = word.Number(least, kMaxMidiValue);
            if (!word.Take(":")) word.Fail("a gradual change needs a duration");
            ramp.length = word.Duration(timing_.secondsPerBeat);
        }
        word.ExpectEnd();
        return ramp;
    }

    void AddSwell(const Ramp& ramp) {
        track_.swells.push_back({timing_.Seconds(beat_), ramp.length * timing_.secondsPerBeat, ramp.from, ramp.to});
    }

    // Reads what follows a note, a name or a closing bracket, and calls `play` once for each repeat.
    template <class Play>
    void WithSuffixes(Reader& word, Manner& manner, Play play) {
        // The suffixes must come in the order below. They apply to this word alone, except the
        // duration, which is also written back to the caller's manner and so holds for the words
        // after it.
        Manner own = manner;
        if (word.Peek() == '+' || word.Peek() == '-') own.transpose += word.Number(-96, 96);
        if (word.Take("!")) own.accent += kAccent;
        if (word.Take("'")) own.gate *= kStaccato;
        if (word.Take(":")) own.duration = manner.duration = word.Duration(timing_.secondsPerBeat);
        const int repeats = word.Take("*") ? word.Number(1, 999) : 1;
        word.ExpectEnd();
        for (int i = 0; i < repeats; ++i) {
            play(own);
            // Nested repeats are counted here too, so a `*999` within a `*999` stops at the limit
            // even if it takes no time.
            if (++played_ > kMaxWordsPlayed || timing_.Seconds(beat_) > kMaxSeconds) word.Fail("the track is too long");
        }
    }

    // Returns the index of the closing bracket.
    std::size_t PlayBrackets(Words words, Manner& manner) {
        const bool chord = words.front().text == "[";
        const char open = chord ? '[' : '(';
        const std::string_view close = chord ? "]" : ")";
        std::size_t last = 1;
        // Counts only brackets of its own kind; the other kind is matched when the words inside
        // are played.
        for (int depth = 1;; ++last) {
            if (last == words.size()) Reader(words.front()).Fail("never closed");
            if (words[last].text.starts_with(open)) ++depth;
            if (words[last].text.starts_with(close) && --depth == 0) break;
        }
        const Words inside = words.subspan(1, last - 1);
        Reader suffixes(words[last]);
        suffixes.Take(close);
        WithSuffixes(suffixes, manner, [&](const Manner& own) { chord ? PlayChord(inside, own) : Play(inside, own); });
        return last;
    }

    // The voices all start at the same position, and the chord lasts its own duration, however
    // long a voice rings. As a voice is played as a single word, a group within a chord fails as
    // never closed.
    void PlayChord(Words voices, const Manner& manner) {
        const double start = beat_;
        for (const Word& voice : voices) {
            beat_ = start;
            Play({&voice, 1}, manner);
        }
        beat_ = start + manner.duration;
    }

    void PlayNote(Reader& word, Manner& manner) {
        const int key = word.NoteKey();
        if (word.Take("..")) return PlayRun(word, manner, key, word.NoteKey());
        const int slide = word.Take(">") ? word.NoteKey() - key : 0;
        if (std::abs(slide) > kSlideRange) word.Fail("a slide spans at most two octaves");
        WithSuffixes(word, manner, [&](const Manner& own) { Sound(word, own, key + own.transpose, slide); });
    }

    void PlayRun(Reader& word, Manner& manner, int first, int last) {
        std::vector<int> keys;
        for (int key = first; key != last; key += first < last ? 1 : -1) {
            // The first and last keys stand as written; between them only white keys are used, so
            // `C4..G4` gives 60, 62, 64, 65, 67.
            if (key == first || kKeyboard[static_cast<std::size_t>(key % kOctave)] != '.') keys.push_back(key);
        }
        keys.push_back(last);
        // A copy, because the duration is divided among the keys anew in each repeat: five keys in
        // a quarter note get 0.2 beats each.
        WithSuffixes(word, manner, [&](Manner own) {
            own.duration /= static_cast<double>(keys.size());
            for (const int key : keys) Sound(word, own, key + own.transpose);
        });
    }

    void PlayName(Reader& word, Manner& manner) {
        const std::string_view name = word.Name();
        // Phrases are looked up first, so a phrase named like a drum hides that drum.
        if (const auto phrase = phrases_.find(name); phrase != phrases_.end()) {
            WithSuffixes(word, manner, [&](const Manner& own) { Play(phrase->second, own); });
        } else if (name == "r") {
            WithSuffixes(word, manner, [&](const Manner& own) { beat_ += own.duration; });
        } else if (const auto key = DrumKey(name)) {
            if (!track_.drums) word.Fail("a drum needs a track with a drum kit");
            // Transposing leaves drums alone, as their keys stand for sounds, not pitches.
            WithSuffixes(word, manner, [&](const Manner& own) { Sound(word, own, *key); });
        } else {
            word.Fail("not a note, a drum or a phrase");
        }
    }

    void Sound(const Reader& word, const Manner& manner, int key, int slide = 0) {
        if (key < 0 || key > kMaxMidiValue) word.Fail("off the keyboard");
        const double start = timing_.Seconds(beat_);
        // The length is the distance between two swung times, so with swing the first eighth of a
        // beat is held longer than the second. The velocity is capped after the accent: 110 + 24
        // gives 127.
        track_.notes.push_back({.start = start,
                                .length = (timing_.Seconds(beat_ + manner.duration) - start) * manner.gate,
                                .key = key,
                                .velocity = std::min(manner.velocity.At(beat_) + manner.accent, kMaxMidiValue),
                                .slide = slide});
        beat_ += manner.duration;
    }

    const Timing& timing_;
    const Phrases& phrases_;
    Track& track_;
    double beat_ = 0;
    int played_ = 0;
};

// A track statement with its options read.
struct Part {
    Track track;
    Manner manner;
    bool repeat = false;
    Words words;
};

// Takes the reader by value, so a word that is no option stays whole and becomes the first of the
// notes.
bool ReadOption(Reader word, Part& part) {
    if (word.Take("volume=")) {
        part.track.volume = word.Number(0, kMaxMidiValue);
    } else if (word.Take("pan=")) {
        part.track.pan = word.Number(-64, 63);
    } else if (word.Take("reverb=")) {
        part.track.reverb = word.Number(0, kMaxMidiValue);
    } else if (word.Take("chorus=")) {
        part.track.chorus = word.Number(0, kMaxMidiValue);
    } else if (word.Take("transpose=")) {
        part.manner.transpose = word.Number(-96, 96);
    } else if (word.Take("gate=")) {
        part.manner.gate = word.Number(0.01, 32.0);
    } else if (word.Take("repeat")) {
        part.repeat = true;
    } else {
        return false;
    }
    word.ExpectEnd();
    return true;
}

class Parser {
public:
    Score Parse(std::string_view text) {
        // Must outlive Perform, as phrases and parts hold spans into these lists.
        const auto statements = SplitStatements(text);
        for (const auto& statement : statements) ReadStatement(statement);
        Perform();
        return std::move(score_);
    }

private:
    void ReadStatement(Words words) {
        const std::string_view keyword = words.front().text;
        if (keyword == "phrase") return ReadPhrase(words);
        if (keyword == "track") return ReadTrack(words);
        if (words.size() == 1 && keyword == "music") {
            score_.mastering.music = true;
        } else if (words.size() == 1 && keyword == "loop") {
            score_.mastering.loop = true;
        } else if (words.size() != 2 || !ReadSetting(keyword, Reader(words[1]))) {
            Reader(words.front()).Fail("not a statement (the notes of a track are indented)");
        }
    }

    bool ReadSetting(std::string_view name, Reader value) {
        if (name == "tempo") {
            timing_.secondsPerBeat = 60 / value.Number(20.0, 600.0);
        } else if (name == "meter") {
            const int count = value.Number(1, 32);
            // In quarter notes: 6/8 gives 6 * 4 / 8 = 3, and a plain 3 counts quarters.
            timing_.beatsPerBar = count * 4.0 / (value.Take("/") ? value.Number(1, 32) : 4);
        } else if (name == "swing") {
            timing_.swing = value.Number(0.5, 0.8);
        } else if (name == "length") {
            score_.mastering.length = value.Number(0.01, kMaxSeconds);
        } else if (name == "level") {
            score_.mastering.levelDb = value.Number(-40.0, 12.0);
        } else if (name == "room") {
            score_.room = value.Number(0.0, 1.0);
        } else {
            return false;
        }
        value.ExpectEnd();
        return true;
    }

    void ReadPhrase(Words words) {
        if (words.size() < 4 || words[2].text != "=") Reader(words.front()).Fail("expected: phrase NAME = notes");
        Reader word(words[1]);
        // Play would take such a word for a note or a setting before it looked for a phrase, so
        // `Bass` and `v2` can't be names.
        if (word.AtNote() || word.AtSetting('v') || word.AtSetting('x')) word.Fail("reads as a note or a setting");
        const std::string_view name = word.Name();
        word.ExpectEnd();
        if (name == "r" || !phrases_.emplace(name, words.subspan(3)).second) word.Fail("this name is taken");
    }

    void ReadTrack(Words words) {
        if (words.size() < 2) Reader(words.front()).Fail("expected an instrument");
        // Each track gets a MIDI channel to itself, and there are 16.
        if (parts_.size() == kMaxTracks) Reader(words.front()).Fail("too many tracks");
        Part& part = parts_.emplace_back();
        const auto kit = DrumKitProgram(words[1].text);
        const auto program = kit ? kit : InstrumentProgram(words[1].text);
        if (!program) Reader(words[1]).Fail("no such instrument");
        part.track.drums = kit.has_value();
        part.track.program = *program;
        part.words = words.subspan(2);
        while (!part.words.empty() && ReadOption(Reader(part.words.front()), part)) part.words = part.words.subspan(1);
    }

    void Perform() {
        std::vector<Performer> performers;
        double lastBeat = 0;
        for (Part& part : parts_) {
            // The performers are kept, as a repeating track goes on from the position where its
            // first round stopped.
            Performer& performer = performers.emplace_back(timing_, phrases_, part.track);
            performer.Play(part.words, part.manner);
            lastBeat = std::max(lastBeat, performer.Beat());
        }
        score_.end = timing_.Seconds(lastBeat);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i].repeat) Repeat(parts_[i], performers[i], lastBeat);
            score_.tracks.push_back(std::move(parts_[i].track));
        }
        // True for a score without tracks as well.
        if (std::ranges::all_of(score_.tracks, [](const Track& track) { return track.notes.empty(); })) {
            throw SourceError(1, "the score has no notes");
        }
        // Gives the loop the length of the written beats, so that mastering folds what rings on
        // after them into the start.
        if (score_.mastering.loop && !score_.mastering.length) score_.mastering.length = score_.end;
    }

    void Repeat(Part& part, Performer& performer, double lastBeat) const {
        // Plays whole rounds until the end is reached: a part of 4 beats under an end at beat 10
        // goes on to beat 12, and its notes from beat 10 on are dropped below. `before` ends the
        // loop when a round makes no headway, as with a part that has no words.
        for (double before = 0; performer.Beat() > before && performer.Beat() < lastBeat - kTolerance;) {
            before = performer.Beat();
            performer.Play(part.words, part.manner);
        }
        std::erase_if(part.track.notes, [&](const Note& note) { return note.start > score_.end - kTolerance; });
    }

    Score score_;
    Timing timing_;
    Phrases phrases_;
    std::vector<Part> parts_;
};

}  // namespace

Score ParseScore(std::string_view text) { return Parser().Parse(text); }

}  // namespace vorandel::baker
