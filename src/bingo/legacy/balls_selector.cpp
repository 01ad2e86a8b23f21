/*
 * Picks balls by comparing prize patterns with the balls still to come. A BallTable is a snapshot
 * of the machine, and a ball index cuts its draw into shown and remaining balls, which the queries
 * match against a card's pattern. BallsSelector searches by near-miss value. BallsInfo groups the
 * remaining balls by their effect on the prizes to avoid, and its choosers draw from those groups.
 */
#include "bingo/legacy/balls_selector.h"

#include <algorithm>

#include "bingo/bingo.h"
#include "bingo/cartela.h"
#include "engine/core/debug_log.h"
#include "engine/scene/world.h"
#include "foundation/collections.h"

namespace vorandel {
namespace {

using ArrayExtensions::SelectRandom;

// Bounds the random search, which would otherwise never end when no ball fits.
constexpr int kMostTries = 1000;

template <class T>
std::vector<T> Without(std::vector<T> list, const std::vector<T>& unwanted) {
    std::erase_if(list, [&](const T& element) { return Contains(unwanted, element); });
    return list;
}

// Keeps the order of the first list, so numbers filtered from the draw stay in draw order.
Balls Among(Balls balls, const Balls& wanted) {
    std::erase_if(balls, [&](int ball) { return !Contains(wanted, ball); });
    return balls;
}

void AddNew(Balls& list, const Balls& balls) {
    for (const int ball : balls) {
        if (!Contains(list, ball)) list.push_back(ball);
    }
}

Balls Inside(const Balls& balls, const Prize* prize, const BallTable::Card& card) {
    if (!prize) return balls;
    Balls numbers;
    for (const int cell : prize->pattern) numbers.push_back(card.numeros.at(cell));
    return Among(balls, numbers);
}

// With belowMelado a value of 0 fits any group worth more than 0, so a ball that completes nothing
// passes too.
bool Fits(int value, int groupValue, bool belowMelado) {
    return value == groupValue || (belowMelado && value < groupValue);
}

}  // namespace

BallTable BallTable::Of(Bingo& bingo) {
    BallTable table = {.machine = std::string(World::Current().ActiveSceneName()),
                       .aposta = bingo.GetAposta(),
                       .cartelaType = bingo.GetCartelaType(),
                       .prizeNames = bingo.GetPrizes(),
                       .bolas = bingo.GetBolas()};
    const std::vector<Cartela*> open = bingo.GetOpenCartelas();
    for (Cartela* card : bingo.GetCartelas()) table.cards.push_back({card->GetNumbers(), Contains(open, card)});
    return table;
}

// Null entries are dropped here because the callers dereference the prizes.
CataloguePrizes BallTable::GetAllPrizes() const { return Without(Prize::Get(prizeNames, cartelaType), {nullptr}); }

CataloguePrizes BallTable::GetHighPrizes() const {
    CataloguePrizes prizes = GetAllPrizes();
    std::erase_if(prizes, [](const Prize* prize) { return !prize->IsHighPrize(); });
    return prizes;
}

std::vector<const BallTable::Card*> BallTable::GetOpenCartelas() const {
    std::vector<const Card*> open;
    for (const Card& card : cards) {
        if (card.open) open.push_back(&card);
    }
    return open;
}

Balls BallTable::GetSortedBolas(int curBall) const {
    // The clamp accepts an index outside the draw: with 5 balls, 7 gives all of them and -1 gives
    // none.
    return {bolas.begin(), bolas.begin() + std::clamp<std::ptrdiff_t>(curBall, 0, std::ssize(bolas))};
}

Balls BallTable::GetRemainBolas(int curBall) const {
    // Starts where GetSortedBolas ends, so the two parts neither overlap nor leave a gap, even for
    // a clamped index.
    return {bolas.begin() + std::ssize(GetSortedBolas(curBall)), bolas.end()};
}

Balls BallTable::GetRemainNumbers(int ballIndex, const Card& card) const {
    return Among(card.numeros, GetRemainBolas(ballIndex));
}

Balls BallTable::GetSortedBallsWithPattern(int ballIndex, const Prize* prize, const Card& card) const {
    return Inside(GetSortedBolas(ballIndex), prize, card);
}

Balls BallTable::GetRemainBallsWithPattern(int ballIndex, const Prize* prize, const Card& card) const {
    return Inside(GetRemainBolas(ballIndex), prize, card);
}

Balls BallTable::GetRemainBallsWithNoPattern(int ballIndex, const Prize* prize, const Card& card) const {
    return Without(GetRemainBolas(ballIndex), GetRemainBallsWithPattern(ballIndex, prize, card));
}

int BallTable::GetPedraMelado(int ballIndex, const Card& card, int number, const CataloguePrizes& prizes) const {
    int highest = 0;
    for (const Prize* prize : prizes) {
        // Equality with a one-ball list means that this number alone is missing. If a pattern
        // holds 4, 9 and 12 and only 12 is to come, 12 matches; if 9 is to come as well, neither
        // does. Prizes worth 10 and 40 that both lack it give 40, not 50.
        if (GetRemainBallsWithPattern(ballIndex, prize, card) != Balls{number}) continue;
        highest = std::max(highest, prize->GetValue(machine, aposta));
    }
    return highest;
}

int BallsSelector::SelectBall(const BallTable& table, int ballIndex, PrizeGroup prizeGroup,
                              const CataloguePrizes& prizes, bool belowMelado) {
    const std::vector<const BallTable::Card*> cards = table.GetOpenCartelas();
    const Balls shown = table.GetSortedBolas(ballIndex);
    for (int attempt = 0; attempt < kMostTries && !cards.empty(); ++attempt) {
        const BallTable::Card& card = *SelectRandom(cards);
        const int number = SelectRandom(card.numeros);
        if (Contains(shown, number)) continue;
        const int value = table.GetPedraMelado(ballIndex, card, number, prizes);
        if (Fits(value, table.GetPrizeValue(prizeGroup), belowMelado)) return number;
    }
    DebugPrint("failed to find balls melado!");
    return 0;
}

Balls BallsSelector::GetBalls(const BallTable& table, int ballIndex, PrizeGroup prizeGroup,
                              const CataloguePrizes& prizes, bool belowMelado) {
    Balls balls;
    for (const BallTable::Card* card : table.GetOpenCartelas()) {
        for (const int number : table.GetRemainNumbers(ballIndex, *card)) {
            const int value = table.GetPedraMelado(ballIndex, *card, number, prizes);
            // A number that fits on two open cards is listed twice.
            if (Fits(value, table.GetPrizeValue(prizeGroup), belowMelado)) balls.push_back(number);
        }
    }
    return balls;
}

BallsInfo BallsInfo::GenerateBallsInfo(const BallTable& table, int ballIndex, const CataloguePrizes& prizesToAvoid) {
    BallsInfo info;
    const std::vector<const BallTable::Card*> cards = table.GetOpenCartelas();
    for (const Prize* prize : prizesToAvoid) {
        for (const BallTable::Card* card : cards) {
            const Balls inside = table.GetRemainBallsWithPattern(ballIndex, prize, *card);
            // One held ball can block several prizes, so another is taken only when none of the
            // missing numbers is held yet. A pattern with nothing missing has no ball to hold.
            if (!inside.empty() && Among(inside, info.goodBalls).empty()) {
                // Prefers a ball that no earlier prize or card put among the weak ones: with 7 and
                // 21 missing and 7 already weak, 21 is held. If all are weak, one of them is drawn
                // at random.
                const Balls notWeak = Without(inside, info.weakBalls);
                info.goodBalls.push_back(notWeak.empty() ? SelectRandom(inside) : notWeak.front());
            }
            AddNew(info.weakBalls, table.GetRemainBallsWithNoPattern(ballIndex, prize, *card));
            AddNew(info.almostBalls, inside);
        }
    }

    const CataloguePrizes allowed = Without(table.GetAllPrizes(), prizesToAvoid);
    for (const BallTable::Card* card : cards) {
        const auto missing = [&](const Prize* prize) {
            return table.GetRemainBallsWithPattern(ballIndex, prize, *card);
        };
        // On a tie the prize listed first wins. With no allowed prize there is no closest one, and
        // strongBalls stays empty.
        const auto closest =
            std::ranges::min_element(allowed, {}, [&](const Prize* prize) { return missing(prize).size(); });
        if (closest != allowed.end()) AddNew(info.strongBalls, missing(*closest));
    }

    // Done last, since a ball may enter another list before a later prize holds it back. The other
    // three lists may still share balls, as a ball can be inside one pattern and outside another.
    for (Balls* list : {&info.weakBalls, &info.almostBalls, &info.strongBalls}) *list = Without(*list, info.goodBalls);
    return info;
}

int BallsInfo::GetHighMeladoBall(const BallTable& table, int ballIndex) {
    const BallsInfo info = GenerateBallsInfo(table, ballIndex, table.GetHighPrizes());
    if (info.almostBalls.empty()) return SelectRandom(info.weakBalls);

    std::vector<BallTable::Card> cards = table.cards;
    // Sorts a copy, so the table keeps its order. Cards with the fewest numbers to come go first,
    // and the loop stops at the first that has a candidate.
    std::ranges::stable_sort(cards, {},
                             [&](const auto& card) { return table.GetRemainNumbers(ballIndex, card).size(); });
    for (const BallTable::Card& card : cards) {
        if (const Balls held = Among(info.almostBalls, card.numeros); !held.empty()) return SelectRandom(held);
    }
    return SelectRandom(info.almostBalls);
}

int BallsInfo::GetPrizeBall(const BallTable& table, int ballIndex, const BallTable::Card& card, const Prize& prize) {
    const Balls inside = table.GetRemainBallsWithPattern(ballIndex, &prize, card);
    // The wanted prize is left out by address, so it must be the catalogue's own object; a copy
    // would still count as one to avoid.
    const BallsInfo info = GenerateBallsInfo(table, ballIndex, Without(table.GetHighPrizes(), {&prize}));
    if (const Balls safe = Without(inside, info.goodBalls); !safe.empty()) return safe.front();
    DebugPrint("#####failed to find prize ball: risk to take goodball");
    // Reached when the needed balls are all held back for other high prizes, or when none is left.
    return SelectRandom(inside);
}

int BallsInfo::GetWeakBall(const BallTable& table, int ballIndex) {
    return SelectRandom(GenerateBallsInfo(table, ballIndex, table.GetHighPrizes()).weakBalls);
}

int BallsInfo::GetStrongBall(const BallTable& table, int ballIndex) {
    const BallsInfo info = GenerateBallsInfo(table, ballIndex, table.GetHighPrizes());
    return info.weakBalls.empty() ? 0 : SelectRandom(info.strongBalls);
}

int BallsInfo::GetNoneBall(const BallTable& table, int ballIndex) {
    // With all prizes to avoid, each unfinished pattern on an open card has a ball held back, and
    // the choice falls on the weak balls that remain.
    return SelectRandom(GenerateBallsInfo(table, ballIndex, table.GetAllPrizes()).weakBalls);
}

}  // namespace vorandel
