/*
 * Checks the score language by parsing short texts. What is accepted is compared as a compact list
 * of keys and start times, and what is refused by the line and message of its SourceError. The
 * length that a loop gets is checked by itself.
 */
#include "baker/score.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "baker/source_error.h"

namespace vorandel::baker {
namespace {

// The last track as "key@start", with the velocity where it isn't the usual one.
std::string Played(const std::string& text) {
    // At tempo 60 a quarter note lasts one second, so the expected starts read as quarter notes
    // too. The extra line shifts line numbers, which is why the fault cases call ParseScore
    // directly.
    const Score score = ParseScore("tempo 60\n" + text);
    std::vector<std::string> notes;
    for (const Note& note : score.tracks.back().notes) {
        notes.push_back(fmt::format("{}@{:.3g}", note.key, note.start));
        if (note.velocity != 90) notes.back() += fmt::format("v{}", note.velocity);
    }
    return fmt::format("{}", fmt::join(notes, " "));
}

TEST(Score, PlaysWhatIsWritten) {
    // A length holds until the next one: after F#4:8, Bb3 and the rest take half a second each, so
    // C4 starts at 2.5. A phrase keeps its velocity and length to itself: `up` starts again at the
    // usual 90 after its v50. The repeated drums stop with the harp at 3, before another snare.
    const std::pair<const char*, const char*> cases[] = {
        {"track harp C4 F#4:8 Bb3 r C4:4. | C4:8t C4:2+8 C4:0.1s C4 # no note",
         "60@0 66@1 58@1.5 60@2.5 60@4 60@4.33 60@6.83 60@6.93"},
        {"track harp [C4 E4]:2\n  [D4]+2*2", "60@0 64@0 64@2 64@4"},
        {"phrase up = C4 v50 D4:8\ntrack harp transpose=12 up-1 (up)*2", "71@0 73@1v50 72@1.5 74@2.5v50 72@3 74@4v50"},
        {"track harp v40>100:2 C4*3 v90 C4! @10s A4..D5:1",
         "60@0v40 60@1v70 60@2v100 60@3v114 69@10 71@11 72@12 74@13"},
        {"swing 0.75\nmeter 3/8\ntrack harp C4:8*3 | C4", "60@0 60@0.75 60@1 60@1.75"},
        {"track harp C4:2.\ntrack drums repeat [kick hat] snare", "36@0 42@0 38@1 36@2 42@2"},
    };
    for (const auto& [text, notes] : cases) EXPECT_EQ(Played(text), notes) << text;
}

TEST(Score, ALoopIsAsLongAsItsLongestTrackUnlessTold) {
    // Without a tempo a quarter note lasts half a second. The tuba's quarter and whole rest make
    // five of them, 2.5 s, so a closing rest counts.
    EXPECT_EQ(ParseScore("loop\ntrack harp C4\ntrack tuba C2 r:1").mastering.length, 2.5);
    EXPECT_EQ(ParseScore("loop\nlength 3\ntrack harp C4").mastering.length, 3);
    EXPECT_EQ(ParseScore("track harp C4").mastering.length, std::nullopt);
}

TEST(Score, FaultsNameTheirLine) {
    // A fault inside a phrase belongs to the line that defines it, not to the track that plays it.
    // C9+24 is key 144, above MIDI's 127, and the nested repeats would make 997,002,999 notes.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"tempo fast", 1, "expected a number"},
        {"\ntrack kazoo C4", 2, "no such instrument"},
        {"track harp C4\nD4", 2, "not a statement"},
        {"track harp\n  C4:1 |\n\n  C4:4 C4 C4 |", 4, "3 quarter notes into bar 2"},
        {"phrase a = H4\ntrack harp a", 1, "not a note"},
        {"phrase a = a\ntrack harp a", 1, "plays itself"},
        {"track harp [C4 E4", 1, "never closed"},
        {"track harp C4:4x", 1, "unexpected 'x'"},
        {"track harp C9+24", 1, "off the keyboard"},
        {"track harp kick", 1, "drum kit"},
        {"track harp ((C4*999)*999)*999", 1, "too long"},
        {"track harp r", 1, "no notes"},
    };
    for (const auto& [text, line, message] : cases) {
        try {
            ParseScore(text);
            // Reached only if nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.Line(), line) << text;
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

}  // namespace
}  // namespace vorandel::baker
