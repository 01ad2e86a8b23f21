/*
 * Builds the prize tables at compile time from one twelve-level base. Each function copies a
 * table, changes what sets its machine apart and returns the copy; Ondessa and Zelvar go through a
 * shared step on top of the later machines' changes. A pay changed in the base therefore reaches
 * all five tables. The base's rows must stand in PatternId order, because a table is indexed by
 * the id.
 */
#include "bingo/rules/card_table.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/cards/patterns.h"

namespace vorandel {
namespace {

using enum PatternId;
using namespace rect3x5;

// clang-format off
constexpr CardTable kTwelveLevels = {.rules = {{
    // id       cells              level  pays  voided by
    {Linha1,    kLinha1,           0,     3,    {Linha2, Linha3, Piramide, Almost, Perimetro, Full}},
    {Linha2,    kLinha2,           0,     3,    {Linha1, Linha3, Cruz, Almost, Perimetro, Full}},
    {Linha3,    kLinha3,           0,     3,    {Linha1, Linha2, Piramide, Almost, Perimetro, Full}},
    {V,         kV,                1,     3,    {Triangulo, Grade, M, Mira, Almost, Full}},
    {V2,        kV2,               1,     3,    {Piramide, Grade, W, Mira, Almost, Full}},
    {Cruz,      kCruz,             2,     8,    {Almost, Perimetro, Full}},
    {Triangulo, kTriangulo,        3,     10,   {Almost, Full}},
    {Piramide,  kPiramide,         3,     10,   {Almost, Full}},
    {Grade,     kGrade,            4,     40,   {Mira, Almost, Full}},
    {Quadrado,  kQuadrado,         5,     40,   {Almost, Perimetro, Full}},
    {M,         kM,                6,     100,  {Mira, Almost, Full}},
    {W,         kW,                6,     100,  {Mira, Almost, Full}},
    {Dupla,     kLinha1 | kLinha3, 7,     100,  {Almost, Perimetro, Full}},
    {Mira,      kMira,             8,     200,  {Full}},
    {Almost,    kAlmost,           9,     500,  {Full}},
    {Perimetro, kPerimetro,        10,    750,  {Full}},
    {Full,      kFull,             11,    1500, {}},
}}};
// clang-format on

// Only the three lines share a level, small near misses sell no extra balls, and four prizes light the heart.
constexpr CardTable Lampora() {
    CardTable table = kTwelveLevels;
    for (PatternRule& rule : table.rules) {
        // Spreads the levels out by id: the three lines clamp to 0, V (id 3) gets 1, V2 gets 2,
        // Cruz (id 5) gets 3, and so on to Full (id 16) with 14, which makes 15 levels. The pays
        // stay as in the base.
        rule.level = std::max(0, static_cast<int>(rule.id) - static_cast<int>(Linha3));
    }
    // Read after the loop, when Cruz is at level 3; before it, the base's level 2 would let V2
    // open the offer as well.
    table.lowestOfferLevel = table[Cruz].level;
    table.filarFor = {Mira, Almost, Perimetro, Full};
    return table;
}

// On the later machines the top line gives way to the triangle that contains it, not to the pyramid.
constexpr CardTable LaterMachines() {
    CardTable table = kTwelveLevels;
    table[Linha1].voidedBy.Remove(Piramide);
    table[Linha1].voidedBy.Add(Triangulo);
    return table;
}

constexpr CardTable Farvelum2() {
    CardTable table = LaterMachines();
    table.middleLineRefreshesTop = false;
    return table;
}

constexpr CardTable OndessaAndZelvar() {
    CardTable table = LaterMachines();
    // The base voids a mira for the full card alone. Here the double triangle replaces it too, so
    // that 500 is paid instead of 200 and 500 together.
    table[Mira].voidedBy.Add(Almost);
    table.fullCardEndsFilar = true;
    table.jackpotBalls = 29;
    return table;
}

constexpr CardTable Ondessa() {
    CardTable table = OndessaAndZelvar();
    table.jackpotMinBet = 25;
    table.awardsAfterTheDraw = true;
    return table;
}

constexpr CardTable Zelvar() {
    CardTable table = OndessaAndZelvar();
    // Counted apart from the prize: a mira that Almost voids later still earns its free games.
    table.freePlaysForMira = 2;
    return table;
}

}  // namespace

// With constinit the tables are ready before any code runs, so static objects in other files can
// read them whatever the order of initialisation.
constinit const CardTable kLamporaCard = Lampora();
constinit const CardTable kLamporaMobileCard = kTwelveLevels;
constinit const CardTable kFarvelum2Card = Farvelum2();
constinit const CardTable kOndessaCard = Ondessa();
constinit const CardTable kZelvarCard = Zelvar();

const PatternRule& CardTable::RuleOfLevel(int level) const {
    // Takes the first match in id order: level 1 gives V on a twelve-level card, although V2
    // shares that level. Level 12 exists on Lampora but throws on the others.
    const auto rule = std::ranges::find(rules, level, &PatternRule::level);
    if (rule == rules.end()) throw std::out_of_range("the card has no such prize level");
    return *rule;
}

}  // namespace vorandel
