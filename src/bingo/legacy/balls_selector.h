// How balls were chosen before there was an outcome engine: from the catalogue of patterns, against the balls still
// to come. Nothing in the game calls it.
#pragma once

#include <string>
#include <vector>

#include "foundation/legacy/prize.h"

namespace vorandel {

class Bingo;

using Balls = std::vector<int>;
using CataloguePrizes = std::vector<const Prize*>;

// What the choosers see of a machine. A ball index splits `bolas` into those shown and those still to come.
struct BallTable {
    struct Card {
        std::vector<int> numeros;
        bool open = true;
    };

    std::string machine;  // its scene's name
    int aposta = 1;
    CartelaType cartelaType = CartelaType::Rect3x5;
    std::vector<std::string> prizeNames;
    Balls bolas;
    std::vector<Card> cards;

    // The running machine as it stands now.
    static BallTable Of(Bingo& bingo);

    CataloguePrizes GetAllPrizes() const;
    CataloguePrizes GetHighPrizes() const;
    const Prize* GetPattern(std::string_view name) const { return Prize::GetPrize(name, cartelaType); }
    int GetPrizeValue(PrizeGroup group) const { return Prize::GetPrizeValue(group, machine, aposta); }
    std::vector<const Card*> GetOpenCartelas() const;

    Balls GetSortedBolas(int curBall) const;
    Balls GetRemainBolas(int curBall) const;
    Balls GetRemainNumbers(int ballIndex, const Card& card) const;
    // Without a prize, every ball counts as inside.
    Balls GetSortedBallsWithPattern(int ballIndex, const Prize* prize, const Card& card) const;
    Balls GetRemainBallsWithPattern(int ballIndex, const Prize* prize, const Card& card) const;
    Balls GetRemainBallsWithNoPattern(int ballIndex, const Prize* prize, const Card& card) const;
    // The highest value among the prizes that lack only this number on the card; 0 for none.
    int GetPedraMelado(int ballIndex, const Card& card, int number, const CataloguePrizes& prizes) const;
};

// Balls whose near-miss value on an open card is the group's, or with `belowMelado` also less.
namespace BallsSelector {

// 0 when a thousand tries find none.
int SelectBall(const BallTable& table, int ballIndex, PrizeGroup prizeGroup, const CataloguePrizes& prizes,
               bool belowMelado);
Balls GetBalls(const BallTable& table, int ballIndex, PrizeGroup prizeGroup, const CataloguePrizes& prizes,
               bool belowMelado);

}  // namespace BallsSelector

// The balls still to come, sorted by what they would do for the prizes that are to be avoided.
struct BallsInfo {
    Balls goodBalls;    // held back, one for each such prize on each open card
    Balls weakBalls;    // outside one of them
    Balls almostBalls;  // inside one of them
    Balls strongBalls;  // inside the allowed prize that each card is closest to

    static BallsInfo GenerateBallsInfo(const BallTable& table, int ballIndex, const CataloguePrizes& prizesToAvoid);

    // Each is 0 when it has no ball to choose from.
    static int GetHighMeladoBall(const BallTable& table, int ballIndex);
    static int GetPrizeBall(const BallTable& table, int ballIndex, const BallTable::Card& card, const Prize& prize);
    static int GetWeakBall(const BallTable& table, int ballIndex);
    static int GetStrongBall(const BallTable& table, int ballIndex);
    static int GetNoneBall(const BallTable& table, int ballIndex);
};

}  // namespace vorandel
