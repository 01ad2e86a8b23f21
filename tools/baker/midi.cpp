/*
 * Collects the events of all tracks in one map ordered by tick, then writes them out as a MIDI
 * file with a single track. Within a tick the events keep the order in which they were added, and
 * much rests on that: a channel's settings come before its swells, those before its notes, and a
 * release before the next strike of the same key. Times arrive in seconds and become ticks at a
 * fixed rate, so the score's tempo plays no part here. Finishing adds the end mark and must come
 * last.
 */
#include "baker/midi.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

namespace vorandel::baker {
namespace {

// A file without a tempo runs at two quarter notes a second.
constexpr int kTicksPerQuarter = 1000;
constexpr double kTicksPerSecond = 2 * kTicksPerQuarter;
constexpr double kGlideStep = 0.004;
constexpr double kShortestNote = 0.005;
constexpr double kTailSeconds = 2;
constexpr int kBendCentre = 8192;
constexpr int kPanCentre = 64;
constexpr int kDrumBank = 127;

enum Status { NoteOff = 0x80, NoteOn = 0x90, Control = 0xb0, Program = 0xc0, Bend = 0xe0, Meta = 0xff };
enum Controller {
    Bank = 0,
    DataEntry = 6,
    Volume = 7,
    Pan = 10,
    Expression = 11,
    Reverb = 91,
    Chorus = 93,
    ParameterLow = 100,
    ParameterHigh = 101,
};
constexpr int kEndOfTrack = 0x2f;

void AppendBigEndian(std::string& bytes, std::size_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

void AppendVariableLength(std::string& bytes, long value) {
    // Seven bits to a byte, highest first, with the top bit set on all but the last: 300 becomes
    // 0x82 0x2c. Four bytes hold values up to 2^28 - 1.
    for (int shift = 21; shift > 0; shift -= 7) {
        if (value >> shift) bytes += static_cast<char>(0x80 | (value >> shift));
    }
    bytes += static_cast<char>(value & 0x7f);
}

class Sequence {
public:
    void AddTrack(const Track& track, int channel) {
        // The order counts: the bank must precede the program change below, and the two parameter
        // numbers select the bend range that the data entry then sets.
        const std::pair<int, int> settings[] = {
            {Bank, track.drums ? kDrumBank : 0},
            {Volume, track.volume},
            {Pan, kPanCentre + track.pan},
            {Reverb, track.reverb},
            {Chorus, track.chorus},
            {ParameterHigh, 0},
            {ParameterLow, 0},
            {DataEntry, kSlideRange},
        };
        for (const auto& [controller, value] : settings) Add(0, {Control | channel, controller, value});
        Add(0, {Program | channel, track.program});
        for (const Swell& swell : track.swells) {
            Glide(swell.start, swell.length, swell.from, swell.to, [&](double time, int value) {
                Add(time, {Control | channel, Expression, value});
            });
        }
        AddNotes(track.notes, channel);
    }

    std::string Finish() {
        // Needs at least one event. The extra seconds let the last notes ring out before the file
        // ends.
        Add(static_cast<double>(events_.rbegin()->first) / kTicksPerSecond + kTailSeconds, {Meta, kEndOfTrack, 0});
        std::string body;
        long previous = 0;
        for (const auto& [tick, event] : events_) {
            AppendVariableLength(body, tick - previous);
            body += event;
            previous = tick;
        }
        std::string file = "MThd";
        AppendBigEndian(file, 6, 4);  // header size
        AppendBigEndian(file, 0, 2);  // format
        AppendBigEndian(file, 1, 2);  // tracks
        AppendBigEndian(file, kTicksPerQuarter, 2);
        file += "MTrk";
        AppendBigEndian(file, body.size(), 4);
        return file + body;
    }

private:
    void Add(double time, std::initializer_list<int> event) {
        events_.emplace(std::lround(time * kTicksPerSecond), std::string(event.begin(), event.end()));
    }

    template <class Set>
    static void Glide(double start, double length, int from, int to, Set set) {
        // The steps stop short of the end, where `to` is set exactly; a glide of length 0 sets
        // only that.
        for (double time = 0; time < length; time += kGlideStep) {
            set(start + time, static_cast<int>(std::lerp(from, to, time / length)));
        }
        set(start + length, to);
    }

    void AddNotes(std::vector<Note> notes, int channel) {
        // Notes can come in out of order, as a score may jump back in time, but the search for the
        // next strike and the resetting of bends need them by start.
        std::ranges::stable_sort(notes, {}, &Note::start);
        const auto bend = [&](double time, int value) { Add(time, {Bend | channel, value & 0x7f, value >> 7}); };
        bool bent = false;
        for (auto note = notes.begin(); note != notes.end(); ++note) {
            // A note that rang on past the next strike of its key would silence that one with its own release.
            const auto again = std::find_if(note + 1, notes.end(), [&](const Note& n) { return n.key == note->key; });
            double length = std::max(note->length, kShortestNote);
            if (again != notes.end()) length = std::min(length, again->start - note->start);
            if (note->slide != 0) {
                // A full slide up ends at 8192 + 8191 = 16383, the highest value that 14 bits
                // hold.
                Glide(note->start, length, kBendCentre, kBendCentre + note->slide * (kBendCentre - 1) / kSlideRange,
                      bend);
            } else if (bent) {
                // The bend is left in place after a slide, so that the release doesn't jump in
                // pitch; the next plain note resets it before it sounds.
                bend(note->start, kBendCentre);
            }
            bent = note->slide != 0;
            Add(note->start, {NoteOn | channel, note->key, note->velocity});
            Add(note->start + length, {NoteOff | channel, note->key, 0});
        }
    }

    // By tick; events of one tick keep the order in which they were added.
    std::multimap<long, std::string> events_;
};

}  // namespace

// A channel takes the low four bits of a status byte, so a score may have at most 16 tracks.
std::string ToMidi(const Score& score) {
    Sequence sequence;
    int channel = 0;
    for (const Track& track : score.tracks) sequence.AddTrack(track, channel++);
    return sequence.Finish();
}

}  // namespace vorandel::baker
