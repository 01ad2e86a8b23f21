#include "bingo/rules/triangle_rules.h"

namespace vorandel {

// The full card first, then the border, two sides and each side alone. Every test whose conditions hold runs, so the
// near misses are flagged in this order.
void TriangleRules::CheckPremio() {
    if (Test(Bingo)) {
        FillCard();
        return;
    }
    if (!IsMade(TresLados) && Test(TresLados)) Make(TresLados, RuleOf(TresLados).cells);
    TryToMakePair(kDoisLados);
    TryToMakeSingles();
    CalculaPremio();
}

// A cell that several patterns lack ends with the value of the last test: the full card's over the border's over a
// side's.
CardReport TriangleRules::RefreshNearMisses() {
    TestOtherSingles();
    Test(TresLados);
    Test(Bingo);
    return TakeReport();
}

}  // namespace vorandel
