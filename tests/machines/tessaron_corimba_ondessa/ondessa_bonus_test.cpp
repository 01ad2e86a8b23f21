// Ondessa's three bonus games in a scene of their own, reporting to a stand-in for the machine that hides each game
// when it reports, as the machine does. Picks are real presses.
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/collider.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_d_triangulo.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ostra.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_perimetro_ondira.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/texto_bonus.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

using namespace ondessa_bonus;
using Kind = InputEvent::Kind;

// What a game paid, which game it was and when. Equality leaves the time out, so expected reports
// are written with 0 there, and tests that care about the moment check it separately with a
// tolerance.
struct Report {
    int valor, id;
    double at;
    bool operator==(const Report& other) const { return valor == other.valor && id == other.id; }
    // GoogleTest finds this by argument lookup and uses it in failure messages, so a wrong report
    // reads as coins, game and time.
    friend void PrintTo(const Report& report, std::ostream* out) {
        *out << report.valor << " coins for game " << report.id << " at " << report.at << " s";
    }
};

// The receiver that the games are built with. It keeps every report in order, so a game that
// reports twice shows up as a second entry.
struct Machine final : RecebeBonusOndessa {
    void recebeBonus(int valor, int BonusId) override {
        reports.push_back({valor, BonusId, Time::Now()});
        // The game is switched off from inside its own call, so whatever it does after reporting
        // runs on a hidden node. An id outside the array makes at() throw.
        if (hides) games.at(BonusId)->SetActive(false);
    }
    // Handed out by reference, so a test that assigns a new generator to the field changes what
    // the next draw gives.
    Random& BonusDeal() override { return deal; }
    std::array<Node*, 3> games{};  // by id
    Random deal{7};
    // Cleared by the test that needs a game to stay on show after its report.
    bool hides = true;
    std::vector<Report> reports;
};

// Builds the scene with a plain cabinet and the three games, steps the world once, and offers
// helpers to show a game, press on it and let time pass. The machine has to live as long as the
// scene, since the games hold on to it.
class OndessaBonus : public testing::Test, public BareScene {
protected:
    OndessaBonus() {
        AppState<Catalog>().AddScene("Ondessa", [this](Node& scene) {
            Node& cabinet = scene.AddChild("cabinet");
            AddImage(cabinet, Sprite::Solid(), {}, {1280, 720});
            // The order has to match the ids, because both the reports and the tests use an id as
            // the index here.
            machine.games = {&AddBonusPerimetro(scene, machine), &AddBonusDTriangulo(scene, machine),
                             &AddBonusOstra(scene, machine)};
            CoverWhileShown(cabinet, {machine.games[0], machine.games[1], machine.games[2]});
        });
        LocalizationManager::instance();
        world.LoadScene("Ondessa");
        world.Step();
    }

    // Switches a game on and returns its component. The start time is taken before the step, and
    // Until measures from it, so in a test that shows two games the times count from the later
    // one. Showing the same game again gives the same component, so references taken earlier stay
    // good.
    template <class Game>
    Game& Shown(int id) {
        machine.games[id]->SetActive(true);
        shownAt = Time::Now();
        world.Step();
        return *machine.games[id]->GetInChildren<Game>();
    }

    // Presses and releases at the node's position, one step each, so the press goes through the
    // scene's own hit testing and a covered or disabled piece doesn't react. A tap therefore takes
    // two steps, which is part of why times read after it are compared with a tolerance.
    void Tap(const Node& node) {
        const Vec2 at = node.WorldPosition();
        AppState<Input>().Push({Kind::PointerDown, at});
        world.Step();
        AppState<Input>().Push({Kind::PointerUp, at});
        // Moves the pointer to the corner of the picture, so that no piece stays under it after
        // the release.
        AppState<Input>().Push({Kind::PointerMove, kPictureSize});
        world.Step();
    }

    // Lets time pass until the condition holds, for a minute at most; returns the time since the game was shown.
    double Until(const std::function<bool()>& condition) {
        // The condition is looked at before each step, so one that already holds takes no time.
        // Running out of the minute isn't reported as a failure; the caller has to check what it
        // waited for.
        for (int step = 0; step < 60 * kStepsPerSecond && !condition(); ++step) world.Step();
        return Time::Now() - shownAt;
    }
    // Counts from the start of the list, so a test that plays several games has to clear the
    // reports or ask for a higher count.
    double UntilReported(std::size_t count = 1) {
        return Until([&] { return machine.reports.size() >= count; });
    }

