/*
 * Calls small helpers for collections, text and script scanning directly with literal input and
 * compares the exact results, except for the random ones, which are judged by many draws. The
 * fixture supplies the services and the log that the last test reads.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "foundation/legacy/collection_extras.h"
#include "foundation/legacy/editor_tools.h"
#include "foundation/legacy/text_extras.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using namespace ArrayExtensions;
using testing::ElementsAre;

class LegacyExtrasTest : public testing::Test, protected BareServices {};

TEST_F(LegacyExtrasTest, AnIndexIsNotRepeatedAndAShortListStillGetsOne) {
    for (const int count : {3, 2}) {
        std::vector<int> picks;
        for (int i = 0; i < 30; ++i) picks.push_back(GetIndexNoRepeat(count));
        // With three indices this forces a fixed cycle after the first three picks, since a pick
        // may not equal either of the two before it.
        for (auto window = picks.begin(); window + count <= picks.end(); ++window) {
            EXPECT_EQ(std::ssize(std::set(window, window + count)), count);
        }
    }
    // With one index a repeat cannot be avoided, so 0 comes back instead of an endless search or
    // an error value.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetIndexNoRepeat(1), 0);
}

TEST_F(LegacyExtrasTest, WeightsDecideTheShares) {
    std::map<int, int> picks;
    // Negative, NaN and zero weights get no share. The rest sum to 4, so index 4 should take 4000
    // * 3 / 4 = 3000 draws; 120 is over four standard deviations.
    for (int i = 0; i < 4000; ++i) ++picks[GetRandomWeightedIndex(std::array{1.0f, -5.0f, NAN, 0.0f, 3.0f})];
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[4], 3000, 120);
    EXPECT_EQ(GetRandomWeightedIndex(std::array{1.0f, INFINITY}), 1);
    EXPECT_EQ(GetRandomWeightedIndex({}), -1);
}

TEST_F(LegacyExtrasTest, ListsMergeWithoutRepeats) {
    EXPECT_THAT(Insert<int>({1}, {2, 1, 3, 4, 5}, 4, 3), ElementsAre(3, 2, 1, 4));
    // The 2 is already there, the second 3 is a repeat, and 5 no longer fits into four items.
    EXPECT_THAT(AddWithoutRepeat<int>({1, 2}, {2, 3, 3, 4, 5}, 4), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(DictionaryExtensions::ToStringValues(std::map<std::string, int>{{"a", 1}, {"b", 2}}, ";"),
              "(a,1);(b,2);");
    // Overwrites from index 2 and keeps the length of four, so Z is dropped.
    EXPECT_EQ(FormatterUtils::InsertReplace("abcd", 2, "XYZ"), "abXY");
}

TEST_F(LegacyExtrasTest, TheEditorToolsFindTagsAndSwitches) {
    const Scripts scripts = {{"a", "#define TRACE\nkTag = \"Slot\"; myTag = other; Log(\"no tag\");"},
                             {"b", "//#define CHEAT\n"},
                             {"c", "plain"}};
    EXPECT_THAT(DetectTags(scripts), ElementsAre("Slot"));
    EXPECT_THAT(StringUtils::FindAll("get(a) GET(b) get(c", "get(", '(', ')', false), ElementsAre("a", "b"));

    DirectiveSettings settings;
    settings.DetectAll(scripts);
    // Leaves the commented-out CHEAT at index 0, as TRACE is already on.
    settings.FilterOff();
    settings.directives.at(0).isOn = true;
    settings.ApplyAll();
    EXPECT_EQ(settings.directives[0].code, "#define CHEAT\n");
    EXPECT_THAT(log, ElementsAre("ApplyChange directive=CHEAT->isOn=True"));
}

}  // namespace
}  // namespace vorandel
