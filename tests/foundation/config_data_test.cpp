/*
 * Checks how configuration records pass to and from JSON and which copy of a record its readers
 * get. A record starts from its defaults, members that can be read replace them, and a remote text
 * found under the record's name takes over from the built-in one. The map titleData plays the
 * remote side and log collects the reported lines, so a test changes the map, reads Instance again
 * and compares both.
 */
#include "foundation/config_data.h"

#include <gmock/gmock.h>

#include "foundation/bingo_config.h"
#include "foundation/date_time_extensions.h"
#include "foundation/logg.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Row {
    std::string name = "none";
    JsonDateTime when;

    void Fields(JsonFields& json) {
        json("name", name);
        json("when", when);
    }
};

// Has no built-in resource, so its default instance comes from the initializers below, and asking
// for it is reported. A count of 0 makes the whole record invalid.
struct Sample : ConfigData<Sample> {
    static constexpr std::string_view kName = "Sample";

    int count = 7;
    float share = 0.1f;
    bool on = true;
    std::vector<Row> rows;

    void Fields(JsonFields& json) {
        json("count", count);
        json("share", share);
        json("on", on);
        json("rows", rows);
    }
    bool Validate() { return count != 0; }
};

class ConfigDataTest : public testing::Test, protected BareServices {
protected:
    ConfigDataTest() {
        // Looks the text up at the time of each call, so later changes to the map are seen. An
        // absent name gives an empty string.
        ConfigSource::SetRemote([this](const std::string& name) { return titleData[name]; });
    }

    std::map<std::string, std::string> titleData;
};

TEST_F(ConfigDataTest, ARecordIsWrittenInItsOwnOrderAndReadsBackTheSame) {
    // The tick value lies beyond 2^53, where a double can no longer hold each integer, so it must
    // be read and written as an integer. The share must come out as 0.1, not as the longer
    // expansion of the float.
    const std::string text =
        R"({"count":-3,"share":0.1,"on":false,"rows":[{"name":"Zé","when":{"value":133000000000000001}}]})";
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
    // A lone 0xff is not valid UTF-8 and is written as the replacement character.
    EXPECT_THAT(ToJson(Row{.name = "\xff"}, JsonStyle::Indented), HasSubstr("{\n    \"name\": \"\uFFFD\",\n"));
}

TEST_F(ConfigDataTest, AMemberThatIsAbsentOrUnusableKeepsItsDefault) {
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit,
    // although the member is unknown and ignored.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& members : std::vector<std::string>{
             "", R"("count":"9")", R"("count":1.5)", R"("count":3000000000)", R"("count":18446744073709551615)",
             R"("count":1e300)", R"("count":null)", R"("share":1e300)", R"("on":0)", R"("rows":[{},3])", R"("rows":{})",
             R"("other":)" + deep + R"(,"a":1,"b":2)"}) {
        // One bad element rejects its whole list: [{},3] leaves rows empty rather than holding one
        // row.
        EXPECT_EQ(ToJson(FromJson<Sample>('{' + members + '}').value()), ToJson(Sample{})) << members.substr(0, 40);
    }
    // A number written with a fraction counts as an integer if its value is whole.
    EXPECT_EQ(FromJson<Sample>(R"({"count":200.0})")->count, 200);
    for (const char* text : {"", "[]", "7", "{\"count\":"}) EXPECT_FALSE(FromJson<Sample>(text)) << text;
}

