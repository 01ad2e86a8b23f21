// The rules of Senquet's triangular card: one side pays 3 times the bet, two sides 70, the whole border 200 on top of
// the two sides, and the full card 1000, or the jackpot while it is live.
#pragma once

#include <array>

#include "bingo/rules/ladder_rules.h"
#include "foundation/cards/patterns.h"

namespace vorandel {

enum class TrianglePattern {
    LadoA,  // the left side
    LadoB,  // the right side
    LadoC,  // the base
    DoisLados,
    TresLados,  // the border
    Bingo,      // the full card
};

class TriangleRules final : public LadderRules<TrianglePattern> {
    using enum TrianglePattern;

public:
    static constexpr int kCells = 15;

    // The tier of a pattern, and of a near miss, is its row of the pay table. A side pays only alone, as a second side
    // makes two sides.
    // clang-format off
    static constexpr std::array<Rule, 6> kRules = {{
        // id       cells                                   tier  pays  voided by
        {LadoA,     piramide::kLadoA,                       0,    3,    {DoisLados, TresLados, Bingo}},
        {LadoB,     piramide::kLadoB,                       0,    3,    {DoisLados, TresLados, Bingo}},
        {LadoC,     piramide::kLadoC,                       0,    3,    {DoisLados, TresLados, Bingo}},
        {DoisLados, piramide::kLadoA | piramide::kLadoB,    1,    70,   {Bingo}},
        {TresLados, piramide::kTresLados,                   2,    200,  {Bingo}},
        {Bingo,     piramide::kFull,                        3,    1000, {}},
    }};
    // clang-format on
    static constexpr std::array kLados = {LadoA, LadoB, LadoC};
    // The pairs that make two sides, tried in this order.
    static constexpr std::array<Pair, 3> kDoisLados = {{{LadoA, LadoB}, {LadoA, LadoC}, {LadoC, LadoB}}};

    TriangleRules() : LadderRules(kCells, {.rules = kRules, .singles = kLados, .pair = DoisLados, .full = Bingo}) {}

    // Events carry a TrianglePattern as their pattern: a near miss's is the pattern that its value comes from, so a
    // second side one short is worth two sides. Balls are cells, row by row from the apex. A full card sounds the
    // jackpot's fanfare when CelebratesJackpot(), its own otherwise.
    CardReport RefreshNearMisses() override;

private:
    void CheckPremio() override;
};

}  // namespace vorandel
