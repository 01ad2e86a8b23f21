#include "machines/tessaron_corimba_ondessa/tessaron/celebrations/banners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"
#include "support/lines_banner_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

class TessaronCelebrations : public LinesBannerFixture<CartelaTessaron> {
protected:
    TessaronCelebrations() : LinesBannerFixture("Tessaron") {}
};

class EachTessaronBanner : public TessaronCelebrations, public testing::WithParamInterface<LinesPrize> {};

INSTANTIATE_TEST_SUITE_P(Prizes, EachTessaronBanner, testing::ValuesIn(kLinesPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EachTessaronBanner, EndsWithThePauseThatItsSoundSetsAndLeavesNothing) {
    const auto before = Census();
    Start(GetParam());
    EXPECT_NEAR(AgeWhen([] { return false; }), Length(GetParam()), 2 * kStepSeconds);
    driver.Step();
    EXPECT_EQ(Census(), before);
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
}

TEST_P(EachTessaronBanner, CanBeStoppedAtAnyMoment) {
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
TEST_P(EachTessaronBanner, IsSilentFromItsFirstInstantWithSoundOff) {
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

// Ended or stopped, the banner silences the prize sounds of the card that made it, and of no other.
TEST_P(EachTessaronBanner, SilencesThePrizeSoundsOfItsCard) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "ended");
        AudioSource& longest = *TheCard().sndPremios[3];
        AudioSource& other = *TheCard(1).sndPremios[3];
        Start(GetParam());
        // Later than the banner, so that they outlast it.
        Pass(0.5);
        longest.Play();
        other.Play();
        if (stopped) root->Destroy();
        AgeWhen([] { return false; });
        driver.Step();
        EXPECT_FALSE(longest.IsPlaying());
        EXPECT_TRUE(other.IsPlaying());
        other.Stop();
    }
}

TEST_P(EachTessaronBanner, ItsRowsLightTheirTilesInOrderAndTheRayRunsBeforeTheNeon) {
    Start(GetParam());
    const auto rows = Parts<TillesCtlTessaron>();
    ASSERT_EQ(rows.size(), 3U);
    const TillesCtlTessaron& first = *rows[0];
    for (std::size_t tile = 0; tile < first.tiles.size(); ++tile) {
        AgeWhen([&] { return first.tiles[tile]->activeSelf(); });
        EXPECT_EQ(std::ranges::count_if(first.tiles, &Node::activeSelf), static_cast<long>(tile) + 1);
        EXPECT_FALSE(first.Raio->activeSelf());
    }
    const double rayAt = AgeWhen([&] { return first.Raio->activeSelf(); });
    const double neonAt = AgeWhen([&] { return first.Neontiles[0]->activeSelf(); });
    EXPECT_GT(neonAt, rayAt);
    EXPECT_TRUE(std::ranges::all_of(first.Neontiles, &Node::activeSelf));
    EXPECT_EQ(first.Raio->position, first.fimRaio);
    // The banner shows in good time to be seen.
    const ExplodeRosa& burst = Part<ExplodeRosa>();
    const Node& banner = GetParam().modo == 1 && GetParam().code != 1 ? *burst.banner2 : *burst.banner;
    const double bannerAt = AgeWhen([&] { return banner.activeSelf(); });
    EXPECT_LT(bannerAt, Length(GetParam()) * 0.6);
    EXPECT_FALSE(first.Raio->activeSelf());
}

// The full card's banner takes the place of a double's that is still on show, and keeps the sound that came with it.
TEST_F(TessaronCelebrations, ABannerThatTakesAnothersPlaceLeavesTheNewPrizesSoundPlaying) {
    Start(kLinesPrizes[0]);
    const Handle<Node> dupla = root;
    Pass(0.5);
    TheCard().sndPremios[2]->Play();
    Start(kLinesPrizes[3]);
    driver.Step();
    EXPECT_TRUE(dupla.IsDestroyed());
    EXPECT_EQ(TheCard().celebration(), root.get());
    EXPECT_TRUE(TheCard().sndPremios[2]->IsPlaying());
}

