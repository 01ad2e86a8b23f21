/*
 * Plays balls on single 5x5 cards and checks prizes, near misses, the jackpot and the letter
 * against worked amounts. NewCard sets up a card, Play marks a set of cells one ball at a time and
 * gathers the reported events, and MadeIn and NearMissesIn filter events for the assertions. Check
 * both marks a cell and runs a pass over the patterns, so a test that wants only the pass calls it
 * with kNoCell. Cells are numbered down the columns, cell = column * 5 + row: 0, 5, 10, 15, 20 is
 * the top line and 12 the centre.
 */
#include "bingo/rules/rect5x5_rules.h"

#include <gmock/gmock.h>

#include "foundation/cards/patterns.h"

namespace vorandel {
namespace {

using enum Rect5x5Pattern;
using namespace rect5x5;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Expected prizes are written in bets and multiplied by this, so the corners' 2 bets come to 10.
constexpr int kBet = 5;
// Indexes into kLetters, given to a card as its current letter.
constexpr int kF = 0, kL = 5, kM = 7;

// The jackpot is off, so a full card pays its 3000 bets unless a test turns isAcumulado on.
Rect5x5Rules NewCard(int letter = kF) {
    Rect5x5Rules card;
    card.aposta = kBet;
    card.isAcumulado = false;
    card.letter = letter;
    return card;
}

// Marks the cells that aren't marked yet, in ascending order, and keeps what they report.
std::vector<CardEvent> Play(Rect5x5Rules& card, CellSet cells) {
    std::vector<CardEvent> events;
    // The difference is taken once, before the first ball. The free centre is already marked, so
    // the middle line costs four balls, and a cell shared with an earlier set isn't played again.
    for (const int cell : cells - card.Marked()) {
        const CardReport report = card.Check(cell);
        events.insert(events.end(), report.events.begin(), report.events.end());
    }
    return events;
}

std::vector<Rect5x5Pattern> MadeIn(const std::vector<CardEvent>& events) {
    std::vector<Rect5x5Pattern> made;
    for (const CardEvent& event : events) {
        if (event.kind == CardEvent::Kind::Made) made.push_back(static_cast<Rect5x5Pattern>(event.pattern));
    }
    return made;
}

// The near misses as (tier, cell) pairs.
std::vector<std::pair<int, int>> NearMissesIn(const CardReport& report) {
    std::vector<std::pair<int, int>> flagged;
    for (const CardEvent& event : report.events) {
        if (event.kind == CardEvent::Kind::NearMiss) flagged.emplace_back(event.tier, event.cell);
    }
    return flagged;
}

TEST(Rect5x5Rules, TheTablesAreTheHelpScreens) {
    std::vector<int> pays;
    for (int tier = 0; tier < kRect5x5Tiers; ++tier) {
        // Events carry a tier that the tests use as an index into this table, so each row's id has
        // to equal its place.
        EXPECT_EQ(static_cast<int>(kRect5x5PayTable[tier].id), tier);
        pays.push_back(kRect5x5PayTable[tier].pays);
    }
    // Tiers 1, 5 and 9 are two, three and four lines, and tier 6 is the letter. The bonus of 1000
    // bets that comes with the letter M is not among these twelve.
    EXPECT_THAT(pays, ElementsAre(2, 8, 10, 10, 25, 50, 100, 150, 250, 500, 1500, 3000));

    const Rect5x5Rules card = NewCard();
    // The bingo is the full card without 7, 11, 12, 13 and 17. The chequerboard and the cross run
    // through the centre but leave 12 out, as it needs no ball; of these shapes only the full card
    // lists it.
    const std::pair<Rect5x5Pattern, CellSet> shapes[] = {
        {Cheia, {0, 5, 10, 15, 20, 1, 6, 11, 16, 21, 2, 7, 12, 17, 22, 3, 8, 13, 18, 23, 4, 9, 14, 19, 24}},
        {Bingo, {0, 5, 10, 15, 20, 1, 6, 16, 21, 2, 22, 3, 8, 18, 23, 4, 9, 14, 19, 24}},
        {Velha, {1, 6, 11, 16, 21, 3, 8, 13, 18, 23, 5, 7, 9, 15, 17, 19}},
        {Perimetro, {0, 5, 10, 15, 20, 1, 21, 2, 22, 3, 23, 4, 9, 14, 19, 24}},
        {Xadrez, {0, 2, 4, 6, 8, 10, 14, 16, 18, 20, 22, 24}},
        {Quadrado, {6, 11, 16, 7, 17, 8, 13, 18}},
        {Cruz, {10, 11, 2, 7, 17, 22, 13, 14}},
        {QuatroCantos, {0, 4, 20, 24}},
    };
    for (const auto& [id, cells] : shapes) EXPECT_EQ(card.CellsOf(id), cells) << static_cast<int>(id);
    EXPECT_THAT(
        kLinhas,
        ElementsAreArray<CellSet>(
            {{0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22}, {3, 8, 13, 18, 23}, {4, 9, 14, 19, 24}}));
    EXPECT_EQ(kFreeCentre, 12);
}

TEST(Rect5x5Rules, PaysWhatIsMadeButNotWhatABiggerPatternVoids) {
    struct Case {
        const char* name;
        // Played one after the other on the same card, so a case can make a small pattern first
        // and then the one that voids it.
        std::vector<CellSet> inOrder;
        int bets;
        int letter = kF;
    };
    // The chequerboard gives 25 + 2 for its corners, the grid 150 + 8 for its two lines, and the
    // perimeter 250 + 8 with the corners' 2 gone. The letter M gives 100 + 1000 + 2, and the full
    // card drops all of that for its own 3000.
    const Case cases[] = {
        {"four corners", {kCantos}, 2},
        {"cross, through the free centre", {kCruz}, 10},
        {"square", {kQuadrado}, 10},
        {"chequerboard with the corners that it holds", {kXadrez}, 27},
        {"two lines, one through the centre", {kLinhas[0], kLinhas[2]}, 8},
        {"three lines replace two", {kLinhas[0], kLinhas[1], kLinhas[3]}, 50},
        {"four lines replace three, and lines 1 and 5 the corners",
         {kLinhas[0], kLinhas[1], kLinhas[3], kLinhas[4]},
         500},
        {"corners, then lines 1 and 5", {kCantos, kLinhas[0], kLinhas[4]}, 8},
        {"the square, then lines 2, 3 and 4", {kQuadrado, kLinhas[1], kLinhas[2], kLinhas[3]}, 50},
        {"the grid voids the square inside it, not its two lines", {kVelha}, 158},
        {"perimeter, with its two lines, voids the corners", {kPerimetro}, 258},
        {"bingo alone", {kAlmost}, 1500},
        {"bingo with the current letter inside it", {kAlmost}, 1600, kL},
        {"the letter F", {kLetters[kF].cells}, 100},
        {"the letter L, which isn't current", {kLetters[kL].cells}, 0},
        {"the letter M and its bonus, with the corners", {kLetters[kM].cells}, 1102, kM},
        {"the full card pays alone", {kLetters[kM].cells, kFull}, 3000, kM},
    };
    for (const Case& test : cases) {
        Rect5x5Rules card = NewCard(test.letter);
        for (const CellSet cells : test.inOrder) Play(card, cells);
        EXPECT_EQ(card.Prize(), test.bets * kBet) << test.name;
    }
}

TEST(Rect5x5Rules, MakesEachPatternOnceInThePassOrder) {
    Rect5x5Rules card = NewCard(kM);
    EXPECT_THAT(MadeIn(Play(card, kLinhas[1] | kLinhas[3] | (kLetters[kM].cells - CellSet{24}))),
                ElementsAre(DuasLinhas));
    EXPECT_EQ(card.Prize(), 8 * kBet);
    // One ball completes the corners and the letter with its bonus.
    const CardReport last = card.Check(24);
    EXPECT_TRUE(last.hit);
    EXPECT_THAT(MadeIn(last.events), ElementsAre(QuatroCantos, Letra, Farvelum));
    const auto letter = std::ranges::find(last.events, static_cast<int>(Letra), &CardEvent::pattern);
    EXPECT_EQ(letter->cells, kLetters[kM].cells);
    EXPECT_EQ(letter->tier, 6);
    EXPECT_EQ(card.Prize(), (8 + 2 + 100 + 1000) * kBet);
    EXPECT_TRUE(card.MadeLetter());
    // Marked again, nothing is made again.
    const CardReport again = card.Check(24);
    // A repeated ball still counts as a ball, but it marks nothing new, so hit stays false.
    EXPECT_TRUE(again.counted);
    EXPECT_FALSE(again.hit);
    EXPECT_THAT(MadeIn(again.events), ElementsAre());
    // kNoCell stands for a ball that the card doesn't hold: the pass runs without a mark and must
    // not report old patterns again.
    EXPECT_THAT(MadeIn(card.Check(CardRules::kNoCell).events), ElementsAre());
    EXPECT_EQ(card.Prize(), (8 + 2 + 100 + 1000) * kBet);
}

TEST(Rect5x5Rules, TheFreeCentreIsMarkedFromTheStartAndABallForItMarksNothing) {
    Rect5x5Rules card = NewCard();
    // The second game shows that Reset marks the centre again and takes the ball count back to
    // zero.
    for (int game = 0; game < 2; ++game) {
        EXPECT_EQ(card.Marked(), CellSet{kFreeCentre});
        Play(card, kLinhas[0]);
        Play(card, kLinhas[2] - CellSet{22});  // the middle line needs four balls
        // The top line takes five balls and the middle line three, for 2, 7 and 17, because Play
        // skips the centre: 5 + 3 = 8.
        EXPECT_EQ(card.BallsChecked(), 8);
        const CardReport centre = card.Check(kFreeCentre);
        EXPECT_TRUE(centre.counted);
        EXPECT_FALSE(centre.hit);
        EXPECT_EQ(card.BallsChecked(), 9);
        // The ball for the centre is counted but leaves the last marked cell at 17.
        EXPECT_EQ(card.LastMarked(), 17);
        // The top line is complete and the middle one lacks 22, so the pass run by the centre's
        // ball flags 22 for two lines, tier 1.
        EXPECT_THAT(NearMissesIn(centre), testing::Contains(std::pair{1, 22}));
        card.Check(22);
        EXPECT_EQ(card.Prize(), 8 * kBet);
        card.Reset();
    }
}

TEST(Rect5x5Rules, EveryBallRunsAPassAndALineIsOneShortOnlyBesideACompleteOne) {
    struct Case {
        std::vector<CellSet> complete;
        int tier;  // of line 5, one short; -1 for none
    };
    const Case cases[] = {
        {{}, -1},
        {{kLinhas[0]}, 1},
        {{kLinhas[0], kLinhas[1]}, 5},
        {{kLinhas[0], kLinhas[1], kLinhas[2]}, 9},
    };
    for (const Case& test : cases) {
        Rect5x5Rules card = NewCard();
        for (const CellSet line : test.complete) Play(card, line);
        Play(card, CellSet{4, 9, 14, 24});  // line 5 lacks 19
        // A missed ball runs the pass again, so its report lists what is one short at this moment.
        const CardReport report = card.Check(CardRules::kNoCell);
        EXPECT_FALSE(report.hit);
        const std::vector<std::pair<int, int>> flagged = NearMissesIn(report);
        // No event has tier -1, so for the first case the search runs to the end and gives false.
        const bool flaggedLine = std::ranges::find(flagged, std::pair{test.tier, 19}) != flagged.end();
        EXPECT_EQ(flaggedLine, test.tier >= 0) << test.tier;
        if (test.tier >= 0) {
            EXPECT_EQ(card.NearMissValues()[19], kRect5x5PayTable[test.tier].pays * kBet);
        }
        EXPECT_EQ(card.WantsExtra(), test.tier >= 0);
    }
}

TEST(Rect5x5Rules, TheBallThatMakesTwoLinesRaisesTheNextLinesValueAtOnce) {
    Rect5x5Rules card = NewCard();
    Play(card, kLinhas[0] | (kLinhas[1] - CellSet{21}) | (kLinhas[3] - CellSet{23}));
    EXPECT_EQ(card.NearMissValues()[23], 8 * kBet);
    const CardReport report = card.Check(21);
    EXPECT_THAT(MadeIn(report.events), ElementsAre(DuasLinhas));
    EXPECT_EQ(report.events.back().tier, 5);
    EXPECT_EQ(card.NearMissValues()[23], 50 * kBet);
}

TEST(Rect5x5Rules, ACellThatSeveralPatternsLackKeepsTheLastValueInThePassOrder) {
    struct Case {
        int missing;
        std::vector<int> tiers;
        int value;
    };
    // Four lines are made: the fifth line's near miss is the full card's, shown with the bingo's on the centre.
    const Case cases[] = {
        {24, {11, 10, 8, 4, 0}, 2},
        {1, {11, 10, 8, 7, 6}, 100},
    };
    for (const Case& test : cases) {
        Rect5x5Rules card = NewCard();
        // Everything but one cell is marked. With 24 open, the full card, bingo, perimeter,
        // chequerboard and corners all lack it; the corners are tested last, so their 2 bets stay,
        // not the full card's 3000.
        Play(card, kFull - CellSet{test.missing});
        EXPECT_TRUE(card.IsMade(QuatroLinhas));
        const CardReport report = card.Check(CardRules::kNoCell);
        std::vector<int> tiers, shownOn;
        for (const CardEvent& event : report.events) {
            EXPECT_EQ(event.cell, test.missing);
            EXPECT_EQ(event.value, kRect5x5PayTable[event.tier].pays * kBet);
            tiers.push_back(event.tier);
            shownOn.push_back(Rect5x5Rules::ShownOn(event));
        }
        EXPECT_EQ(tiers, test.tiers);
        EXPECT_THAT(shownOn, ElementsAre(12, 12, test.missing, test.missing, test.missing));
        EXPECT_EQ(card.NearMissValues()[test.missing], test.value * kBet);
        // The sum takes one value per cell and not one per event: five near misses on cell 24
        // still add up to 2 * 5 = 10.
        EXPECT_EQ(card.NearMissSum(), test.value * kBet);
        EXPECT_TRUE(card.IsFilar());
    }
}

TEST(Rect5x5Rules, AMarkedCellLosesItsValueAndTheOfferStaysWanted) {
    Rect5x5Rules card = NewCard();
    Play(card, kLinhas[0] | (kLinhas[1] - CellSet{21}));
    EXPECT_EQ(card.NearMissValues()[21], 8 * kBet);
    EXPECT_THAT(MadeIn(card.Check(21).events), ElementsAre(DuasLinhas));
    EXPECT_EQ(card.NearMissValues()[21], 0);
    card.Reset();

    Play(card, kQuadrado - CellSet{6});
    EXPECT_EQ(card.NearMissValues()[6], 10 * kBet);
    EXPECT_TRUE(card.WantsExtra());
    EXPECT_FALSE(card.IsFilar());
    card.Check(6);
    EXPECT_EQ(card.NearMissSum(), 0);
    // The near-miss values follow the marks, but the wish for an extra ball, once raised, outlives
    // the near miss that raised it. Reset clears it, and so does a full card.
    EXPECT_TRUE(card.WantsExtra());
    EXPECT_TRUE(card.IsMade(Quadrado));

    // After the bingo the grid, the square and the cross one short are still flagged, though only the cross could
    // still be made.
    card.Reset();
    // This leaves 7 and 17 open, so the ball for 7 makes 17 the last open cell.
    Play(card, kAlmost | CellSet{11, 13});
    const CardReport report = card.Check(7);
    // The order is the pass's and not that of the tiers: the letter, tier 6, comes after tiers 3
    // and 2.
    EXPECT_THAT(NearMissesIn(report),
                ElementsAre(std::pair{11, 17}, std::pair{7, 17}, std::pair{3, 17}, std::pair{2, 17}, std::pair{6, 17}));
    EXPECT_EQ(card.NearMissValues()[17], 100 * kBet);  // the letter's, the last in the pass
    EXPECT_TRUE(card.IsFilar());                       // one short of the full card
    card.Reset();
    EXPECT_FALSE(card.WantsExtra() || card.IsFilar() || card.NearMissSum() || card.Prize() || card.BallsChecked());
}

TEST(Rect5x5Rules, AFullCardPaysTheJackpotWhileItIsLiveAndIgnoresFurtherBalls) {
    for (const bool live : {true, false}) {
        Rect5x5Rules card = NewCard(kM);
        card.acumulado = 123456;
        card.isAcumulado = live;
        Play(card, kLetters[kM].cells);
        // Cell 7 isn't part of the letter M, so it is still open here, while the letter and its
        // bonus have been made before the card fills.
        Play(card, kFull - CellSet{7});
        EXPECT_TRUE(card.IsFilar());
        const CardReport report = card.Check(7);
        EXPECT_THAT(MadeIn(report.events), ElementsAre(Cheia));
        EXPECT_EQ(report.events.back().cells, kFull);
        EXPECT_EQ(card.Prize(), live ? 123456 : 3000 * kBet);
        EXPECT_EQ(card.WonJackpot(), live);
        EXPECT_TRUE(card.IsFull());
        EXPECT_TRUE(card.MadeLetter());  // so the letter still moves on
        EXPECT_FALSE(card.IsFilar() || card.WantsExtra() || card.NearMissSum());

        // The flag is turned round after the award to show that a prize already given doesn't
        // follow it.
        card.isAcumulado = !live;
        const int balls = card.BallsChecked();
        const CardReport ignored = card.Check(CardRules::kNoCell);
        EXPECT_FALSE(ignored.counted || ignored.hit || ignored.Made() || ignored.Flagged());
        EXPECT_EQ(card.BallsChecked(), balls);
        EXPECT_EQ(card.Prize(), live ? 123456 : 3000 * kBet);
    }
}

TEST(Rect5x5Rules, OnlyTheCurrentLetterIsTestedAndItIsMadeOnce) {
    // The indexes of the letters run from 0 to 7. With -1 and 8, just outside that range, no
    // letter is tested and none is made.
    for (const int letter : {-1, 0, 3, 7, 8}) {
        Rect5x5Rules card = NewCard(letter);
        for (const Letter& each : kLetters) {
            const std::vector<CardEvent> events = Play(card, each.cells);
            // The pointer difference is the letter's index, which works only while the loop
            // variable is a reference into kLetters and not a copy.
            const bool current = &each - kLetters.data() == letter;
            // The letters pile up on one card, so this also shows that the cells of earlier
            // letters don't complete the current one, and that later letters don't make it again.
            EXPECT_EQ(std::ranges::count(MadeIn(events), Letra), current ? 1 : 0) << each.name;
        }
        EXPECT_EQ(card.MadeLetter(), letter >= 0 && letter < 8);
        EXPECT_EQ(card.IsMade(Farvelum), letter == kM);
        card.Reset();
        EXPECT_FALSE(card.MadeLetter());
    }
}

TEST(Rect5x5Rules, TheLettersNearMissIsWorthItsTier) {
    Rect5x5Rules card = NewCard(kL);
    Play(card, kLetters[kL].cells - CellSet{0});
    const CardReport report = card.Check(CardRules::kNoCell);
    const auto letter = std::ranges::find(report.events, static_cast<int>(Letra), &CardEvent::pattern);
    ASSERT_NE(letter, report.events.end());
    EXPECT_EQ(letter->cell, 0);
    EXPECT_EQ(letter->tier, 6);
    EXPECT_EQ(letter->value, 100 * kBet);
}

}  // namespace
}  // namespace vorandel