    Machine machine;
    double shownAt = 0;
};

// Every token holds 100 but those given, as {row, token, content}.
perimeter::Board BoardOf(std::initializer_list<std::array<int, 3>> placed) {
    perimeter::Board board;
    for (auto& row : board) row.fill(100);
    for (const auto& [row, token, content] : placed) board[row][token] = content;
    return board;
}

// World heights, since positions relative to different parents can't be compared.
float HeightOf(const Node& node) { return node.WorldPosition().y; }

// The scene's counts that play depends on.
TEST_F(OndessaBonus, EachGameHasThePiecesThatItsRulesCount) {
    // The argument makes the search include inactive nodes; the games are still hidden here.
    const auto& perimetro = *machine.games[kBonusPerimetro]->GetInChildren<BonusPerimetroOndira>(true);
    for (const auto& row : perimetro.linhas) EXPECT_EQ(std::ssize(row), perimeter::kTokens);
    EXPECT_EQ(std::ssize(perimetro.sndNums), perimeter::kTokens);
    const auto& roda = *machine.games[kBonusRoda]->GetInChildren<BonusDTriangulo>(true);
    // The circle has to divide into segments of whole degrees.
    EXPECT_EQ(360 % roda.prize.size(), 0U);
    EXPECT_TRUE(std::ranges::equal(roda.prize, wheel::kPrizes));
    EXPECT_EQ(std::ssize(roda.node().GetAllInChildren<Collider>(true)), std::ssize(roda.prize));
    for (const Node* game : machine.games) EXPECT_FALSE(game->activeSelf());
}

TEST_F(OndessaBonus, ThePerimeterCountsPicksOnlyInTheRowInPlayAndReportsItsTotalOnce3SecondsAfterRowFive) {
    auto& game = Shown<BonusPerimetroOndira>(kBonusPerimetro);
    // The totals that follow from this board: 60 in the first row, doubled to 120 in the second,
    // 100 each from the third and fourth rows, which makes 320, and 500 in the last, which makes
    // 820.
    game.Deal(BoardOf({{0, 2, 60}, {1, 4, perimeter::kDouble}, {4, 7, 500}}));
    Tap(game.linhas[0][2]->node());  // before the deal is over
    EXPECT_EQ(game.total(), 0);
    Until([&] { return game.playing(); });
    EXPECT_NEAR(Time::Now() - shownAt, kDealSeconds, 2 * kStepSeconds);

    const auto& anchor = *game.ancora;
    Tap(game.linhas[1][0]->node());  // not yet its row
    EXPECT_EQ(game.total(), 0);
    Tap(game.linhas[0][2]->node());
    Tap(game.linhas[0][3]->node());  // the row is played
    EXPECT_EQ(game.total(), 60);
    EXPECT_EQ(game.txtOld[0]->text, "60");
    EXPECT_EQ(game.linhas[0][3]->txtValor->text, "100");  // shown dimmed
    EXPECT_FALSE(game.linhas[0][3]->marca->activeSelf());
    EXPECT_TRUE(game.linhas[0][2]->marca->activeSelf());
    // Both pieces travel by tweens, so their heights mean something only once none is left
    // running.
    Until([&] { return tween::Count(anchor) == 0 && tween::Count(*game.submarino) == 0; });
    EXPECT_NEAR(HeightOf(anchor), HeightOf(game.linhas[1][0]->node()), 0.5);
    // The anchor goes ahead to the row now in play, while the submarine stops level with the row
    // just played.
    EXPECT_NEAR(HeightOf(*game.submarino), HeightOf(game.linhas[0][7]->node()), 0.5);

    Tap(game.linhas[1][4]->node());
    EXPECT_EQ(game.txtTotal->text, "120");
    for (int row = 2; row < perimeter::kRows - 1; ++row) Tap(game.linhas[row][0]->node());
    Tap(game.linhas[4][7]->node());
    const double endedAt = Time::Now();
    EXPECT_TRUE(game.fim());
    EXPECT_EQ(game.txtTotal->text, "820");
    // Each of these texts keeps the running total after its row, so the fourth shows 320, before
    // the 500 of the last.
    EXPECT_EQ(game.txtOld[3]->text, "320");

    UntilReported();
    EXPECT_NEAR(Time::Now() - endedAt, kEndSeconds, 2 * kStepSeconds);
    EXPECT_EQ(machine.reports, (std::vector<Report>{{820, kBonusPerimetro, 0}}));
    EXPECT_FALSE(machine.games[kBonusPerimetro]->activeSelf());
    // Longer than the whole time bar and the closing pause together, 34 seconds, so a timer left
    // running would have reported again by now.
    Pass(40);
    EXPECT_EQ(machine.reports.size(), 1U);
}

