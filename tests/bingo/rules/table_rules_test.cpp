/*
 * Plays 3x5 cards with five machines' tables and checks prizes, events, near misses, the jackpot
 * and free plays, and then the tables themselves. A table gives each pattern its cells, pay, level
 * and the patterns that void it, and TableRules applies these to the marked cells. Play follows
 * the way a card awards: most are refreshed after each hit, while kOndessaCard is evaluated once
 * at the end of each Play call. Cells run down the columns, cell = column * 3 + row, so 0, 3, 6,
 * 9, 12 is the top line.
 */
#include "bingo/rules/table_rules.h"

#include <gmock/gmock.h>

#include <ostream>

#include "foundation/cards/patterns.h"

namespace vorandel {

// GoogleTest finds PrintTo by argument-dependent lookup, which doesn't look into the unnamed
// namespace below, so this stands outside it. Being static, it can't clash with a printer in
// another test file.
static void PrintTo(const CardEvent& event, std::ostream* out) {
    *out << (event.kind == CardEvent::Kind::Made ? "Made" : "NearMiss") << " pattern " << event.pattern << " tier "
         << event.tier << " cells";
    for (const int cell : event.cells) *out << ' ' << cell;
    *out << " cell " << event.cell << " value " << event.value;
}

namespace {

using enum PatternId;
using namespace rect3x5;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBet = 5;
constexpr std::array kTables = {&kLamporaCard, &kLamporaMobileCard, &kFarvelum2Card, &kOndessaCard, &kZelvarCard};

// Compares addresses, so it works for the tables themselves and not for a copy. The result is the
// place in kTables: 0 for kLamporaCard, 4 for kZelvarCard.
int TableName(const CardTable& table) { return static_cast<int>(std::ranges::find(kTables, &table) - kTables.begin()); }

// The jackpot is off, so a full card pays 1500 bets unless a test sets the flag.
TableRules NewCard(const CardTable& table) {
    TableRules card(table);
    card.aposta = kBet;
    card.isAcumulado = false;
    return card;
}

// Whole events are compared, so the fields not named here, the cell and the value, are expected to
// hold their defaults.
CardEvent Made(PatternId id, CellSet cells, int tier) {
    return {.kind = CardEvent::Kind::Made, .pattern = static_cast<int>(id), .tier = tier, .cells = cells};
}

// The value is in money and not in bets: the full card's 1500 at a bet of 25 gives 37500. The tier
// is the pattern's level in the table.
CardEvent NearMiss(PatternId id, int cell, int tier, int pays, int bet = kBet) {
    return {.kind = CardEvent::Kind::NearMiss,
            .pattern = static_cast<int>(id),
            .tier = tier,
            .cell = cell,
            .value = pays * bet};
}

// Marks the cells that aren't marked yet, as the draw or an extra ball does, each hit followed by the refresh that a
// card runs a frame later; a card that awards after the draw evaluates at the end instead, and refreshes after that.
std::vector<CardEvent> Play(TableRules& card, CellSet cells) {
    std::vector<CardEvent> events;
    // Passes the hit back, so a check and the refresh that depends on it fit in one condition.
    const auto keep = [&events](const CardReport& report) {
        events.insert(events.end(), report.events.begin(), report.events.end());
        return report.hit;
    };
    for (const int cell : cells - card.Marked()) {
        // keep has to stand first: the events of the check are wanted from any card, and only the
        // refresh depends on the kind of card.
        if (keep(card.Check(cell)) && !card.AwardsAfterTheDraw()) keep(card.RefreshNearMisses());
    }
    if (card.AwardsAfterTheDraw()) {
        // For such a card one Play call is one draw, so sets given in two calls are evaluated
        // separately and can make more than the same cells in one call.
        keep(card.Evaluate());
        keep(card.RefreshNearMisses());
    }
    return events;
}

std::vector<PatternId> MadeIn(const std::vector<CardEvent>& events) {
    std::vector<PatternId> made;
    for (const CardEvent& event : events) {
        if (event.kind == CardEvent::Kind::Made) made.push_back(static_cast<PatternId>(event.pattern));
    }
    return made;
}

TEST(TableRules, PaysTheMadePatternsThatNothingBiggerVoids) {
    struct Case {
        const char* name;
        std::vector<CellSet> inOrder;  // on Ondessa, the draw and then the extra balls
        // Prizes in bets. Both Lampora tables share the first column, and Ondessa and Zelvar the
        // last.
        int lampora, farvelum2, ondessaAndZelvar;
    };
    // The cross and then the top line also complete the triangle and a double line: 100 + 10 + 8 =
    // 118, and Lampora adds the top line's 3. The three big ones are 750 + 500 + 200 = 1450 where
    // the sight keeps its pay beside the double triangle, and 1250 where it doesn't.
    const Case cases[] = {
        {"line", {{0, 3, 6, 9, 12}}, 3, 3, 3},
        {"V", {{0, 4, 8, 10, 12}}, 3, 3, 3},
        {"inverted V", {{2, 4, 6, 10, 14}}, 3, 3, 3},
        {"cross", {{6, 1, 4, 7, 10, 13, 8}}, 8, 8, 8},
        {"triangle, whose line only Lampora keeps", {{0, 3, 6, 9, 12, 4, 8, 10}}, 13, 10, 10},
        {"pyramid", {{2, 5, 8, 11, 14, 10, 6, 4}}, 10, 10, 10},
        {"grid", {{0, 2, 4, 6, 8, 10, 12, 14}}, 40, 40, 40},
        {"square", {{3, 4, 5, 6, 8, 9, 10, 11}}, 40, 40, 40},
        {"M", {{0, 1, 2, 4, 8, 10, 12, 13, 14}}, 100, 100, 100},
        {"W", {{0, 1, 2, 4, 6, 10, 12, 13, 14}}, 100, 100, 100},
        {"sight", {{0, 1, 2, 4, 6, 8, 10, 12, 13, 14}}, 200, 200, 200},
        {"double triangle", {{0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 4, 10}}, 500, 500, 500},
        {"perimeter", {{0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 1, 13}}, 750, 750, 750},
        {"two lines keep the first", {kLinha1, kLinha2}, 103, 103, 103},
        {"two lines, the other way", {kLinha3, kLinha1}, 103, 103, 103},
        {"two lines at once", {kLinha1 | kLinha3}, 103, 103, 103},
        {"the cross voids its line", {kLinha2, kCruz}, 8, 8, 8},
        {"the triangle voids the line made before it", {kLinha1, kTriangulo}, 13, 10, 10},
        {"the pyramid voids the bottom line", {kLinha3, kPiramide}, 10, 10, 10},
        {"the triangle voids the V", {kV, kTriangulo}, 13, 10, 10},
        {"cross, triangle and two lines", {kCruz, kLinha1}, 121, 118, 118},
        {"the perimeter voids its lines", {kLinha1, kLinha3, kPerimetro}, 750, 750, 750},
        {"the three big ones", {kMira, kAlmost, kPerimetro}, 1450, 1450, 1250},
        {"the full card replaces all", {kMira, kAlmost, kFull}, 1500, 1500, 1500},
    };
    for (const Case& test : cases) {
        for (const auto& [table, bets] : {std::pair{&kLamporaCard, test.lampora},
                                          {&kLamporaMobileCard, test.lampora},
                                          {&kFarvelum2Card, test.farvelum2},
                                          {&kOndessaCard, test.ondessaAndZelvar},
                                          {&kZelvarCard, test.ondessaAndZelvar}}) {
            TableRules card = NewCard(*table);
            for (const CellSet cells : test.inOrder) Play(card, cells);
            EXPECT_EQ(card.Prize(), bets * kBet) << test.name << " on table " << TableName(*table);
        }
    }
}

TEST(TableRules, ReportsEachPatternOnceBiggestFirstAndNeverAVoidedOne) {
    TableRules card = NewCard(kLamporaCard);
    std::vector<std::pair<PatternId, CellSet>> made;
    const auto keep = [&](const CardReport& report) {
        for (const CardEvent& event : report.events) {
            if (event.kind == CardEvent::Kind::Made)
                made.emplace_back(static_cast<PatternId>(event.pattern), event.cells);
        }
    };
    // Only Check is called, without refreshes, so what is gathered comes from the checks alone.
    // Cell 12 is held back because the triangle, the V and the top line all need it.
    for (const int cell : kTriangulo - CellSet{12}) keep(card.Check(cell));
    keep(card.Check(12));  // its last cell also completes the V and the top line
    // The triangle has already marked 4 and 10, so 1 and 13 are played here.
    for (const int cell : kLinha2 - CellSet{7} - card.Marked()) keep(card.Check(cell));
    // Completes the middle line and, with 6 and 8 from the triangle, the cross. The double line of
    // 100 is reported before the cross of 8, and the middle line itself isn't reported at all.
    keep(card.Check(7));
    EXPECT_THAT(made, ElementsAre(std::pair{Triangulo, kTriangulo}, std::pair{Linha1, kLinha1},
                                  std::pair{Dupla, kLinha1 | kLinha2}, std::pair{Cruz, kCruz}));
    // Its five cells are marked, but the triangle was made by the same ball and voids it.
    EXPECT_FALSE(card.IsMade(V));
}

TEST(TableRules, ASharedCellShowsItsLowestValueAndAfterTheRefreshItsHighest) {
    for (const CardTable* table : kTables) {
        TableRules card = NewCard(*table);
        // Cell 8 is now the one missing from both the V, worth 3 bets, and the grid, worth 40.
        for (const int cell : kGrade - CellSet{8}) card.Check(cell);
        // Brings a card that awards after the draw to the point where its refresh gives values;
        // the others have already worked theirs out in Check.
        card.Evaluate();
        EXPECT_EQ(card.NearMissValues()[8], 3 * kBet);
        EXPECT_TRUE(card.RefreshNearMisses().Flagged());
        // The refresh lifts the cell from 3 * 5 = 15 to 40 * 5 = 200.
        EXPECT_EQ(card.NearMissValues()[8], 40 * kBet);

        Play(card, {8});
        EXPECT_EQ(card.NearMissValues()[8], 0);
        // The grid is no longer a near miss, but the offer stays wanted.
        EXPECT_TRUE(card.WantsExtra());
    }
}

TEST(TableRules, ASecondLineOneShortIsWorthTheDoubleLine) {
    for (const CardTable* table : kTables) {
        for (const CellSet firstLine : {kLinha1, kLinha2, kLinha3}) {
            TableRules card = NewCard(*table);
            Play(card, firstLine);
            const CellSet secondLine = firstLine == kLinha2 ? kLinha3 : kLinha2;
            // First is the line's lowest cell, so the middle line is left without 1 and the bottom
            // line without 2.
            Play(card, secondLine - CellSet{secondLine.First()});
            // Worth 100 * 5 = 500 as a double line, not the 15 of a single one.
            EXPECT_EQ(card.NearMissValues()[secondLine.First()], 100 * kBet);
        }
    }
}

// With the middle line made alone, Farvelum2's refresh looks again at the bottom line only: the top line's missing
// cell keeps what the V and the triangle, tested before the lines, made it worth.
TEST(TableRules, WithTheMiddleLineAloneFarvelum2RefreshesOnlyTheBottomLine) {
    for (const CardTable* table : kTables) {
        TableRules card = NewCard(*table);
        Play(card, kLinha2);
        // Cell 0 is now missing from the top line, the V and the triangle at once. The triangle's
        // value is 10 * 5 = 50, and the double line's, where the top line is looked at again, is
        // 500.
        Play(card, {3, 6, 9, 12, 8});
        EXPECT_EQ(card.NearMissValues()[0], (table == &kFarvelum2Card ? 10 : 100) * kBet) << TableName(*table);
    }
}

TEST(TableRules, BesideADoubleTriangleOnlyFarvelum2FlagsAndPaysTheSight) {
    for (const CardTable* table : {&kFarvelum2Card, &kOndessaCard, &kZelvarCard}) {
        TableRules card = NewCard(*table);
        Play(card, kAlmost);
        const std::vector<CardEvent> events = Play(card, {1});  // the sight and the perimeter now lack only cell 13
        const bool farvelum2 = table == &kFarvelum2Card;
        // More than zero, not exactly one, because the check and the refresh may both report the
        // same near miss.
        EXPECT_EQ(std::ranges::count(events, NearMiss(Mira, 13, 8, 200)) > 0, farvelum2);
        Play(card, {13});
        // The double triangle and the perimeter give 500 + 750 = 1250, and Farvelum2 adds the
        // sight's 200.
        EXPECT_EQ(card.Prize(), (farvelum2 ? 1450 : 1250) * kBet);
    }
}

TEST(TableRules, TheMachinesDifferInWhatOpensTheOfferAndLightsTheHeart) {
    struct Case {
        const CardTable& table;
        CellSet cells;
        // For the cases of 14 cells these are the values before the last cell falls; the checks
        // below adjust them for the filled card.
        bool wantsExtra, filar;
    };
    const Case cases[] = {
        {kLamporaCard, kLinha1 - CellSet{0}, false, false},
        {kLamporaMobileCard, kLinha1 - CellSet{0}, true, false},
        {kLamporaCard, kCruz - CellSet{7}, true, false},
        {kLamporaCard, kMira, true, true},
        {kLamporaMobileCard, kMira, true, false},
        {kLamporaMobileCard, kFull - CellSet{7}, true, true},
        {kLamporaCard, kFull, false, true},
        {kFarvelum2Card, kLinha1 - CellSet{0}, true, false},
        {kFarvelum2Card, kFull - CellSet{7}, true, true},
        {kFarvelum2Card, kFull, false, true},
        {kOndessaCard, kLinha1 - CellSet{0}, true, false},
        {kOndessaCard, kFull - CellSet{7}, true, true},
        {kOndessaCard, kFull, false, false},
        {kZelvarCard, kV - CellSet{4}, true, false},
        {kZelvarCard, kFull - CellSet{7}, true, true},
        {kZelvarCard, kFull, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        TableRules card = NewCard(test.table);
        Play(card, test.cells);
        // A set of 14 cells is then filled up, which tests the change from one short to full; a
        // set of 15 goes through that state inside a single Play.
        if (test.cells.Size() == 14) Play(card, kFull);  // the last cell, and what the ball that fills does to them
        // A full card leaves nothing to buy for, so the wish for an extra ball has to be gone.
        EXPECT_EQ(card.WantsExtra(), test.wantsExtra && test.cells.Size() != 14);
        // After the fill the flag survives only on a table whose fullCardEndsFilar is false.
        EXPECT_EQ(card.IsFilar(), test.filar && (test.cells.Size() != 14 || test.table.fullCardEndsFilar == false));
        card.Reset();
        EXPECT_FALSE(card.WantsExtra() || card.IsFilar() || card.NearMissSum() || card.Prize());
    }
}

TEST(TableRules, TheBallThatFillsTheCardDecidesTheJackpot) {
    struct Case {
        const CardTable& table;
        int bet, balls;
        bool live;
        bool jackpot;
    };
    // The ball count includes the ball that fills the card. Zelvar and Ondessa still give the
    // jackpot on the 29th and no longer on the 30th, and Ondessa also asks for a bet of 25: at 20
    // even a fill on the 15th pays 1500 bets.
    const Case cases[] = {
        {kLamporaCard, kBet, 30, true, true},   {kLamporaCard, kBet, 15, false, false},
        {kFarvelum2Card, kBet, 40, true, true},  // the machine alone ends it
        {kZelvarCard, kBet, 29, true, true},    {kZelvarCard, kBet, 30, true, false},
        {kOndessaCard, 25, 29, true, true},     {kOndessaCard, 25, 30, true, false},
        {kOndessaCard, 20, 15, true, false},    {kOndessaCard, 25, 15, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        TableRules card = NewCard(test.table);
        card.aposta = test.bet;
        card.acumulado = 123456;
        card.isAcumulado = test.live;
        // Counting starts at the card's 15 cells, so for 30 balls there are 15 misses, and the 15
        // cells that follow put the last mark on the 30th.
        for (int miss = TableRules::kCells; miss < test.balls; ++miss) card.Check(TableRules::kNoCell);
        // Mark leaves the award to the Evaluate or TryToMake below, which opens a gap between
        // filling the card and paying it.
        for (const int cell : kFull) card.Mark(cell);
        // Turned round inside that gap: the jackpot has to follow the flag as it stood when the
        // last cell was marked, not as it stands at the award.
        card.isAcumulado = !test.live;
        if (card.AwardsAfterTheDraw()) {
            EXPECT_EQ(card.Prize(), 0);
            card.Evaluate();
        } else {
            card.TryToMake(Full);
        }
        EXPECT_EQ(card.WonJackpot(), test.jackpot);
        EXPECT_EQ(card.Prize(), test.jackpot ? 123456 : 1500 * test.bet);
        const int balls = card.BallsChecked();
        EXPECT_FALSE(card.Check(TableRules::kNoCell).hit);
        EXPECT_EQ(card.BallsChecked(), balls);
    }
}

TEST(TableRules, OndessaMarksDuringTheDrawAndAwardsAfterIt) {
    constexpr int kJackpotBet = 25;
    TableRules card = NewCard(kOndessaCard);
    card.aposta = kJackpotBet;
    card.isAcumulado = true;
    card.acumulado = 123456;
    std::vector<CardEvent> drawn;
    // The fourteen checks together report one event, the near miss of the full card, although many
    // smaller patterns are completed or come within one cell on the way.
    for (const int cell : kFull - CellSet{7}) {
        const CardReport report = card.Check(cell);
        EXPECT_TRUE(report.hit);
        drawn.insert(drawn.end(), report.events.begin(), report.events.end());
        // Until an evaluation has run, a refresh has nothing to report on this card.
        EXPECT_THAT(card.RefreshNearMisses().events, IsEmpty());
    }
    // The full card's near miss is worth its own pay, jackpot or not.
    const CardEvent lastCell = NearMiss(Full, 7, 11, 1500, kJackpotBet);
    EXPECT_THAT(drawn, ElementsAre(lastCell));
    EXPECT_EQ(card.Prize(), 0);
    EXPECT_TRUE(card.WantsExtra() && card.IsFilar());

    // The sight is complete too, but the double triangle found in the same evaluation voids it, so
    // the prize is (750 + 500) * 25 = 31250.
    EXPECT_THAT(card.Evaluate().events,
                ElementsAre(lastCell, Made(Perimetro, kPerimetro, 10), Made(Almost, kAlmost, 9)));
    EXPECT_EQ(card.Prize(), 1250 * kJackpotBet);
    EXPECT_TRUE(card.bonusPerimetro() && card.bonusDTriangulo());
    EXPECT_THAT(card.RefreshNearMisses().events, ElementsAre(lastCell));
    // The refresh works once per evaluation; a second call finds nothing left to do.
    EXPECT_THAT(card.RefreshNearMisses().events, IsEmpty());

    // An extra ball fills the card, which the next evaluation awards.
    EXPECT_THAT(card.Check(7).events, IsEmpty());
    EXPECT_EQ(card.Prize(), 1250 * kJackpotBet);
    // The fifteen cells are marked, but the card doesn't count as full before the evaluation has
    // made the pattern.
    EXPECT_FALSE(card.IsFull() || card.WonJackpot());
    EXPECT_THAT(card.Evaluate().events, ElementsAre(Made(Full, kFull, 11)));
    EXPECT_TRUE(card.WonJackpot());
    // The jackpot takes the place of the 31250 won before and isn't added to it.
    EXPECT_EQ(card.Prize(), 123456);
    EXPECT_FALSE(card.bonusPerimetro() || card.bonusDTriangulo() || card.WantsExtra() || card.IsFilar());
    EXPECT_THAT(card.Evaluate().events, IsEmpty());
    EXPECT_EQ(card.Prize(), 123456);
}

TEST(TableRules, OndessaMakesOnlyTheBiggestOfWhatOneEvaluationFinds) {
    TableRules atOnce = NewCard(kOndessaCard);
    // The top line is complete as well, but it is found together with the triangle that voids it,
    // so it is never made.
    EXPECT_THAT(MadeIn(Play(atOnce, kTriangulo)), ElementsAre(Triangulo));
    // Cells 6 and 8 are marked from the triangle, so the middle line brings the cross along with
    // the double line.
    EXPECT_THAT(MadeIn(Play(atOnce, kLinha2)), ElementsAre(Dupla, Cruz));
    EXPECT_EQ(atOnce.Prize(), 118 * kBet);

    TableRules lineFirst = NewCard(kOndessaCard);
    // The cross still lacks cell 8, so the evaluation finds only the two lines: 100 + 3.
    EXPECT_THAT(MadeIn(Play(lineFirst, kLinha1 | kLinha2)), ElementsAre(Dupla, Linha1));
    EXPECT_EQ(lineFirst.Prize(), 103 * kBet);
    lineFirst.Check(8);
    EXPECT_EQ(lineFirst.Prize(), 103 * kBet);  // until the evaluation
    // Cell 8 completes both the triangle and the cross. The triangle then voids the top line made
    // in the draw before: 103 - 3 + 10 + 8 = 118.
    EXPECT_THAT(lineFirst.Evaluate().events, ElementsAre(Made(Triangulo, kTriangulo, 3), Made(Cruz, kCruz, 2)));
    EXPECT_EQ(lineFirst.Prize(), 118 * kBet);

    // The top line, then the rest of the triangle, in one draw.
    for (const CardTable* table : {&kOndessaCard, &kZelvarCard}) {
        TableRules card = NewCard(*table);
        std::vector<CardEvent> events;
        // Written out because the order matters: 12 completes the line and 10, three balls later,
        // the triangle. Zelvar awards as the balls come and makes both, while Ondessa sees them
        // together at the end.
        for (const int cell : {0, 3, 6, 9, 12, 4, 8, 10}) {
            const CardReport report = card.Check(cell);
            events.insert(events.end(), report.events.begin(), report.events.end());
        }
        const CardReport evaluation = card.Evaluate();
        events.insert(events.end(), evaluation.events.begin(), evaluation.events.end());
        const std::vector<PatternId> made =
            table == &kOndessaCard ? std::vector{Triangulo} : std::vector{Linha1, Triangulo};
        EXPECT_EQ(MadeIn(events), made);
    }
}

TEST(TableRules, ZelvarsSightEarnsTwoFreePlays) {
    struct Case {
        const CardTable& table;
        std::vector<CellSet> inOrder;
        int freePlays, prize;
    };
    // Play goes in ascending order, and 14 is the last cell of both the sight and the full card.
    // With kFull they therefore meet on one ball, the sight is voided before it is made, and no
    // free plays are earned.
    const Case cases[] = {
        {kZelvarCard, {kMira}, 2, 200},
        // The double triangle voids the sight's pay, not its free plays; the perimeter comes with it.
        {kZelvarCard, {kMira, kAlmost}, 2, 1250},
        {kZelvarCard, {kFull}, 0, 1500},  // the sight and the full card on one ball
        {kZelvarCard, {kMira - CellSet{4}}, 0, 0},
        {kFarvelum2Card, {kMira}, 0, 200},
        {kOndessaCard, {kMira}, 0, 200},
        {kLamporaCard, {kMira}, 0, 200},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        TableRules card = NewCard(test.table);
        for (const CellSet cells : test.inOrder) Play(card, cells);
        EXPECT_EQ(card.FreePlaysWon(), test.freePlays);
        EXPECT_EQ(card.Prize(), test.prize * kBet);
        card.Reset();
        // Free plays belong to one game of the card, so Reset has to clear them with the prize.
        EXPECT_EQ(card.FreePlaysWon(), 0);
    }
}

TEST(CardTable, ListsThePaysOfEachLevel) {
    const auto pays = [](const CardTable& table) {
        std::vector<int> values;
        for (int level = 0; level < table.LevelCount(); ++level) values.push_back(table.RuleOfLevel(level).pays);
        return values;
    };
    // This table has fifteen levels where the later ones have twelve, so a level number from one
    // can't be used to read the other.
    EXPECT_THAT(pays(kLamporaCard), ElementsAre(3, 3, 3, 8, 10, 10, 40, 40, 100, 100, 100, 200, 500, 750, 1500));
    for (const CardTable* table : {&kLamporaMobileCard, &kFarvelum2Card, &kOndessaCard, &kZelvarCard}) {
        EXPECT_THAT(pays(*table), ElementsAre(3, 3, 8, 10, 40, 40, 100, 100, 200, 500, 750, 1500));
    }
}

TEST(CardTable, TheLaterMachinesHoldTheirPatternsOnTheirLevels) {
    struct Row {
        PatternId id;
        std::vector<int> cells;  // none for the double line, which is any two lines
        int level, pays;
    };
    // Patterns of equal rank share a level, as the three lines do on level 0 and M and W on level
    // 6. The grid and the square both pay 40 but stand on levels of their own.
    const Row rows[] = {
        {Linha1, {0, 3, 6, 9, 12}, 0, 3},
        {Linha2, {1, 4, 7, 10, 13}, 0, 3},
        {Linha3, {2, 5, 8, 11, 14}, 0, 3},
        {V, {0, 4, 8, 10, 12}, 1, 3},
        {V2, {2, 4, 6, 10, 14}, 1, 3},
        {Cruz, {6, 1, 4, 7, 10, 13, 8}, 2, 8},
        {Triangulo, {0, 3, 6, 9, 12, 4, 8, 10}, 3, 10},
        {Piramide, {2, 5, 8, 11, 14, 10, 6, 4}, 3, 10},
        {Grade, {0, 2, 4, 6, 8, 10, 12, 14}, 4, 40},
        {Quadrado, {3, 4, 5, 6, 8, 9, 10, 11}, 5, 40},
        {M, {0, 1, 2, 4, 8, 10, 12, 13, 14}, 6, 100},
        {W, {0, 1, 2, 4, 6, 10, 12, 13, 14}, 6, 100},
        {Dupla, {}, 7, 100},
        {Mira, {0, 1, 2, 4, 6, 8, 10, 12, 13, 14}, 8, 200},
        {Almost, {0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 4, 10}, 9, 500},
        {Perimetro, {0, 3, 6, 9, 12, 2, 5, 8, 11, 14, 1, 13}, 10, 750},
        {Full, {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14}, 11, 1500},
    };
    for (const CardTable* table : {&kFarvelum2Card, &kOndessaCard, &kZelvarCard}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(static_cast<int>(row.id));
            const PatternRule& rule = (*table)[row.id];
            // Tables are indexed by pattern id, so a rule in the wrong place would answer for
            // another pattern.
            EXPECT_EQ(rule.id, row.id);
            CellSet cells;
            for (const int cell : row.cells) cells.Add(cell);
            // The double line has no cells of its own to compare: the event that reports it
            // carries the two lines that were made.
            if (row.id != Dupla) {
                EXPECT_EQ(rule.cells, cells);
            }
            EXPECT_EQ(rule.level, row.level);
            EXPECT_EQ(rule.pays, row.pays);
        }
    }
}

// The three lines name one another, so the first one made keeps its 3 bets and a second adds only
// the double line's 100. The perimeter voids neither the sight nor the double triangle, which is
// why their pays can add up.
TEST(CardTable, TheLaterMachinesVoidAsTheirPayRulesSay) {
    // Ondessa's and Zelvar's; Farvelum2 pays the sight beside a double triangle.
    const std::pair<PatternId, PatternSet> rules[] = {
        {Linha1, {Full, Linha2, Linha3, Perimetro, Almost, Triangulo}},
        {Linha2, {Full, Linha1, Linha3, Cruz, Almost, Perimetro}},
        {Linha3, {Full, Linha1, Linha2, Piramide, Almost, Perimetro}},
        {V, {Triangulo, M, Grade, Mira, Almost, Full}},
        {V2, {Piramide, Grade, W, Mira, Almost, Full}},
        {Cruz, {Full, Perimetro, Almost}},
        {Triangulo, {Almost, Full}},
        {Piramide, {Full, Almost}},
        {Grade, {Mira, Almost, Full}},
        {Quadrado, {Almost, Perimetro, Full}},
        {M, {Mira, Almost, Full}},
        {W, {Mira, Almost, Full}},
        {Dupla, {Full, Perimetro, Almost}},
        {Mira, {Full, Almost}},
        {Almost, {Full}},
        {Perimetro, {Full}},
        {Full, {}},
    };
    for (const auto& [id, voidedBy] : rules) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_TRUE(kOndessaCard[id].voidedBy == voidedBy);
        EXPECT_TRUE(kZelvarCard[id].voidedBy == voidedBy);
        // Farvelum2 leaves the double triangle out of the sight's set. That one difference gives
        // 1450 bets instead of 1250 for the three big patterns together.
        EXPECT_TRUE(kFarvelum2Card[id].voidedBy == (id == Mira ? PatternSet{Full} : voidedBy));
    }
}

}  // namespace
}  // namespace vorandel
