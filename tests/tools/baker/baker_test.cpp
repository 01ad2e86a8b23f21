/*
 * Runs the whole baker on small source trees in a temporary folder. The fixture writes the
 * sources, Bake turns them into output, and the tests read back the report, the manifest and the
 * files. Repeated bakes show what the ledger and the cache remember. The fonts are copied in these
 * bakes too, so one that can't be read would show up among the errors.
 */
#include "baker/baker.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "baker/clip.h"

namespace vorandel::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    ~BakerTest() override { fs::remove_all(root); }

    void Source(const fs::path& name, const std::string& text) {
        fs::create_directories((folders.sources / name).parent_path());
        WriteFile(folders.sources / name, text);
    }

    void Picture(const std::string& name, const std::string& attributes, const std::string& body) {
        Source("art/" + name + ".svg",
               "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>");
    }

    // Only the path is kept, as the TemporaryFile dies with this initialiser. Must stay above
    // `folders`, which is built from it.
    const fs::path root = TemporaryFile(fs::temp_directory_path() / "baker").Path();
    Folders folders{root / "sources", root / "output", root / "cache"};
};

TEST_F(BakerTest, BakesOnlyWhatChangedAndDropsWhatIsGone) {
    Picture("a/_parts", "", "<rect id='box' width='4' height='4'/>");
    Picture("a/plate", "width='20' height='10' data-slice='1 2 3 4'", "<use href='_parts.svg#box'/>");
    Picture("sky", "width='500' height='401'", "");
    Source("text/a.csv", "Sim,Yes,Si");
    // One file for the plate and two for the sky, whose 500 x 401 = 200,500 pixels earn it a
    // half-size copy. Copied text isn't counted.
    EXPECT_EQ(Bake(folders).baked, 3);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folders.output / "manifest.json"))["pictures"], R"({
        "a/plate": {"width": 20, "height": 10, "slice": [1, 2, 3, 4]},
        "sky": {"width": 500, "height": 401, "half": true}})"_json);
    EXPECT_EQ(ReadFile(folders.output / "text/a.csv"), "Sim,Yes,Si");

    const std::string before = ReadFile(folders.output / "art/a/plate.png");
    Picture("a/_parts", "", "<rect id='box' width='8' height='4'/>");
    fs::remove(folders.sources / "text/a.csv");
    // The plate's key covers the part it uses. The sky's two files match the ledger, so they count
    // neither as baked nor as cached.
    const Report second = Bake(folders);
    EXPECT_EQ(std::tuple(second.baked, second.fromCache, second.removed), std::tuple(1, 0, 1));
    EXPECT_NE(ReadFile(folders.output / "art/a/plate.png"), before);

    EXPECT_EQ(Bake({folders.sources, root / "other", folders.cache}).fromCache, 3);
    // This cache would lie below a regular file, so it can't be read or created.
    const Report uncached = Bake({folders.sources, root / "third", folders.output / "manifest.json/cache"});
    EXPECT_EQ(std::tuple(uncached.baked, uncached.errors.size()), std::tuple(3, 0));
}

TEST_F(BakerTest, ReportsEveryFaultySourceUntilItIsMended) {
    Picture("a", "width='8' height='8'", "\n<rect fill='url(#gone)'/>");
    Picture("b", "width='8' height='8'", "<image href='../secret.png'/>");
    Picture("c", "width='50%' height='8'", "");
    Picture("d", "width='8' height='8'", "<g>");
    Source("sound/e.score", "tempo 90\ntrack kazoo C4");
    // The second run must report the same again: a source that failed gets no ledger entry that
    // would let it be skipped.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake(folders).errors,
                    ElementsAre(HasSubstr("a.svg:3: "), HasSubstr("b.svg:2: "), HasSubstr("c.svg:1: "),
                                HasSubstr("d.svg: rsvg-convert failed"), HasSubstr("e.score:2: ")));
    }
}

TEST_F(BakerTest, AClipHasItsExactLengthAndItsNotesPitch) {
    Source("sound/slide.score", "length 1.5\ntrack ocarina reverb=0 A4:0.5s A4>A5:0.1s r A5:0.8s");
    ASSERT_THAT(Bake(folders).errors, ElementsAre());
    EXPECT_EQ(nlohmann::json::parse(ReadFile(folders.output / "manifest.json"))["clips"]["slide"], 1.5);

    const Audio audio = ReadClip(folders.output / "sound/slide.ogg");
    const auto hertz = [&](double from) {
        int cycles = 0;
        const int first = static_cast<int>(from * kSampleRate);
        // Counts upward zero crossings over a quarter of a second, so one crossing more or less
        // shifts the result by 4 Hz.
        for (int i = first; i < first + kSampleRate / 4; ++i) cycles += audio.at(i)[0] < 0 && audio.at(i + 1)[0] >= 0;
        return cycles * 4;
    };
    EXPECT_NEAR(hertz(0.2), 440, 12);
    EXPECT_NEAR(hertz(1.1), 880, 24);
}

}  // namespace
}  // namespace vorandel::baker