// A stop or a take-all in the last row ends the game by its symbol and by the row alike: one report.
TEST_F(OndessaBonus, ThePerimeterEndsOnceOnASymbolOfRowFive) {
    for (const int symbol : {perimeter::kStop, perimeter::kTakeAll}) {
        SCOPED_TRACE(symbol);
        machine.reports.clear();
        auto& game = Shown<BonusPerimetroOndira>(kBonusPerimetro);
        game.Deal(BoardOf({{4, 5, symbol}}));
        Until([&] { return game.playing(); });
        // One token in each row, the fifth of them the symbol, so both ways of ending meet in the
        // same press.
        for (int row = 0; row < perimeter::kRows; ++row) Tap(game.linhas[row][5]->node());
        Pass(5);
        // A stop keeps the four hundreds picked before it. A take-all pays the whole board of 5
        // rows of 8 tokens, less its own: 39 times 100.
        const int total = symbol == perimeter::kStop ? 400 : 39 * 100;
        EXPECT_EQ(machine.reports, (std::vector<Report>{{total, kBonusPerimetro, 0}}));
        if (symbol == perimeter::kTakeAll) {
            EXPECT_EQ(game.linhas[0][0]->txtValor->text, "100");
        }
    }
}

// 30 counted seconds and the tick that finds none left, then the 3 s of the end. A pick's sound holds the bar for
// its length, and what is left to pick once time is up no longer counts.
TEST_F(OndessaBonus, ThePerimeterPaysWhatItHasWhenTimeIsUpAndPicksThenCountNoMore) {
    auto& game = Shown<BonusPerimetroOndira>(kBonusPerimetro);
    game.Deal(BoardOf({}));
    Until([&] { return game.playing(); });
    const double dealtAt = Time::Now();
    Tap(game.linhas[0][0]->node());
    const float pause = game.sndNums[0].length();
    // A clip shorter than this could be over by the time the pause is looked at.
    ASSERT_GT(pause, 0.2f);
    EXPECT_TRUE(game.pausado());
    // Until counts from the showing, so adding that moment turns the result back into clock time,
    // comparable with the end of the deal.
    const double endedAt = Until([&] { return game.fim(); }) + shownAt;
    EXPECT_GE(endedAt - dealtAt, 31);
    // The bar moves in whole seconds, so a pause can cost up to a second more than its own length.
    EXPECT_LE(endedAt - dealtAt, 31 + pause + 1);
    EXPECT_EQ(game.sldTimer->value(), 0);

    EXPECT_FALSE(game.linhas[1][0]->pickable());
    // The row no longer takes presses, so the opening is called directly; the total has to stay at
    // the 100 of the first pick.
    game.abreLinha2(0);
    UntilReported();
    EXPECT_EQ(machine.reports, (std::vector<Report>{{100, kBonusPerimetro, 0}}));
    EXPECT_NEAR(machine.reports[0].at - endedAt, kEndSeconds, 2 * kStepSeconds);
}

TEST_F(OndessaBonus, AGameShownAgainStartsCleanAndAGameHiddenEarlyNeverReports) {
    auto& game = Shown<BonusPerimetroOndira>(kBonusPerimetro);
    // The stop in the second row ends the game early and leaves marks, a symbol and a moved
    // submarine, which the next showing has to clear away.
    game.Deal(BoardOf({{1, 0, perimeter::kStop}}));
    Until([&] { return game.playing(); });
    Tap(game.linhas[0][0]->node());
    Tap(game.linhas[1][0]->node());
    UntilReported();

    Shown<BonusPerimetroOndira>(kBonusPerimetro);
    EXPECT_EQ(game.txtTotal->text, "0");
    EXPECT_EQ(game.txtOld[0]->text, "");
    EXPECT_EQ(game.sldTimer->value(), kSeconds);
    EXPECT_FALSE(game.linhas[0][0]->marca->activeSelf());
    EXPECT_FALSE(game.linhas[1][0]->simbolo->node().activeSelf());
    EXPECT_EQ(game.submarino->position, game.startPos);
    Until([&] { return game.playing(); });
    EXPECT_TRUE(game.linhas[0][0]->pickable());
    EXPECT_FALSE(game.linhas[1][0]->pickable());

    // The machine puts it away in the middle of its end.
    game.Deal(BoardOf({}));
    for (int row = 0; row < perimeter::kRows; ++row) Tap(game.linhas[row][0]->node());
    ASSERT_TRUE(game.fim());
    machine.games[kBonusPerimetro]->SetActive(false);
    // Enough for both the closing pause and a full time bar to pass. The single report still
    // counted below is the one from the first showing.
    Pass(40);
    EXPECT_EQ(machine.reports.size(), 1U);
}

