#include "bingo/rules/table_rules.h"

#include <gmock/gmock.h>

#include "foundation/cards/patterns.h"

namespace vorandel {
namespace {

using enum PatternId;
using namespace rect3x5;
using testing::ElementsAre;

constexpr int kBet = 5;

TableRules NewCard(const CardTable& table) {
    TableRules card(table);
    card.aposta = kBet;
    card.isAcumulado = false;
    return card;
}

// Marks the cells that aren't marked yet, each followed by the refresh that a card runs a frame later.
void Play(TableRules& card, CellSet cells) {
    for (const int cell : cells - card.Marked()) {
        if (card.Check(cell).hit) card.RefreshNearMisses();
    }
}

TEST(TableRules, PaysTheMadePatternsThatNothingBiggerVoids) {
    struct Case {
        const char* name;
        std::vector<CellSet> inOrder;
        int lampora, farvelum2, ondessaAndZelvar;
    };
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
        {"the cross voids its line", {kLinha2, kCruz}, 8, 8, 8},
        {"cross, triangle and two lines", {kCruz, kLinha1}, 121, 118, 118},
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
            EXPECT_EQ(card.Prize(), bets * kBet) << test.name;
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
    for (const int cell : kTriangulo - CellSet{12}) keep(card.Check(cell));
    keep(card.Check(12));  // its last cell also completes the V and the top line
    for (const int cell : kLinha2 - CellSet{7} - card.Marked()) keep(card.Check(cell));
    keep(card.Check(7));
    EXPECT_THAT(made, ElementsAre(std::pair{Triangulo, kTriangulo}, std::pair{Linha1, kLinha1},
                                  std::pair{Dupla, kLinha1 | kLinha2}, std::pair{Cruz, kCruz}));
    EXPECT_FALSE(card.IsMade(V));
}

TEST(TableRules, ASharedCellShowsItsLowestValueAndAfterTheRefreshItsHighest) {
    TableRules card = NewCard(kLamporaMobileCard);
    for (const int cell : kGrade - CellSet{8}) card.Check(cell);
    EXPECT_EQ(card.NearMissValues()[8], 3 * kBet);
    EXPECT_TRUE(card.RefreshNearMisses().Flagged());
    EXPECT_EQ(card.NearMissValues()[8], 40 * kBet);

    card.Check(8);
    EXPECT_EQ(card.NearMissValues()[8], 0);
    EXPECT_TRUE(card.WantsExtra());
}

TEST(TableRules, ASecondLineOneShortIsWorthTheDoubleLine) {
    for (const CardTable* table : {&kLamporaCard, &kFarvelum2Card}) {
        TableRules card = NewCard(*table);
        Play(card, kLinha2);
        Play(card, kLinha1 - CellSet{6});
        EXPECT_EQ(card.NearMissValues()[6], 100 * kBet);
    }
}

TEST(TableRules, TheMachinesDifferInWhatOpensTheOfferAndLightsTheHeart) {
    struct Case {
        const CardTable& table;
        CellSet cells;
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
        {kZelvarCard, kFull, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        TableRules card = NewCard(test.table);
        Play(card, test.cells);
        EXPECT_EQ(card.WantsExtra(), test.wantsExtra);
        EXPECT_EQ(card.IsFilar(), test.filar);
        card.Reset();
        EXPECT_FALSE(card.WantsExtra() || card.IsFilar() || card.NearMissSum() || card.Prize());
    }
}

TEST(TableRules, TheBallThatFillsTheCardDecidesTheJackpot) {
    struct Case {
        const CardTable& table;
        int balls;
        bool live;
        int prize;
    };
    for (const Case& test : {Case{kLamporaCard, 30, true, 123456}, Case{kLamporaCard, 15, false, 1500 * kBet},
                             Case{kZelvarCard, 29, true, 123456}, Case{kZelvarCard, 30, true, 1500 * kBet}}) {
        TableRules card = NewCard(test.table);
        card.acumulado = 123456;
        card.isAcumulado = test.live;
        for (int miss = TableRules::kCells; miss < test.balls; ++miss) card.Check(TableRules::kNoCell);
        for (const int cell : kFull) card.Mark(cell);
        card.isAcumulado = !test.live;
        card.TryToMake(Full);
        EXPECT_FALSE(card.Check(0).hit);
        EXPECT_EQ(card.Prize(), test.prize) << test.balls;
    }
}

TEST(CardTable, ListsThePaysOfEachLevel) {
    const auto pays = [](const CardTable& table) {
        std::vector<int> values;
        for (int level = 0; level < table.LevelCount(); ++level) values.push_back(table.RuleOfLevel(level).pays);
        return values;
    };
    EXPECT_THAT(pays(kLamporaCard), ElementsAre(3, 3, 3, 8, 10, 10, 40, 40, 100, 100, 100, 200, 500, 750, 1500));
    EXPECT_THAT(pays(kLamporaMobileCard), ElementsAre(3, 3, 8, 10, 40, 40, 100, 100, 200, 500, 750, 1500));
}

}  // namespace
}  // namespace vorandel