TEST_F(ConfigDataTest, TheRemoteRecordTakesOverOnceAndIsKept) {
    BingoConfig::Instance().RewardLevelUp = 1;
    EXPECT_EQ(BingoConfig::Instance().RewardLevelUp, 1) << "the record is shared";

    titleData["BingoConfig"] = R"({"VideoPremiado": 999})";
    EXPECT_EQ(BingoConfig::Instance().VideoPremiado, 999);
    // 150 and not 1: the remote text is read into a fresh record, so the change made to the
    // earlier one is not carried over.
    EXPECT_EQ(BingoConfig::Instance().RewardLevelUp, 150);

    titleData["BingoConfig"] = R"({"VideoPremiado": 5})";
    // Once a remote record is accepted, a changed text is ignored until LoadCloud.
    EXPECT_EQ(BingoConfig::Instance().VideoPremiado, 999);
    BingoConfig::LoadCloud();
    EXPECT_EQ(BingoConfig::Instance().VideoPremiado, 5);
    titleData.clear();
    BingoConfig::LoadCloud();
    EXPECT_EQ(&BingoConfig::Instance(), &BingoConfig::DefaultInstance());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConfigDataTest, AnUnusableRemoteRecordIsReportedOnceAndTheBuiltInOneServes) {
    Sample::DefaultInstance();
    EXPECT_THAT(log, ElementsAre("ConfigData.GetResourceJson failed key=Sample"));
    // The first text is not JSON, the second parses but fails Validate. Three reads of either give
    // a single line in the log.
    for (const char* text : {"<html>", R"({"count":0})"}) {
        log.clear();
        titleData["Sample"] = text;
        for (int read = 0; read < 3; ++read) EXPECT_EQ(Sample::Instance().count, 7);
        EXPECT_THAT(log, ElementsAre(HasSubstr("key=Sample")));
    }
    // A refused record does not settle the matter: a good text is picked up without LoadCloud.
    titleData["Sample"] = R"({"count":2})";
    EXPECT_EQ(Sample::Instance().count, 2);
}

TEST_F(ConfigDataTest, TheBuiltInBingoConfigNamesEveryField) {
    const std::string builtIn = BingoConfig::GetResourcesJson();
    std::istringstream lines(ToJson(BingoConfig{}, JsonStyle::Indented));
    for (std::string line; std::getline(lines, line);) {
        // The indented style puts a member on each line, so the part before the colon is the
        // quoted name with its indentation, which the built-in text must share. Lines without a
        // colon are brackets or list items.
        if (const auto colon = line.find(':'); colon != std::string::npos) {
            EXPECT_THAT(builtIn, HasSubstr(line.substr(0, colon)));
        }
    }
}

TEST_F(ConfigDataTest, ATableThatItsReadersCannotUseTakesItsDefault) {
    for (const std::string field :
         {R"("LevelApostaMaxima":[])", R"("LevelApostaMaxima":[1,10,2])", R"("LevelApostaMaxima":[1,-10])",
          R"("RankingPrizes":[3,2])", R"("DiariaPrizes":[1,2,3,4,-5])", R"("RoletaPrizes":[1,2,3,4,5])",
          R"("LevelsToUnlockGames":[1])", R"("RewardLevelUp":-1)"}) {
        BingoConfig expected;
        // The 9 stands beside each bad field and must survive, which shows that only the bad field
        // returns to its default and the record is not refused.
        expected.rateUsLevel = 9;
        EXPECT_EQ(ToJson(BingoConfig::Parse(R"({"rateUsLevel":9,)" + field + '}').value()), ToJson(expected)) << field;
    }
}

TEST_F(ConfigDataTest, TheHighestBetIsThatOfTheLastLevelReached) {
    // Level 0 has a bet too, and levels past the last entry keep its 200.
    for (const auto& [level, bet] : {std::pair{0, 10}, {3, 15}, {9, 50}, {12, 200}, {99, 200}}) {
        EXPECT_EQ(MaxBetForLevel(BingoConfig{}.LevelApostaMaxima, level), bet);
    }
}

TEST_F(ConfigDataTest, TheLogFollowsItsSettings) {
    Logg::LogVerbose("Slot", "below the built-in level");
    // Level 2 drops the info line but lets warnings through. Tags are compared with their case, so
    // "bingo" is not excluded.
    Logg::instance().settings = FromJson<LoggSettings>(R"({"logLevel":2,"tagsExclude":["Bingo"]})");
    Logg::LogInfo("Slot", "too low");
    Logg::LogError("Bingo", "excluded");
    Logg::LogWarn("bingo", "another tag");
    // Without settings nothing is filtered, neither by level nor by tag.
    Logg::instance().settings.reset();
    Logg::LogVerbose("Bingo", "no settings");
    EXPECT_THAT(log, ElementsAre("bingo another tag", "Bingo no settings"));
}

}  // namespace
}  // namespace vorandel