TEST_F(OndessaBonus, OystersOpenUntilAnEmptyOneThenShowTheRestAndReportOnce) {
    auto& game = Shown<BonusOstra>(kBonusOstras);
    Tap(game.ostras[0]->node());  // before the pearls are dealt
    EXPECT_FALSE(game.ostras[0]->aberta());
    Until([&] { return game.playing(); });
    // Oysters 1 and 4 are empty. Opening 2 and 7 gives 500 and 450, together 950, and opening 4
    // then ends the game.
    game.Deal({150, 0, 500, 100, 0, 250, 300, 450});

    Tap(game.ostras[2]->node());
    EXPECT_TRUE(game.pausado());
    // A second press on an open oyster adds nothing; counted twice, its 500 would make the total
    // 1450.
    Tap(game.ostras[2]->node());  // already open
    Tap(game.ostras[7]->node());
    EXPECT_EQ(game.txtTotal->text, "950");
    EXPECT_EQ(game.ostras[7]->txtValor->text, "450");
    Tap(game.ostras[4]->node());
    const double endedAt = Time::Now();
    EXPECT_TRUE(game.terminando());
    EXPECT_EQ(game.ostras[4]->txtValor->text, "0");
    EXPECT_EQ(game.ostras[5]->txtValor->text, "250");  // not opened, shown dimmed
    // The dimmed value and the closed state together tell a revealed oyster from one that the
    // player opened.
    EXPECT_LT(game.ostras[5]->txtValor->style.color.a, 1);
    EXPECT_FALSE(game.ostras[5]->aberta());
    Tap(game.ostras[6]->node());
    // Tried by a press and by a direct call, so the refusal doesn't rest on the button alone.
    game.abreOstra(6);
    EXPECT_EQ(game.total(), 950);

    UntilReported();
    EXPECT_NEAR(Time::Now() - endedAt, kEndSeconds, 2 * kStepSeconds);
    EXPECT_EQ(machine.reports, (std::vector<Report>{{950, kBonusOstras, 0}}));
    Pass(40);
    EXPECT_EQ(machine.reports.size(), 1U);
}

TEST_F(OndessaBonus, OystersPayWhatTheyHaveWhenTimeIsUpAndAShowingDealsAnew) {
    auto& game = Shown<BonusOstra>(kBonusOstras);
    Until([&] { return game.playing(); });
    game.Deal({0, 200, 200, 200, 200, 200, 200, 200});
    Tap(game.ostras[1]->node());
    const double endedAt = Until([&] { return game.terminando(); });
    // The time here runs from the showing, so the deal comes before the 31 seconds of the bar. The
    // upper bound adds the opening sound, which holds the bar, and one second for its whole ticks.
    EXPECT_GE(endedAt, kDealSeconds + 31);
    EXPECT_LE(endedAt, kDealSeconds + 32 + game.sndAbre[1].length());
    UntilReported();
    EXPECT_EQ(machine.reports, (std::vector<Report>{{200, kBonusOstras, 0}}));

    Shown<BonusOstra>(kBonusOstras);
    EXPECT_EQ(game.txtTotal->text, "0");
    EXPECT_FALSE(game.ostras[1]->aberta());
    EXPECT_EQ(game.ostras[1]->txtValor->text, "");
    Until([&] { return game.playing(); });
    // The new deal is random, so its one fixed property is checked: at least one oyster is empty,
    // the kind that ends the picking.
    EXPECT_GE(std::ranges::count(game.premios(), 0), 1);
    EXPECT_EQ(game.sldTempo->value(), kSeconds);
}

