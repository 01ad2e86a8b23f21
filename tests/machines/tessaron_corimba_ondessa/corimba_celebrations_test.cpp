#include "machines/tessaron_corimba_ondessa/corimba/celebrations/banners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/banner_end.h"
#include "machines/tessaron_corimba_ondessa/corimba/cartela_corimba.h"
#include "support/lines_banner_fixture.h"

namespace vorandel {
namespace {

using namespace corimba;
using namespace rect3x5;

class CorimbaCelebrations : public LinesBannerFixture<CartelaCorimba> {
protected:
    CorimbaCelebrations() : LinesBannerFixture("Corimba") {}

    // Every sound that the banner starts, in the order in which they start, by their clips' names.
    std::vector<std::string> SoundsUntilTheEnd() {
        std::map<const AudioSource*, std::uint64_t> last;
        std::vector<std::string> started;
        AgeWhen([&] {
            for (const AudioSource* source : Parts<AudioSource>()) {
                if (source->voices().empty()) continue;
                const std::uint64_t id = source->voices().back().id;
                if (std::exchange(last[source], id) != id) started.emplace_back(source->clip.name());
            }
            return false;
        });
        return started;
    }
};

class EachCorimbaBanner : public CorimbaCelebrations, public testing::WithParamInterface<LinesPrize> {};

INSTANTIATE_TEST_SUITE_P(Prizes, EachCorimbaBanner, testing::ValuesIn(kLinesPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole show fits in the prize's pause: the double reaches its end by itself, the full card its last burst. The
// double goes with its sound; the full card's and the jackpot's scene stays on show until 20 s after it began.
TEST_P(EachCorimbaBanner, ShowsItsWholeSceneWithinThePauseAndLeavesNothingWhenItEnds) {
    const bool dupla = GetParam().code == 1;
    const auto before = Census();
    Start(GetParam());
    const double finaleAt = dupla ? AgeWhen([&] { return Part<LinhaDuplaCorimba>().fim(); })
                                  : AgeWhen([&] { return Part<BingoCorimba>().terminou(); });
    EXPECT_LT(finaleAt, Length(GetParam()) - 0.3);
    const double endedAt = AgeWhen([] { return false; });
    if (dupla) {
        EXPECT_LE(endedAt, Length(GetParam()) + 2 * kStepSeconds);
        EXPECT_GT(endedAt, Length(GetParam()) - 1);
    } else {
        EXPECT_NEAR(endedAt, 20, 2 * kStepSeconds);
    }
    driver.Step();
    EXPECT_EQ(Census(), before);
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
}

TEST_P(EachCorimbaBanner, CanBeStoppedAtAnyMoment) {
    const auto before = Census();
    const float length = Length(GetParam());
    for (int eleventh = 0; eleventh < 11; ++eleventh) {
        const double moment = length * eleventh / 11;
        Start(GetParam());
        Pass(moment);
        ASSERT_TRUE(root) << moment;
        TheCard().StopPremioAnimation();
        driver.Step();
        ASSERT_EQ(Census(), before) << "stopped at " << moment;
    }
}

// Every sound that it starts, from the first instant to the last, plays unheard.
TEST_P(EachCorimbaBanner, IsSilentFromItsFirstInstantWithSoundOff) {
    Prefs::SetSoundOn(false);
    Start(GetParam());
    int heard = 0, played = 0;
    AgeWhen([&] {
        for (const AudioSource* source : Parts<AudioSource>()) {
            played += source->IsPlaying();
            heard += source->IsPlaying() && source->volume > 0;
        }
        return false;
    });
    EXPECT_GT(played, 0);
    EXPECT_EQ(heard, 0);
}

// Ended or stopped, the banner silences the prize sounds of the card that made it, and of no other; the card that
// made it need not be the first under the banner's parent.
TEST_P(EachCorimbaBanner, SilencesThePrizeSoundsOfTheCardThatMadeIt) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "ended");
        AudioSource& own = *TheCard(1).sndPremios[3];
        AudioSource& first = *TheCard(0).sndPremios[3];
        Start(GetParam(), 1);
        // Late enough in the banner that they would outlast it.
        Pass(std::max(0.5f, root->Get<FimBanner>()->duracao - 1));
        own.Play();
        first.Play();
        if (stopped) root->Destroy();
        AgeWhen([] { return false; });
        driver.Step();
        EXPECT_FALSE(own.IsPlaying());
        EXPECT_TRUE(first.IsPlaying());
        first.Stop();
    }
}

// Which rows each double plays on: conveyors and tiles of the first row and of the other row of its mode, the first
// row's part moved onto the second row for the last two.
TEST_F(CorimbaCelebrations, EachDoubleRunsItsOwnTwoRows) {
    constexpr struct {
        int modo;
        std::array<bool, 3> shown;
        bool firstMoves;
    } kDoubles[] = {{0, {true, true, false}, false}, {1, {true, false, true}, false}, {2, {true, false, true}, true}};
    for (const auto& [modo, shown, firstMoves] : kDoubles) {
        SCOPED_TRACE(modo);
        Start({"", 1, modo});
        const auto& dupla = Part<LinhaDuplaCorimba>();
        const Vec2 secondRow = dupla.linha[1]->position;
        for (int row = 0; row < 3; ++row) EXPECT_EQ(dupla.Linhas[row]->activeSelf(), shown[row]) << row;
        EXPECT_EQ(dupla.linha[0]->position == secondRow, firstMoves);
        AgeWhen([&] { return dupla.ligouTilles(); });
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(std::ranges::count_if(dupla.tilles[row], &Node::activeSelf), shown[row] ? 5 : 0) << row;
        }
        root->Destroy();
        driver.Step();
    }
}

