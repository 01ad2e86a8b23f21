#include <gtest/gtest.h>

#include "foundation/prefs.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

// Tessaron and Ondessa begin every game playing, so one press of play skips the draw of an automatic game as it does
// one played by hand; Corimba's automatic games keep the mode that they began in, and the press changes nothing.
struct AutomaticGame {
    const char* scene;
    bool onePressSkips;
};
constexpr AutomaticGame kMachines[] = {{"Tessaron", true}, {"Ondessa", true}, {"Corimba", false}};

class OnePressDuringAnAutomaticGame : public BingoFixture, public testing::WithParamInterface<AutomaticGame> {
protected:
    OnePressDuringAnAutomaticGame() : BingoFixture(GetParam().scene) {}
};

INSTANTIATE_TEST_SUITE_P(Machines, OnePressDuringAnAutomaticGame, testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(OnePressDuringAnAutomaticGame, SkipsItsDrawWhereEveryGameBeginsPlaying) {
    Prefs::SetTurbo(false);
    BlankCards();
    Machine().setqJogadas(3, 0);
    RigDraw({});
    const int stake = Spent();
    ASSERT_GT(stake, 0);
    EXPECT_EQ(Machine().GetModo() == gameMode::modo_jogando, GetParam().onePressSkips);

    driver.Press("btJoga");
    // A drawn game takes over eight seconds; a skipped one is over at its next ball.
    driver.Wait(1);
    EXPECT_EQ(Machine().Phase() != GamePhase::Drawing, GetParam().onePressSkips);

    // Either way automatic play goes on to its next game, which the skip isn't carried into.
    driver.WaitFor([stake] { return Spent() == 2 * stake; }, "the next automatic game", 20);
    driver.WaitFor([] { return Machine().GetCurBall() == 2; }, "its second ball", 2);
}

}  // namespace
}  // namespace vorandel
