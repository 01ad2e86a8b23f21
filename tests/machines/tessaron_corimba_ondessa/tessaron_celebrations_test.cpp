#include "machines/tessaron_corimba_ondessa/tessaron/celebrations/banners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/prefs.h"
#include "machines/common/banner_end.h"
#include "machines/tessaron_corimba_ondessa/tessaron/cartela_tessaron.h"
#include "support/lines_banner_fixture.h"

namespace vorandel {
namespace {

using namespace rect3x5;

class TessaronCelebrations : public LinesBannerFixture<CartelaTessaron> {
protected:
    TessaronCelebrations() : LinesBannerFixture("Tessaron") {}

    // The double's stays until it is stopped.
    static bool EndsByItself(const LinesPrize& prize) { return prize.code != 1; }
    // How long the banner on show lasts by itself, or for one that doesn't end, long enough to show all that it has.
    float Lasts() const {
        const float duracao = root->Get<FimBanner>()->duracao;
        return duracao > 0 ? duracao : 8;
    }
};

class EachTessaronBanner : public TessaronCelebrations, public testing::WithParamInterface<LinesPrize> {};

INSTANTIATE_TEST_SUITE_P(Prizes, EachTessaronBanner, testing::ValuesIn(kLinesPrizes),
                         [](const auto& info) { return std::string(info.param.name); });

// The double's banner stays on show until it is stopped, long after its sound; the full card's and the jackpot's end
// once their banner has flown and what the card won has been on show, and leave nothing.
TEST_P(EachTessaronBanner, TheDoubleStaysUntilItIsStoppedAndTheFullCardEndsAfterItsShow) {
    const auto before = Census();
    Start(GetParam());
    const float lasts = Lasts();
    const double endedAt = AgeWhen([] { return false; });
    if (EndsByItself(GetParam())) {
        EXPECT_FALSE(root);
        EXPECT_NEAR(endedAt, lasts, 2 * kStepSeconds);
        EXPECT_GT(endedAt, Length(GetParam()));
    } else {
        ASSERT_TRUE(root);
        EXPECT_GT(endedAt, 10 * Length(GetParam()));
        root->Destroy();
    }
    driver.Step();
    EXPECT_EQ(Census(), before);
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
}

TEST_P(EachTessaronBanner, CanBeStoppedAtAnyMoment) {
    const auto before = Census();
    Start(GetParam());
    const float length = Lasts();
    root->Destroy();
    driver.Step();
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
        if (!stopped && !EndsByItself(GetParam())) continue;
        SCOPED_TRACE(stopped ? "stopped" : "ended");
        AudioSource& longest = *TheCard().sndPremios[3];
        AudioSource& other = *TheCard(1).sndPremios[3];
        Start(GetParam());
        // Late enough in the banner that they would outlast it.
        Pass(stopped ? 0.5 : Lasts() - 1);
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
    // The banner shows once the neon has glowed up and the burst has grown.
    const ExplodeRosa& burst = Part<ExplodeRosa>();
    const Node& banner = GetParam().modo == 1 && GetParam().code != 1 ? *burst.banner2 : *burst.banner;
    const double bannerAt = AgeWhen([&] { return banner.activeSelf(); });
    EXPECT_LT(bannerAt, Lasts() - 2);
    EXPECT_FALSE(first.Raio->activeSelf());
}

// A row lights a tile every 0.2 s; the neon glows up a hundredth at a time and the burst grows a tenth at a time, each
// step lasting a step of the game at the least: about 110 and 46 of them.
TEST_P(EachTessaronBanner, ItsTilesNeonAndBurstKeepTheirOwnPace) {
    Start(GetParam());
    const TillesCtlTessaron& first = *Parts<TillesCtlTessaron>()[0];
    std::vector<double> tilesAt;
    for (const Node* tile : first.tiles) tilesAt.push_back(AgeWhen([tile] { return tile->activeSelf(); }));
    for (std::size_t tile = 1; tile < tilesAt.size(); ++tile) {
        EXPECT_NEAR(tilesAt[tile] - tilesAt[tile - 1], 0.2, kStepSeconds) << tile;
    }
    const FadeOutTilles& neon = *first.Neontiles[0]->Get<FadeOutTilles>();
    const double neonAt = AgeWhen([&] { return first.Neontiles[0]->activeSelf(); });
    const double glowsAt = AgeWhen([&] { return neon.neonQuente(); });
    EXPECT_NEAR((glowsAt - neonAt) / kStepSeconds, 110, 2);
    const ExplodeRosa& burst = Part<ExplodeRosa>();
    const Handle<Node> bursting = burst.node();
    const double burstAt = AgeWhen([&] { return bursting->activeSelf(); });
    const double bannerAt = AgeWhen([&] { return !bursting; });
    EXPECT_NEAR((bannerAt - burstAt) / kStepSeconds, 46, 2);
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
        const float lasts = Lasts();
        AgeWhen([&] { return !flying; });
        EXPECT_LT(Age(), lasts - 1);
        EXPECT_TRUE(root);
        // What is left fades out with the banner's last moments.
        AgeWhen([&] { return Age() > lasts - 2 * kStepSeconds; });
        EXPECT_LT(shown.Get<CanvasGroup>()->alpha, 0.5);
        EXPECT_EQ(outro.GetInChildren<Text>()->text, FormatterUtils::ToStringNumber(TheCard().GetPremio()));
        AgeWhen([] { return false; });
    }
}

// In a game: the card's banner, and the play button and the close of the offer, which stop it before anything else.
TEST_F(TessaronCelebrations, PlayStopsTheFullCardsBannerAndItsSoundBeforeItSkips) {
    const Handle<Node> banner = PlayUntilTheFullCardsBanner();
    EXPECT_TRUE(TheCard().sndPremios[2]->IsPlaying());
    EXPECT_TRUE(driver.Sees(FormatterUtils::ToStringNumber(TheCard().GetPremio())));
    driver.Press("btJoga");
    driver.Step();
    EXPECT_FALSE(banner);
    EXPECT_FALSE(TheCard().sndPremios[2]->IsPlaying());
    EXPECT_FALSE(TheCard().IsPlayingPremioAnimation());
    EXPECT_NE(Machine().GetModo(), gameMode::modo_pulando) << "the press only stopped the banner";
}

// In a game the double holds the draw for its sound alone. Its banner stays on show through the rest of the draw and
// into the offer, holding nothing up, until the offer's close stops it.
TEST_F(TessaronCelebrations, TheDoublesBannerOutlastsItsPauseAndTheDraw) {
    BlankCards();
    driver.Press("btJoga");
    RigDraw(kLinha1 | kLinha2, 12);
    driver.WaitFor([] { return TheCard().celebration() != nullptr; }, "the double's banner");
    const Handle<Node> banner = const_cast<Node*>(TheCard().celebration());
    const double shownAt = Time::Now();
    driver.WaitFor([] { return Machine().GetCurBall() > 12; }, "the next ball", 10);
    EXPECT_NEAR(Time::Now() - shownAt, Length(kLinesPrizes[0]), 0.3);
    driver.UntilPressable("cancel");
    EXPECT_GT(Time::Now() - shownAt, 5);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(driver.Sees(Localized("LINHA DUPLA")));
    driver.Press("cancel");
    driver.Step();
    EXPECT_FALSE(banner);
    EndGame();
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
