// What the 3x5 cards with seventeen prizes pay: one table per machine, read by cards, help pages and the lab alike.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "foundation/cards/cell_set.h"

namespace vorandel {

enum class PatternId {
    Linha1,
    Linha2,
    Linha3,
    V,
    V2,
    Cruz,
    Triangulo,
    Piramide,
    Grade,
    Quadrado,
    M,
    W,
    Dupla,  // any two lines
    Mira,
    Almost,  // "DuploTriangulo" on every machine but Lampora
    Perimetro,
    Full,
};
inline constexpr std::size_t kPatternCount = static_cast<std::size_t>(PatternId::Full) + 1;

using PatternSet = BitSet<PatternId, std::uint32_t>;

struct PatternRule {
    PatternId id{};
    CellSet cells;        // for Dupla, one example to show in a pay table
    int level = 0;        // the row of the pay table, and the mini pattern, that it belongs to
    int pays = 0;         // times the bet per card
    PatternSet voidedBy;  // it is neither made nor paid while one of these is made
};

struct CardTable {
    std::array<PatternRule, kPatternCount> rules;  // indexed by PatternId
    int lowestOfferLevel = 0;                      // near misses below this level don't open the extra-ball offer
    PatternSet filarFor{PatternId::Full};          // a near miss of one of these makes IsFilar true
    bool fullCardEndsFilar = false;
    bool middleLineRefreshesTop = true;  // with the middle line made, the refresh looks at the top line too
    // The card's own limits on the jackpot: the balls within which a full card wins it, and the least bet. The
    // machine has its own as well.
    int jackpotBalls = std::numeric_limits<int>::max();
    int jackpotMinBet = 0;
    // During the draw the card only marks its numbers and watches its full card; it makes its patterns after the draw
    // and after each extra ball.
    bool awardsAfterTheDraw = false;
    int freePlaysForMira = 0;  // granted for a mira made in the game, even one that a bigger pattern voids later

    constexpr const PatternRule& operator[](PatternId id) const { return rules[static_cast<std::size_t>(id)]; }
    constexpr PatternRule& operator[](PatternId id) { return rules[static_cast<std::size_t>(id)]; }

    constexpr int LevelCount() const { return (*this)[PatternId::Full].level + 1; }
    // The first pattern of a level; all patterns of a level pay alike.
    const PatternRule& RuleOfLevel(int level) const;
};

extern const CardTable kLamporaCard;        // 15 levels
extern const CardTable kLamporaMobileCard;  // 12 levels, as have the three below
extern const CardTable kFarvelum2Card;
extern const CardTable kOndessaCard;
extern const CardTable kZelvarCard;

}  // namespace vorandel
