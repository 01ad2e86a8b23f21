// The machine's real scene and the lab's simulation play the same games from one seed and the same choices: every
// ball, price, free ball, prize, jackpot and bonus game, game by game.
#include <gtest/gtest.h>

#include "foundation/machine_list.h"
#include "lab/twin.h"

namespace vorandel {
namespace {

class OneGame : public testing::TestWithParam<std::string_view> {};

TEST_P(OneGame, TheSceneAndTheSimulationPlayTheSameGames) {
    const lab::TwinReport report = lab::PlayTwins({.machine = std::string(GetParam()), .games = 60});
    EXPECT_EQ(report.difference, "");
    EXPECT_EQ(report.games, 60);
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, OneGame, testing::ValuesIn(kBingos),
                         [](const testing::TestParamInfo<std::string_view>& machine) {
                             return std::string(machine.param);
                         });

}  // namespace
}  // namespace vorandel