// Conveyors, then the carts one after the other, the rows' tiles, the burst, the ingots, and only once every ingot
// shines do the sign's halves fly in; the words come when they meet, and the ingots go with the last pulse.
TEST_F(CorimbaCelebrations, TheDoublesPartsComeInTheirOrder) {
    Start({"", 1, 0});
    const auto& dupla = Part<LinhaDuplaCorimba>();
    const auto& sign = *dupla.bannerCorimba;
    AgeWhen([&] { return dupla.disparou1(); });
    EXPECT_TRUE(dupla.esteira1()->entrou());
    const EsteiraL1& second = *dupla.esteira2();
    const double secondAt = AgeWhen([&] { return dupla.disparou2(); });
    EXPECT_TRUE(second.entrou());
    EXPECT_TRUE(dupla.esteira1()->carrinhoChegou());
    EXPECT_FALSE(dupla.ligouTilles());
    const double tilesAt = AgeWhen([&] { return dupla.ligouTilles(); });
    EXPECT_TRUE(second.carrinhoChegou());
    EXPECT_GT(tilesAt, secondAt);
    AgeWhen([&] { return dupla.bgAnim->activeSelf(); });
    EXPECT_FALSE(dupla.Explode->activeSelf());
    EXPECT_FALSE(dupla.linha[0]->activeSelf());
    EXPECT_FALSE(sign.parte1->activeInHierarchy() || sign.parte2->activeInHierarchy());
    AgeWhen([&] { return sign.trazer; });
    EXPECT_TRUE(dupla.chamouTillesFinal());
    EXPECT_TRUE(std::ranges::all_of(dupla.finalTilles, &TilleFinalCorimba::terminou));
    EXPECT_FALSE(sign.palavras->activeSelf());
    AgeWhen([&] { return sign.chegoup2(); });
    EXPECT_TRUE(sign.palavras->activeSelf());
    EXPECT_TRUE(sign.sndDupla->IsPlaying());
    EXPECT_TRUE(sign.palavras->GetInChildren<Text>(true) != nullptr);
    // Two pulses, then the last one, with which the ingots go out.
    AgeWhen([&] { return sign.apagarTilles(); });
    EXPECT_EQ(sign.vx(), 2);
    AgeWhen([&] { return !dupla.finalTilles.back()->node().activeSelf(); });
    EXPECT_TRUE(dupla.fim());
    EXPECT_TRUE(std::ranges::none_of(dupla.finalTilles, [](auto* tile) { return tile->node().activeSelf(); }));
}

