#include "bingo/rules/lines_rules.h"

namespace vorandel {

// The full card first, then the double, then each row as a line.
void LinesRules::CheckPremio() {
    if (Test(Bingo)) {
        FillCard();
        return;
    }
    if (const int modo = TryToMakePair(kDuplas); modo >= 0) modoDupla_ = modo;
    TryToMakeSingles();
    CalculaPremio();
}

// The check valued the other rows before its line was made, so a row one short of the double is worth it only now.
CardReport LinesRules::RefreshNearMisses() {
    TestOtherSingles();
    Test(Bingo);
    return TakeReport();
}

}  // namespace vorandel