// Which rows each double plays on: the mode tells them, and the upper of the last two plays the first row's effect.
TEST_F(TessaronCelebrations, EachDoubleLightsItsOwnTwoRows) {
    constexpr struct {
        int modo;
        std::array<bool, 3> shown;
        bool firstMoves;
    } kDoubles[] = {{0, {true, true, false}, false}, {1, {true, false, true}, false}, {2, {true, false, true}, true}};
    for (const auto& [modo, shown, firstMoves] : kDoubles) {
        SCOPED_TRACE(modo);
        Start({"", 1, modo});
        const auto& dupla = Part<LinhaDuplaTessaron>();
        const Vec2 secondRow = dupla.Linhas[1]->position;
        for (int row = 0; row < 3; ++row) EXPECT_EQ(dupla.Linhas[row]->activeSelf(), shown[row]) << row;
        EXPECT_EQ(dupla.Linhas[0]->position == secondRow, firstMoves);
        root->Destroy();
        driver.Step();
    }
}

// The full card and the jackpot light every row, but only the first bursts, into the banner of its prize.
TEST_F(TessaronCelebrations, TheFullCardAndTheJackpotBurstIntoTheirOwnBanners) {
    for (const LinesPrize& prize : {kLinesPrizes[3], kLinesPrizes[4]}) {
        SCOPED_TRACE(prize.name);
        Start(prize);
        const ExplodeRosa& burst = Part<ExplodeRosa>();
        Node& full = *burst.banner;
        Node& jackpot = *burst.banner2;
        const auto rows = Parts<TillesCtlTessaron>();
        EXPECT_TRUE(std::ranges::all_of(rows, [](auto* row) { return row->node().activeSelf(); }));
        EXPECT_EQ(std::ranges::count_if(rows, [&](auto* row) { return !row->isSegundario; }), 1);
        const Node& shown = prize.modo == 1 ? jackpot : full;
        AgeWhen([&] { return full.activeSelf() || jackpot.activeSelf(); });
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE((prize.modo == 1 ? full : jackpot).activeSelf());
        // The banner flies in, pulses with its sound, and flies out of sight.
        const BannerBingo2& flight = *shown.GetInChildren<BannerBingo2>(true);
        AgeWhen([&] { return flight.noCentro(); });
        EXPECT_TRUE(flight.sndPlay->IsPlaying());
        // What stays once the banner has flown out.
        const Node& outro = *flight.outroObject;
        EXPECT_TRUE(outro.activeSelf());
        const Handle<Node> flying = flight.node();
        AgeWhen([&] { return !flying; });
        EXPECT_LT(Age(), Length(prize));
        EXPECT_TRUE(root);
        // What is left fades out with the banner's last moments.
        AgeWhen([&] { return Age() > Length(prize) - 2 * kStepSeconds; });
        EXPECT_LT(shown.Get<CanvasGroup>()->alpha, 0.5);
        EXPECT_EQ(outro.GetInChildren<Text>()->text, FormatterUtils::ToStringNumber(TheCard().GetPremio()));
        AgeWhen([] { return false; });
    }
}

// In a game: the card's banner, and the play button and the close of the offer, which stop it before anything else.
TEST_F(TessaronCelebrations, PlayStopsTheFullCardsBannerAndItsSoundBeforeItSkips) {
    SetBet(10);
    // Well before the offer, whose buttons cover the play button.
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kFull, 20);
    driver.WaitFor([] { return TheCard().celebration() && TheCard().celebration()->name == "linhaBingo"; },
                   "the full card's banner");
    const Handle<Node> banner = const_cast<Node*>(TheCard().celebration());
    EXPECT_TRUE(TheCard().sndPremios[2]->IsPlaying());
    EXPECT_TRUE(driver.Sees(FormatterUtils::ToStringNumber(TheCard().GetPremio())));
    driver.Press("btJoga");
    driver.Step();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(TheCard().sndPremios[2]->IsPlaying());
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
    EXPECT_NE(Machine().GetModo(), gameMode::modo_pulando) << "the press only stopped the banner";
}

TEST_F(TessaronCelebrations, TheOffersCloseStopsTheDoublesBannerAndLeavesTheOfferOpen) {
    StartGame(kLinha1 | kLinha2);
    driver.WaitFor([] { return TheCard().celebration() != nullptr; }, "the double's banner");
    const Handle<Node> banner = const_cast<Node*>(TheCard().celebration());
    EXPECT_EQ(banner->name, "linhaDupla");
    driver.WaitFor([this] { return driver.Sees(Localized("LINHA DUPLA")); }, "the double's words");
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
