// The rules of the 3x5 cards with seventeen prizes, which play by a `CardTable`: Lampora's, LamporaMobile's,
// Farvelum2's, Ondessa's and Zelvar's.
#pragma once

#include <array>

#include "bingo/rules/card_rules.h"
#include "bingo/rules/card_table.h"

namespace vorandel {

class TableRules final : public CardRules {
public:
    static constexpr int kCells = 15;

    // The order in which a hit, or an evaluation, tries the patterns: the big ones first, so that they void the small
    // ones.
    static constexpr std::array kAwardOrder = {
        PatternId::Full,      PatternId::Perimetro, PatternId::Almost,   PatternId::Mira,  PatternId::Dupla,
        PatternId::W,         PatternId::M,         PatternId::Quadrado, PatternId::Grade, PatternId::Piramide,
        PatternId::Triangulo, PatternId::Cruz,      PatternId::V2,       PatternId::V,     PatternId::Linha1,
        PatternId::Linha2,    PatternId::Linha3,
    };

    explicit TableRules(const CardTable& table) : CardRules(kCells), table_(&table) {}

    void Reset() override;
    // Events carry a PatternId as their pattern and its level as their tier. On a card that awards after the draw, a
    // ball only marks, and the only event it can bring is the full card's near miss.
    CardReport Check(int cell) override;
    // On a card that awards after the draw, makes what the marks complete, which fixes the prize until the next
    // evaluation; nothing on other cards.
    CardReport Evaluate() override;
    bool AwardsAfterTheDraw() const override { return Table().awardsAfterTheDraw; }
    // On a card that awards after the draw, only an evaluation is followed by a refresh.
    CardReport RefreshNearMisses() override;
    int Prize() const override;
    int FreePlaysWon() const override;
    int JackpotBalls() const override { return Table().jackpotBalls; }

    // A perimeter, or a double triangle, made and no full card: each earns its bonus game.
    bool bonusPerimetro() const;
    bool bonusDTriangulo() const;
    bool Earned(CardBonus bonus) const override {
        return bonus == CardBonus::Perimeter ? bonusPerimetro() : bonusDTriangulo();
    }

    // The two halves of Check, for cards that present their prizes later or one at a time, in kAwardOrder.
    bool Mark(int cell);
    bool TryToMake(PatternId id);
    // Whether the pattern is complete; flags its near miss when one cell is missing.
    bool Test(PatternId id);
    // Hands over what the halves have done since the last call.
    CardReport TakeReport();

    const CardTable& Table() const { return *table_; }
    bool IsMade(PatternId id) const { return made_.Contains(id); }
    bool IsPayable(PatternId id) const { return !made_.ContainsAny(Table()[id].voidedBy); }

private:
    void Award();
    bool TestTwoLines();
    void FlagNearMiss(PatternId id, int cell);
    void Make(PatternId id, CellSet cells);

    const CardTable* table_;
    PatternSet close_;  // complete or one short: no other pattern is worth testing
    PatternSet made_;
    CardReport report_;
    bool pagaAcumulado_ = false;  // the ball that filled the card won the jackpot
    bool refreshOwed_ = false;    // on a card that awards after the draw, by an evaluation
};

}  // namespace vorandel
