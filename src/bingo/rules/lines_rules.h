// The rules of the three-line card of Tessaron and Corimba: a line pays 16 times the bet, two lines 400 and the full
// card 4000, or the jackpot while it is live. Each prize replaces the one before, so the prize is never a sum.
#pragma once

#include <array>

#include "bingo/rules/ladder_rules.h"
#include "foundation/cards/patterns.h"

namespace vorandel {

enum class LinesPattern {
    Linha1,  // the top row
    Linha2,
    Linha3,
    Dupla,  // any two rows
    Bingo,  // the full card
};

class LinesRules final : public LadderRules<LinesPattern> {
    using enum LinesPattern;

public:
    static constexpr int kCells = 15;

    // The tier of a pattern, and of a near miss, is its row of the pay table and the mini row that shows it.
    // clang-format off
    static constexpr std::array<Rule, 5> kRules = {{
        // id    cells                                 tier  pays  voided by
        {Linha1, rect3x5::kLinha1,                     0,    16,   {Dupla, Bingo}},
        {Linha2, rect3x5::kLinha2,                     0,    16,   {Dupla, Bingo}},
        {Linha3, rect3x5::kLinha3,                     0,    16,   {Dupla, Bingo}},
        {Dupla,  rect3x5::kLinha1 | rect3x5::kLinha2,  1,    400,  {Bingo}},
        {Bingo,  rect3x5::kFull,                       2,    4000, {}},
    }};
    // clang-format on
    static constexpr std::array kLinhas = {Linha1, Linha2, Linha3};
    // The pairs that make the double, tried in this order; the index of the one made is `modoDupla`.
    static constexpr std::array<Pair, 3> kDuplas = {{
        {Linha1, Linha2},
        {Linha1, Linha3},
        {Linha3, Linha2},
    }};

    // The banner, and the pause of its sound, that the full card shows.
    static constexpr int kBannerBingo = 2;
    static constexpr int kBannerAcumulado = 3;

    LinesRules() : LadderRules(kCells, {.rules = kRules, .singles = kLinhas, .pair = Dupla, .full = Bingo}) {}

    // Events carry a LinesPattern as their pattern: a near miss's is the pattern that its value comes from, so a second
    // row one short is the double's. Balls are cells, column × 3 + row.
    CardReport RefreshNearMisses() override;

    // Which rows made the double: 0 the first and second, 1 the first and third, 2 the second and third.
    int ModoDupla() const { return modoDupla_; }
    // kBannerAcumulado when the full card came within kJackpotShowBalls with the jackpot live, else kBannerBingo.
    int FullCardBanner() const { return CelebratesJackpot() ? kBannerAcumulado : kBannerBingo; }

private:
    void CheckPremio() override;

    int modoDupla_ = 0;  // kept from game to game, and read only after a double
};

}  // namespace vorandel