// Even on a machine that is slow to put it away.
TEST_F(OndessaBonus, AnUnspunWheelPaysNothingAfter31SecondsAndCantBeSpunThen) {
    // The game stays on show after its report, which leaves the wheel there to be tried again.
    machine.hides = false;
    auto& roda = Shown<BonusDTriangulo>(kBonusRoda);
    const double reportedAt = UntilReported();
    // The 30 counted seconds and the tick that finds none left, with no closing pause after them,
    // unlike the other two games.
    EXPECT_NEAR(reportedAt, 31, 2 * kStepSeconds);
    EXPECT_EQ(machine.reports, (std::vector<Report>{{0, kBonusRoda, 0}}));
    EXPECT_FALSE(roda.botao->IsInteractable());
    roda.doSpin();
    Pass(20);
    EXPECT_EQ(machine.reports.size(), 1U);
    EXPECT_EQ(roda.node().rotation, 0);
}

// The stop falls exactly on the segment drawn, whole turns on, and its prize is what the pointer shows. The pegs
// tick one each as they pass the pointer; the time bar stops with the press.
TEST_F(OndessaBonus, TheWheelPaysTheSegmentUnderThePointerOnceAfterItsStop) {
    for (const std::uint64_t seed : {3, 8}) {
        SCOPED_TRACE(seed);
        machine.reports.clear();
        auto& roda = Shown<BonusDTriangulo>(kBonusRoda);
        // Replaced once the wheel is on show, so the spin is the first to draw from this generator
        // and gives the same result as the trial below.
        machine.deal = Random(seed);
        const wheel::Spin expected = [seed] {
            Random trial(seed);
            return wheel::Draw(trial);
        }();
        // Half a second past the 28th tick, so the bar stands clearly at 2 when the press stops it
        // and a few steps either way don't matter.
        Pass(28.5);
        const auto& tip = *roda.node().parent()->Find("ponta")->Get<PonteiroOndira>();
        // The pointer's count isn't taken to start from zero, so the spin's ticks are measured as
        // a difference.
        const int ticksBefore = tip.ticks();
        Tap(roda.botao->node());
        // The second press and the direct call come during the spin and must not start another,
        // which would move the stop and its time.
        Tap(roda.botao->node());
        roda.doSpin();
        EXPECT_TRUE(roda.spinning());
        const double spunAt = Time::Now();
        Until([&] { return !roda.spinning(); });
        EXPECT_NEAR(Time::Now() - spunAt, expected.seconds, 2 * kStepSeconds);
        // The rotation is compared whole, full turns included, and exactly: the wheel has to end
        // on the drawn angle and not near it.
        EXPECT_EQ(roda.node().rotation, expected.angle);
        EXPECT_EQ(roda.SegmentUnderPointer(), expected.segment);
        EXPECT_EQ(roda.ponteiro->rotation, 0);
        // One peg passes for each segment's angle turned. The added half rounds to the nearest
        // whole number, because the cast alone would cut a quotient just below it down by one.
        const int pegsPassed = static_cast<int>(expected.angle / roda.anglePerItem() + 0.5f);
        EXPECT_NEAR(tip.ticks() - ticksBefore, pegsPassed, 1);
        EXPECT_EQ(roda.sldTempo->value(), kSeconds - 28);

        UntilReported();
        const int prize = wheel::kPrizes[expected.segment];
        EXPECT_EQ(machine.reports, (std::vector<Report>{{prize, kBonusRoda, 0}}));
        // After the spin come 1 s, 0.6 s and the 3 s of the end, so the report is due 4.6 s after
        // the stop. The start was read a few steps after the press, hence the wider tolerance.
        EXPECT_NEAR(machine.reports[0].at - spunAt, expected.seconds + 1 + 0.6 + kEndSeconds, 3 * kStepSeconds);
        EXPECT_EQ(roda.ganhoRoleta(), static_cast<float>(prize));
        Pass(5);
        EXPECT_EQ(machine.reports.size(), 1U);
    }
}

