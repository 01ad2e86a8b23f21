/*
 * Checks the small helpers for numbers, dates, backend values, angles and lists, mostly by tables
 * of inputs with their expected results. Where a helper reports bad input, the lines collected in
 * log are compared as well, since the returned fallback alone does not tell an absent value from
 * an unreadable one. Random helpers are judged by counts or by the set of results seen.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "foundation/angle_utils.h"
#include "foundation/collections.h"
#include "foundation/dictionary_reader.h"
#include "foundation/formatter_utils.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using namespace std::chrono;
using namespace ArrayExtensions;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class HelpersTest : public testing::Test, protected BareServices {};

TEST_F(HelpersTest, AmountsAreGroupedWithPoints) {
    // INT_MIN is the edge case: its magnitude, 2147483648, does not fit an int, so negating it as
    // one would overflow.
    for (const auto& [number, text] : {std::pair{0, "0"},
                                       {999, "999"},
                                       {-999, "-999"},
                                       {1000, "1.000"},
                                       {-100'000, "-100.000"},
                                       {INT_MIN, "-2.147.483.648"}}) {
        EXPECT_EQ(FormatterUtils::ToStringNumber(number), text);
    }
}

TEST_F(HelpersTest, DatesReadBackAndOnlyAnOffsetShiftsThem) {
    const DateTime time = sys_days{2024y / 5 / 31} + 13h + 45min + 7s;
    // Fractions of a second are cut off, not rounded: 7.999 s is written as 07.
    EXPECT_EQ(DateTimeExtensions::ToStringParsed(time + 999ms), "05/31/2024 13:45:07");
    EXPECT_EQ(DateTimeExtensions::ToDateTime(DateTimeExtensions::ToStringParsed(kZeroDate)), kZeroDate);
    // A time without an offset is taken as it stands, like one with Z; 10:45:07 at -03:00 is
    // 13:45:07.
    for (const char* text :
         {" 05/31/2024 13:45:07 ", "2024-05-31T13:45:07", "2024-05-31T13:45:07.000Z", "2024-05-31T10:45:07-03:00"}) {
        EXPECT_EQ(DateTimeExtensions::ToDateTime(text), time) << text;
    }
    // The slashed form puts the month first, so 31/05 has no valid month. Trailing words and
    // missing or excessive seconds are refused too.
    for (const char* text :
         {"", "soon", "31/05/2024 13:45:07", "02/30/2024 00:00:00", "05/31/2024 25:00:00", "05/31/2024 13:45:07 or so",
          "05/31/2024 13:45:99", "05/31/2024 13:45:", "2024-05-31T13:x"}) {
        EXPECT_FALSE(DateTimeExtensions::ToDateTime(text)) << text;
    }
    // The value counts units of 100 ns from the start of 1601, so one second is 10,000,000. The
    // zero date can be written as text but not in this form.
    EXPECT_EQ(JsonDateTime(sys_days{1601y / 1 / 1} + TimeSpan(1s)).value, 10'000'000);
    EXPECT_EQ(DateTime(JsonDateTime(time)), time);
    EXPECT_THROW(JsonDateTime{kZeroDate}, std::out_of_range);
}

TEST_F(HelpersTest, BackendValuesFallBackQuietlyWhenAbsentAndWithALineWhenUnreadable) {
    using namespace DictionaryReader;
    const std::map<std::string, std::string> data = {
        {"int", " +12 "}, {"huge", "3000000000"}, {"float", ToInvariant(1234.56f)},
        {"comma", "1,5"}, {"nan", "nan"},         {"bool", " fALSE "},
        {"one", "1"}};
    // Surrounding spaces and a plus sign are accepted.
    EXPECT_EQ(ReadInt(data, "int", -1), 12);
    EXPECT_EQ(ReadInt(data, "absent", -1), -1);
    EXPECT_EQ(ReadFloat(data, "float", -1), 1234.56f);
    EXPECT_FALSE(ReadBool(data, "bool", true));
    // A date that cannot be read also gives the fallback, but without a line in the log, unlike
    // the other readers.
    EXPECT_EQ(ReadDateTime(data, "one", device.now), device.now);
    EXPECT_THAT(log, IsEmpty());

    // 3000000000 is above the largest int, 2147483647.
    EXPECT_EQ(ReadInt(data, "huge", -1), -1);
    EXPECT_EQ(ReadFloat(data, "comma", -1), -1);
    EXPECT_EQ(ReadFloat(data, "nan", -1), -1);
    // The result equals the fallback, so only the log line shows that "1" was not read as true.
    EXPECT_TRUE(ReadBool(data, "one", true));
    EXPECT_THAT(
        log, ElementsAre("ReadInt failed parse key=huge value=3000000000", "ReadFloat failed parse key=comma value=1,5",
                         "ReadFloat failed parse key=nan value=nan", "ReadBool failed parse key=one value=1"));
}

TEST_F(HelpersTest, AnglesTurnInTheIncreasingDirection) {
    EXPECT_EQ(AngleUtils::GetRemainRotation(350, 10), 20);
    EXPECT_EQ(AngleUtils::GetRemainRotation(90, 90), 0);
    // From 720 to -90 is -810; adding three full turns gives 270, within 0 to 360.
    EXPECT_EQ(AngleUtils::GetRemainRotation(720, -90), 270);
    EXPECT_EQ(AngleUtils::WrapAngle(190), -170);
    // Only the upper side is wrapped: 190 becomes -170, but -200 stays.
    EXPECT_EQ(AngleUtils::WrapAngle(-200), -200);
}

TEST_F(HelpersTest, ShufflingIsEvenAndARangeKeepsToItself) {
    std::map<std::array<int, 3>, int> orders;
    for (int i = 0; i < 24'000; ++i) {
        std::array list = {1, 2, 3};
        Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6u);
    // Six orders share 24,000 shuffles, 4000 each. The standard deviation is about 58, so 250
    // allows for more than four of them.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 4000, 250);

    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::vector list = {1, 2, 3, 4};
        // The end is exclusive: only the elements at 1 and 2 move, which leaves two possible
        // results. Missing one of them in 50 rounds is practically impossible.
        ShuffleRange(list, 1, 3);
        seen.insert(ListExtensions::ToStringValues(list, " "));
    }
    EXPECT_THAT(seen, ElementsAre("1 2 3 4 ", "1 3 2 4 "));
}

TEST_F(HelpersTest, PicksAreNotPutBackAndContainmentIsOneWay) {
    // Three picks from two values: both are used once and the third place holds 0.
    const std::vector<int> picks = SelectRandomMany(std::array{5, 6}, 3);
    EXPECT_THAT(picks, testing::AnyOf(ElementsAre(5, 6, 0), ElementsAre(6, 5, 0)));
    EXPECT_TRUE(HasIntersection(picks, std::array{5, 6}));
    // True only if each element of the second list is in the first; the 0 among the picks is not
    // in {5, 6}.
    EXPECT_FALSE(HasIntersection(std::array{5, 6}, picks));
}

TEST_F(HelpersTest, ListsAsText) {
    // An opening bracket alone is an empty list, but a trailing comma spoils a list of integers.
    // Strings keep an empty item in the middle and drop one at the end.
    EXPECT_THAT(ToArrayInt("(1, -2)"), Optional(ElementsAre(1, -2)));
    EXPECT_THAT(ToArrayInt("["), Optional(IsEmpty()));
    EXPECT_FALSE(ToArrayInt("[1,]"));
    EXPECT_THAT(ToArrayString("[a,,b,]"), ElementsAre("a", "", "b"));
    EXPECT_THAT(ToArrayString("["), IsEmpty());
    const int grid[2][2] = {{1, 2}, {3, 4}};
    EXPECT_EQ(ToStringMatrix(grid), "\n1 2 \n3 4 ");
}

}  // namespace
}  // namespace vorandel