// A full card's carts ring in turn and its last burst rings out; every cart of the jackpot rings the jackpot's.
TEST_F(CorimbaCelebrations, TheFullCardAndTheJackpotRingTheirOwnSounds) {
    const struct {
        LinesPrize prize;
        std::vector<std::string> rings;
    } kCases[] = {
        {kLinesPrizes[3], {"cart", "cart2", "cart", "finale"}},
        {kLinesPrizes[4], {"jackpot_cart", "jackpot_cart", "jackpot_cart", "jackpot_finale"}},
    };
    for (const auto& [prize, rings] : kCases) {
        SCOPED_TRACE(prize.name);
        Start(prize);
        std::vector<std::string> started = SoundsUntilTheEnd();
        std::erase_if(started, [](const std::string& name) { return name.ends_with("pipe"); });
        std::vector<std::string> expected;
        for (const std::string& ring : rings) expected.push_back("corimba/celebrations/" + ring);
        EXPECT_EQ(started, expected);
    }
}

// Each of the three carts leaves only once the one before it has arrived; the last two wait for their neons.
TEST_F(CorimbaCelebrations, TheFullCardsCartsComeOneAfterAnother) {
    Start(kLinesPrizes[3]);
    const auto& bingo = Part<LinhaBingoCorimba>();
    AgeWhen([&] { return bingo.carros[0]->node().activeSelf(); });
    EXPECT_TRUE(bingo.esteiras.front()->terminou());
    for (int cart = 1; cart < 3; ++cart) {
        AgeWhen([&] { return bingo.carros[cart]->node().activeSelf(); });
        EXPECT_TRUE(bingo.carros[cart - 1]->chegou()) << cart;
        EXPECT_FALSE(bingo.carros[cart]->chegou()) << cart;
    }
    const BingoCorimba& last = *bingo.bingoFinal;
    AgeWhen([&] { return last.node().activeSelf(); });
    EXPECT_TRUE(bingo.carros[2]->chegou());
    EXPECT_FALSE(bingo.carros[0]->node().activeInHierarchy());
    const Vec2 from = last.car1->node().position;
    AgeWhen([&] { return last.car1->neon->terminou(); });
    EXPECT_EQ(last.car1->node().position, from) << "it left before its neon had done";
    AgeWhen([&] { return last.carrosPreparados(); });
    EXPECT_TRUE(last.car2->chegou());
    // The sign says what the card won.
    EXPECT_TRUE(driver.Sees(FormatterUtils::ToStringNumber(TheCard().GetPremio())));
}

// In a game: the card's banner, and the play button and the close of the offer, which stop it before anything else.
TEST_F(CorimbaCelebrations, PlayStopsTheFullCardsBannerAndItsSoundBeforeItSkips) {
    const Handle<Node> banner = PlayUntilTheFullCardsBanner();
    EXPECT_TRUE(TheCard().sndPremios[2]->IsPlaying());
    driver.Press("btJoga");
    driver.Step();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(TheCard().sndPremios[2]->IsPlaying());
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
    EXPECT_NE(Machine().GetModo(), gameMode::modo_pulando) << "the press only stopped the banner";
}

// In a game the full card holds the draw for its sound alone; its scene stays on show after that, and holds nothing.
TEST_F(CorimbaCelebrations, TheFullCardHoldsTheDrawForItsSoundAndItsSceneStaysForTwentySeconds) {
    const Handle<Node> banner = PlayUntilTheFullCardsBanner();
    const double shownAt = Time::Now();
    driver.WaitFor([] { return Machine().GetCurBall() > 20; }, "the next ball", 20);
    EXPECT_NEAR(Time::Now() - shownAt, Length(kLinesPrizes[3]), 0.5);
    AwaitPhase(GamePhase::Over);
    EXPECT_TRUE(banner);
    driver.WaitFor([&] { return !banner; }, "the banner's end", 20);
    EXPECT_NEAR(Time::Now() - shownAt, 20, 2 * kStepSeconds);
}

TEST_F(CorimbaCelebrations, TheOffersCloseStopsTheDoublesBannerAndLeavesTheOfferOpen) {
    StartGame(kLinha1 | kLinha2);
    driver.WaitFor([] { return TheCard().celebration() != nullptr; }, "the double's banner");
    const Handle<Node> banner = const_cast<Node*>(TheCard().celebration());
    EXPECT_EQ(banner->name, "linhaDupla");
    driver.UntilPressable("cancel");
    ASSERT_TRUE(banner) << "the offer came after the banner had gone";
    driver.Press("cancel");
    driver.Step();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(TheCard().sndPremios[1]->IsPlaying());
    // The offer is still there to be taken or closed.
    driver.UntilPressable("buy");
    EXPECT_EQ(Machine().Phase(), GamePhase::Offer);
}

}  // namespace
}  // namespace vorandel
