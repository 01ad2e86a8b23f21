// The built-in tuning and the lab's bingo commands. docs/economy.md has the long measurements.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bingo/outcome/stats_parameters.h"
#include "bingo/rules/ondessa_bonus_rules.h"
#include "lab/machine_rules.h"
#include "platform/temp_folder.h"
#include "support/bare_services.h"

namespace vorandel::lab {
namespace {

class EconomyTest : public testing::Test, public BareServices {
protected:
    // Runs a machine's simulation in this process and parses its report, so the tests read results
    // by key.
    static nlohmann::json Sim(std::string_view machine, const SimRequest& request) {
        return nlohmann::json::parse(FindMachineRules(machine).sim(request));
    }
};

TEST_F(EconomyTest, TheHouseKeepsItsEdgeAndTheTopPrizesCome) {
    for (const char* machine : {"Lampora", "LamporaMobile", "Tessaron", "Corimba", "Senquet", "Ondessa"}) {
        SCOPED_TRACE(machine);
        const nlohmann::json allIn = Sim(machine, {.games = 15'000, .bet = 100, .extras = 11, .balance = INT32_MAX});
        EXPECT_GT(allIn["return"], 0.83);
        EXPECT_LT(allIn["return"], 0.97);
        EXPECT_GT(allIn["jackpots"], 0);
        // The comparison is strict: a run in which the full cards merely equal the jackpots fails.
        EXPECT_GT(allIn["full_cards"], allIn["jackpots"]);

        const nlohmann::json frugal = Sim(machine, {.games = 10'000, .bet = 10, .cards = 1});
        EXPECT_GT(frugal["return"], 0.8);
        EXPECT_LT(frugal["return"], 1);
    }
}

// Ondessa's bonus games pay flat coins: at the lowest bet they weigh most, and the house keeps its edge with them.
TEST_F(EconomyTest, OndessasBonusGamesArePlayedAndCountInItsReturn) {
    const nlohmann::json lowest = Sim("Ondessa", {.games = 30'000, .bet = 1, .cards = 1, .extras = 10});
    EXPECT_GT(lowest["bonus_return"], 0);
    EXPECT_LT(lowest["return"], 1);
    EXPECT_GT(lowest["return"], 0.8);

    // Each game earned is played and pays about its average.
    const nlohmann::json allIn = Sim("Ondessa", {.games = 15'000, .bet = 100, .extras = 11, .balance = INT32_MAX});
    // Taken as doubles so that the share of oysters below is a real fraction and not an integer
    // division.
    const double perimeters = allIn["perimeter_bonuses"], oysters = allIn["oyster_bonuses"],
                 wheels = allIn["wheel_bonuses"];
    // More than a hundred games keep chance small enough for the tolerances that follow.
    EXPECT_GT(perimeters, 100);
    // A double triangle leads to the oysters about six times in ten and to the wheel otherwise;
    // 0.55 to 0.65 passes.
    EXPECT_NEAR(oysters / (oysters + wheels), 0.6, 0.05);
    EXPECT_EQ(allIn["double_triangle_bonuses"], oysters + wheels);
    const double expected =
        perimeters * ondessa_bonus::kPerimeterAverage + (oysters + wheels) * ondessa_bonus::kDoubleTriangleAverage;
    EXPECT_NEAR(allIn["bonus_coins"].get<double>(), expected, expected * 0.15);

    const nlohmann::json noBonus = Sim("Lampora", {.games = 2000, .bet = 1, .extras = 10});
    // A machine without bonus games still reports these keys, with zeros.
    EXPECT_EQ(noBonus["bonus_coins"], 0);
    EXPECT_EQ(noBonus["perimeter_bonuses"], 0);
}

TEST_F(EconomyTest, ASeedGivesOneRunAndATuningFileReplacesTheRecord) {
    SimRequest request = {.games = 500, .bet = 10, .extras = 3};
    const double first = Sim("Lampora", request)["return"];
    // Exact equality of doubles is meant: the same request must replay the same games.
    EXPECT_EQ(Sim("Lampora", request)["return"], first);

    const TempFolder folder;
    request.tuningFile = folder.PathOf("tuning.json");
    // A copy, so the change to MaxRate reaches the simulation through the file and leaves the
    // shared instance as it is.
    StatsParameters mean = StatsParameters::Instance();
    mean.MaxRate = 0.2;
    // The unnamed stream closes at the end of the statement, so the text is complete on disk
    // before the simulation opens the file.
    std::ofstream(request.tuningFile) << ToJson(mean);
    EXPECT_LT(Sim("Lampora", request)["return"], first / 2);

    // Opening the file again empties it first. A record without its fields is refused and not
    // filled up with defaults.
    std::ofstream(request.tuningFile) << "{}";
    EXPECT_THROW(Sim("Lampora", request), std::invalid_argument);
    EXPECT_THROW(Sim("Lampora", {.games = 1, .cards = 5}), std::invalid_argument);
}

TEST_F(EconomyTest, PayMarksTheCellsInOrder) {
    const auto pay = FindMachineRules("Lampora").pay;
    EXPECT_EQ(pay({.bet = 2, .marks = {"0", "3", "6", "9", "12", "1", "4", "7", "10", "13"}}), 206);
    // A card has cells 0 to 14, so 15 is the first number past the end.
    for (const char* bad : {"15", "-1", "top"}) EXPECT_THROW(pay({.marks = {bad}}), std::invalid_argument);
}

// The jackpot's limit counts the extra balls too: a full card made by the first of them pays the full card.
TEST_F(EconomyTest, PayTakesTheExtraBallThatCompletesTheCard) {
    const auto pay = FindMachineRules("Farvelum2").pay;
    PayRequest full{.bet = 25, .jackpot = 100'000};
    for (int cell = 0; cell < 15; ++cell) full.marks.push_back(std::to_string(cell));
    // Ball 30 is the last of the start draw and wins the jackpot as it stands. Balls 31 and 40 are
    // the first and tenth extra ones and pay 1500 x 25 = 37,500.
    for (const auto& [ball, prize] : {std::pair{30, 100'000}, {31, 1500 * 25}, {40, 1500 * 25}}) {
        full.ball = ball;
        EXPECT_EQ(pay(full), prize) << ball;
    }
    full.ball = 41;
    EXPECT_THROW(pay(full), std::invalid_argument) << "no eleventh extra ball";
}

TEST_F(EconomyTest, ARemoteRecordThatTheEngineCantRunOnIsRefused) {
    using Damage = void (*)(StatsParameters&);
    // Each entry spoils one field of a fresh default record, so a failure points to one check:
    // weights that add up to zero, are too few or include a negative one, an empty list, amounts
    // below zero and a limit far out of range.
    const Damage damages[] = {
        [](StatsParameters& record) {
            record.FarvelumPrizesProbabilities.Weights = {0, 0, 0};
        },
        [](StatsParameters& record) {
            record.FarvelumPrizesProbabilities.Weights = {1, 1};
        },
        [](StatsParameters& record) {
            record.FarvelumPrizesProbabilities.Weights = {1, -1, 0};
        },
        [](StatsParameters& record) { record.FarvelumPrizesProbabilities.RaffleExtra.clear(); },
        [](StatsParameters& record) { record.MaxPrizesRange = -1; },
        [](StatsParameters& record) { record.LuckMode.GamesAmount = -1; },
        [](StatsParameters& record) { record.ZelvarLimits.Level3 = 1e300; },
    };
    StatsParameters remote;
    // The source holds a reference and writes the record anew at each request, so later changes to
    // remote are seen without setting it again.
    ConfigSource::SetRemote([&](const std::string&) { return ToJson(remote); });
    for (const Damage damage : damages) {
        remote = StatsParameters::DefaultInstance();
        damage(remote);
        log.clear();
        // The addresses are compared: a refused record yields the default object itself, not a
        // copy or a partly repaired one.
        EXPECT_EQ(&StatsParameters::Instance(), &StatsParameters::DefaultInstance());
        // The log was cleared just before, so this one entry belongs to this damage.
        EXPECT_EQ(log.size(), 1U);
    }
    // A sound record is taken again after the refusals, which shows that they leave nothing behind
    // and that the check isn't simply refusing everything.
    remote = StatsParameters::DefaultInstance();
    remote.MaxRate = 0.5;
    EXPECT_EQ(StatsParameters::Instance().MaxRate, 0.5);
}

}  // namespace
}  // namespace vorandel::lab