// Its picture would only be painted over and its music would clash with the game's; it goes on running under the game.
TEST_F(OndessaBonus, TheMachineIsntDrawnNorItsMusicHeardWhileAGameCoversIt) {
    Node& cabinet = *world.ActiveScene().Find("cabinet");
    const auto& canvas = *cabinet.Get<Canvas>();
    auto& music = cabinet.Add<AudioSource>(AudioClip("ondessa/bonus/music_wheel"), /*loops=*/true);
    // This mark is the difference between the two sources: the music has to come back when the
    // game goes, the effect must not.
    music.isMusic = true;
    music.Play();
    auto& effect = cabinet.Add<AudioSource>(AudioClip("ondessa/bonus/wheel_tick"));
    int ticks = 0;
    // An empty component, there to carry the repeating call that shows whether the cabinet still
    // runs while covered.
    struct Clock final : Component {};
    auto& clock = cabinet.AddChild("clock").Add<Clock>();
    clock.InvokeRepeating("tick", 0, 0.5, [&ticks] { ++ticks; });
    ASSERT_TRUE(canvas.enabled());
    auto& game = Shown<BonusOstra>(kBonusOstras);
    EXPECT_FALSE(canvas.enabled());
    EXPECT_FALSE(music.IsPlaying());
    effect.Play();
    Until([&] { return game.playing(); });
    // With every oyster empty, the first one opened ends the game, so the cover lasts just for the
    // closing pause from there.
    game.Deal({0, 0, 0, 0, 0, 0, 0, 0});
    game.abreOstra(3);
    const int ticksBefore = ticks;
    UntilReported();
    // Three seconds at a tick every half second give about six; asking for at least five leaves
    // room at the edges.
    EXPECT_GT(ticks, ticksBefore + 4);
    EXPECT_TRUE(canvas.enabled());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(effect.IsPlaying());  // a tick over long since, not brought back
}

// Nothing sounds with the sound off; the music follows its own setting.
TEST_F(OndessaBonus, TheGamesAreSilentWithTheSoundOff) {
    Prefs::SetSoundOn(false);
    Prefs::SetMusicOn(false);
    auto& game = Shown<BonusPerimetroOndira>(kBonusPerimetro);
    Until([&] { return game.playing(); });
    Tap(game.linhas[0][0]->node());
    // The perimeter game hasn't ended, so it is still on show and the sounds of two games are
    // checked together.
    auto& roda = Shown<BonusDTriangulo>(kBonusRoda);
    roda.doSpin();
    Pass(1);
    int playing = 0;
    for (const Node* shown : machine.games) {
        for (const AudioSource* source : shown->GetAllInChildren<AudioSource>(true)) {
            playing += source->IsPlaying();
            EXPECT_EQ(source->HeardVolume(), 0) << source->clip.name();
        }
    }
    // Sounds go on playing at no volume instead of being left out. Without this count the loop
    // would pass just as well if nothing had been started.
    EXPECT_GE(playing, 3);
}

TEST_F(OndessaBonus, TheCaptionShowsTheValuesFirstAndThenTakesTurnsEvery2Seconds) {
    Node& node = NewNode("caption");
    auto& caption = node.Add<TextoBonus>();
    caption.txtValor1 = &AddText(node, "500", {});
    caption.txtValor2 = &AddText(node, "250", {});
    caption.txtBonus1 = &AddText(node, "BONUS", {});
    caption.txtBonus2 = &AddText(node, "BONUS", {});
    std::vector<bool> shown;
    // The half second puts each look midway between whole seconds, away from the moments at which
    // the texts change.
    Pass(0.5);
    for (int second = 0; second < 8; ++second) {
        Pass(1);
        // The looks fall at 1.5 s, 2.5 s and so on to 8.5 s. The values show from 2 to 4 s and
        // from 6 to 8 s, which makes the second, third, sixth and seventh true.
        shown.push_back(caption.txtValor1->node().activeSelf() && caption.txtValor2->node().activeSelf() &&
                        !caption.txtBonus1->node().activeSelf());
    }
    // Before the first change the scene's own state stands: here every text shows.
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

// Every caption of the three games has its translations.
TEST_F(OndessaBonus, EveryTextHasItsTranslation) {
    for (const Language language : {Language::English, Language::Spanish}) {
        LocalizationManager::SwitchLanguage(language);
        // The three games are put on show together, so one step is enough to bring their texts up
        // in the language just chosen.
        for (Node* game : machine.games) game->SetActive(true);
        world.Step();
        for (Node* game : machine.games) {
            // A translation can exist and still be too long for its place, so the fit is checked
            // in each language.
            for (Text* text : game->GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->text;
        }
    }
    // Asked once at the end, after the texts have been shown in both languages.
    EXPECT_TRUE(LocalizationManager::instance().missingKeys().empty());
}

}  // namespace
}  // namespace vorandel
