/*
 * Runs Lampora's prize celebrations on one bare card in a stepped scene, checking when their parts
 * appear and that nothing stays behind. Start shows a celebration and notes the time; the AgeWhen
 * helpers then step the world until a condition holds, and the tests compare the age returned with
 * the moment expected. Time runs forward through a test, so its waits must follow the order of the
 * show. Leftovers are found by comparing a Census taken before a celebration with one taken after
 * it. The last test plays a game in the machine instead, to see the amount won and the sound
 * stopping.
 */
#include "machines/lampora/celebrations/celebrations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/lampora/celebrations/bumper.h"
#include "machines/lampora/celebrations/effects.h"
#include "machines/lampora/celebrations/mascara_bingo.h"
#include "machines/lampora/celebrations/mira.h"
#include "machines/lampora/celebrations/perimetro.h"
#include "machines/lampora/celebrations/porta_dupla.h"
#include "support/bare_scene.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

// The values run on from 10, so kMira is 11 and kJackpot is 15. They are handed to ShowCelebration
// as they are and must match the levels it knows.
enum Level { kDupla = 10, kMira, kAlmost, kPerimetro, kBingo, kJackpot };

// A card with nothing of its own but the place and the banner of its prizes.
struct BareCard final : Cartela {
    // Reports are ignored, so whatever happens on the card comes from the celebration under test.
    void check(const CardReport&) override {}
    void ShowRefresh(const CardReport&) override {}
};

// One card in a scene that has Lampora's prize sounds.
struct Celebrations : testing::Test, BareScene {
    Celebrations() {
        AppState<Catalog>().AddScene("Lampora", [](Node& scene) {
            scene.AddChild("card", {-436, 95}).Add<BareCard>();
        });
        world.LoadScene("Lampora");
        world.Step();
        // Both managers are reached before a test takes its first census, so that anything they
        // create on first use is in the baseline and isn't mistaken for a leftover.
        SoundPrizeManager::instance();
        LocalizationManager::instance();
        world.Step();
    }

    // As the card does it.
    void Start(int level) {
        // From kFullCardLevel up the prize sound is started here, before the celebration, because
        // the full card's show ends with that sound. Lower levels get no sound from this helper.
        if (level >= kFullCardLevel) SoundPrizeManager::PlayPrizeSound(CelebrationSound(level));
        root = ShowCelebration(level, Card(), 123'456);
        startedAt = Time::Now();
    }

    BareCard& Card() const { return *world.ActiveScene().Find("card")->Get<BareCard>(); }

    template <class T>
    T& Part() const {
        // The result is dereferenced unchecked: the celebration must still be alive and must hold
        // a T, active or not.
        return *root->GetInChildren<T>(/*includeInactive=*/true);
    }

    // The celebration's age when the condition first holds, or when it is over.
    double AgeWhen(const std::function<bool()>& condition) {
        while (root && !condition() && Age() < 60) world.Step();
        // A condition that already holds returns the present age without a step. One that never
        // holds gives the age at the end of the show, or about 60 seconds if it never ends, so a
        // stuck celebration fails its test rather than hanging it.
        return Age();
    }
    double AgeWhenShown(const Node& node) {
        // Asks for the whole chain of parents to be active, so a part switched on under a hidden
        // parent doesn't count as shown yet.
        return AgeWhen([&node] { return node.activeInHierarchy(); });
    }
    double Age() const { return Time::Now() - startedAt; }

    static int NodesBelow(const Node& node) {
        // The node itself is left out: with two children, one of which has three of its own, the
        // count is 2 + 3 = 5.
        int count = node.ChildCount();
        for (const Node* child : node.Children()) count += NodesBelow(*child);
        return count;
    }
    auto Census() const {
        // The last element is true while the perimeter letters' shared flags have their default
        // values. They live in the application's state, not in a node, so the other counts would
        // miss a flag left set.
        return std::tuple(NodesBelow(world.Root()), world.ComponentCount(), world.RoutineCount(),
                          AppState<LetrasPerimetros::Flags>() == LetrasPerimetros::Flags{});
    }

    int Logged(std::string_view line) const { return static_cast<int>(std::ranges::count(log, line)); }

    // Turns false once the celebration's node is destroyed, which is how AgeWhen notices the end.
    Handle<Node> root;
    double startedAt = 0;
};

struct EachCelebration : Celebrations, testing::WithParamInterface<int> {
    // Initialised after the Celebrations base has been built, so the scene and its sounds are
    // loaded by the time the length is asked for.
    const float length = SoundPrizeManager::PrizeSoundLength(CelebrationSound(GetParam()));
};

// Range leaves out its end, hence the + 1 to take in the jackpot.
INSTANTIATE_TEST_SUITE_P(Levels, EachCelebration, testing::Range(kFirstCelebratedLevel, kJackpotLevel + 1));

TEST_P(EachCelebration, EndsWithThePauseThatItsSoundSetsAndLeavesNothing) {
    const auto before = Census();
    Start(GetParam());
    EXPECT_NEAR(AgeWhen([] { return false; }), length, 0.2);
    world.Step();
    EXPECT_EQ(Census(), before);
}

TEST_P(EachCelebration, CanBeStoppedAtAnyMoment) {
    const auto before = Census();
    // Steps through the show in thirteenths: one of 13 seconds is stopped at 0, 1, 2 and so on up
    // to 12. Each round is compared with the same first census, so leftovers can't hide in a later
    // baseline.
    for (double moment = 0; moment < length; moment += length / 13) {
        Start(GetParam());
        Pass(moment);
        ASSERT_TRUE(root) << moment;
        root->Destroy();
        Pass(2 * kStepSeconds);
        ASSERT_EQ(Census(), before) << "stopped at " << moment;
    }
}

TEST_P(EachCelebration, IsSilentFromItsFirstInstantWithSoundOff) {
    Prefs::SetSoundOn(false);
    Start(GetParam());
    const auto sources = world.Root().GetAllInChildren<AudioSource>(/*includeInactive=*/true);
    // Some source must be playing, or the volume check below would pass on silence. No step is
    // taken after Start, so a volume corrected on the first update would be too late.
    EXPECT_TRUE(std::ranges::any_of(sources, &AudioSource::IsPlaying));
    for (const AudioSource* source : sources) EXPECT_EQ(source->volume, 0) << source->clip.name();
}

// The music is written to these moments, so the layouts' routes and speeds must keep them.

TEST_F(Celebrations, TheDoorsShowTheirBannerWithTheThirdShine) {
    Start(kDupla);
    EXPECT_NEAR(AgeWhenShown(Part<DrawBrilho>().node()), 1.25, 0.1);
    std::vector<Handle<BrilhoD>> shines;
    AgeWhen([&] {
        BrilhoD* shine = root->GetInChildren<BrilhoD>();
        // A shine is added when the one before it has been destroyed, so a shine seen over many
        // steps counts once.
        if (shine && (shines.empty() || !shines.back())) shines.emplace_back(shine);
        return Part<BannerD>().node().activeSelf();
    });
    EXPECT_EQ(shines.size(), 3u);

    const PortaDupla::Door door = Part<PortaDupla>().portas[1];
    EXPECT_EQ(door.node->position, door.shut);
    EXPECT_NEAR(AgeWhen([&] { return door.node->position == door.open; }), 5.95, 0.1);
}

TEST_F(Celebrations, TheSightFiresAndItsBannerPulsesThreeTimes) {
    Start(kMira);
    Node& banner = Part<BannerMira>().node();
    EXPECT_NEAR(AgeWhenShown(banner), 5.6, 0.1);
    EXPECT_TRUE(std::ranges::none_of(Part<MiraMain>().mTiles, &Node::activeSelf));
    EXPECT_NEAR(AgeWhen([&] { return !banner.activeSelf(); }), 8.8, 0.15);
    // Leaves time for a fourth pulse to be logged, if there were one.
    Pass(2);
    EXPECT_EQ(Logged("Conta: 3"), 1);
    EXPECT_EQ(Logged("Conta: 4"), 0);
}

TEST_F(Celebrations, TheBallBouncesOffThePartsOfTheBumperTable) {
    Start(kAlmost);
    const Handle<Node> ball = Part<BolaBumper>().node();
    const auto bumpers = root->GetAllInChildren<ScalaBumper>(/*includeInactive=*/true);
    const auto flippers = root->GetAllInChildren<Paleta>();
    float nearest = 1000, kick = 0;
    bool glowed = false, shedCoins = false;
    AgeWhen([&] {
        // Ends the sampling when the ball is destroyed. Otherwise the lambda returns false, so
        // every step of the ball's flight is measured.
        if (!ball) return true;
        for (const auto* bumper : bumpers) {
            nearest = std::min(nearest, Distance(bumper->node().WorldPosition(), ball->WorldPosition()));
        }
        // Keeps the most negative rotation that any flipper reaches, so one full swing is enough
        // to pass.
        for (const auto* flipper : flippers) kick = std::min(kick, flipper->node().rotation);
        glowed |= Part<IssoBrilha>().brilho->activeSelf();
        shedCoins |= Part<Liga>().coin->IsEmitting();
        return false;
    });
    EXPECT_GT(nearest, 20) << "it went through a bumper";
    for (const auto* bumper : bumpers) EXPECT_EQ(bumper->node().scale, Uniform(1));
    EXPECT_LE(kick, -49);
    EXPECT_TRUE(glowed && shedCoins);

    EXPECT_NEAR(AgeWhenShown(Part<LetrasPerimetro>().node()), 9.5, 0.1);
    for (const auto* flipper : flippers) EXPECT_EQ(flipper->node().rotation, Paleta::kRestAngle);
    EXPECT_FALSE(Part<IssoBrilha>().brilho->activeSelf() || Part<Liga>().coin->IsEmitting());
}

TEST_F(Celebrations, ThePerimeterLightsItsLampsInOrderAndThenLoops) {
    Start(kPerimetro);
    const Perimetro& lap = Part<Perimetro>();
    const std::vector<Node*>& lamps = lap.Bola->Tiles;
    const auto lit = [&lamps] { return std::ranges::count_if(lamps, &Node::activeSelf); };
    for (int lamp = 0; lamp < std::ssize(lamps); ++lamp) {
        AgeWhenShown(*lamps[lamp]);
        // Exactly the lamps up to this one may be lit: when the third comes on the count must be
        // 3, so a lamp that lights early or goes out fails.
        ASSERT_EQ(lit(), lamp + 1);
    }
    EXPECT_NEAR(AgeWhenShown(*lap.x750on), 6.5, 0.1);
    AgeWhenShown(*lap.banner);
    EXPECT_EQ(lit(), 0);
    AgeWhen([&] { return !lap.banner->activeSelf(); });
    EXPECT_EQ(lit(), std::ssize(lamps));
    EXPECT_LT(AgeWhenShown(*lap.banner), 15);
}

TEST_F(Celebrations, ThePerimeterLeavesWhenItsSoundEndsButNotBeforeItHasFired) {
    Start(kPerimetro);
    // Without a clip there is no sound to wait for, so the panel's stay until about 2.75 seconds
    // is due to the firing alone.
    Part<Perimetro>().sndPerimetro->clip = {};
    const Node& panel = *Part<Perimetro>().bg;
    AgeWhen([&] { return panel.position == Vec2{}; });
    const double leaves = AgeWhen([&] { return panel.position != Vec2{}; });
    EXPECT_NEAR(leaves, 2.75, 0.15);
    EXPECT_NEAR(AgeWhen([] { return false; }), leaves + 1.5, 0.1);
}

TEST_F(Celebrations, AFullCardSweepsToThePinballAndAgainToTheSign) {
    for (const int level : {kBingo, kJackpot}) {
        Start(level);
        const LigaTilesBingo& sweep = Part<LigaTilesBingo>();
        const MascaraBingo& mascara = Part<MascaraBingo>();
        EXPECT_NEAR(AgeWhenShown(*sweep.Banner), 3.1, 0.1);
        EXPECT_EQ(mascara.gritoAcumulado->IsPlaying(), level == kJackpot);
        EXPECT_EQ(mascara.gritoBingo->IsPlaying(), level == kBingo);
        EXPECT_NEAR(AgeWhenShown(*sweep.pinball), 4.1, 0.1);
        EXPECT_EQ(sweep.placaAcumulado->activeSelf(), level == kJackpot);
        EXPECT_EQ(sweep.placaBingo->activeSelf(), level == kBingo);
        // The wait would return at once, near 4.1, if the sweep were still active; 10.5 shows that
        // it had gone and come back.
        EXPECT_NEAR(AgeWhenShown(sweep.node()), 10.5, 0.1);
        EXPECT_FALSE(sweep.pinball->activeSelf());
        EXPECT_NEAR(AgeWhenShown(*sweep.Banner2), 14.6, 0.1);

        // Stopping the prize sound lets the show finish soon after the sign, at the latest by 15.2
        // seconds.
        SoundPrizeManager::StopPrizeSound(CelebrationSound(level));
        EXPECT_LT(AgeWhen([] { return false; }), 15.2);
    }
}

TEST_F(Celebrations, APrizeSoundPlaysOnceAtATimeAndOutlivesItsScene) {
    SoundPrizeManager::PlayPrizeSound("grid");
    SoundPrizeManager::PlayPrizeSound("grid");
    SoundPrizeManager::PlayPrizeSound("nothing");
    // Each sound playing has a child node under the manager; the repeated and the unknown request
    // add none.
    EXPECT_EQ(SoundPrizeManager::instance().node().ChildCount(), 1);
    EXPECT_EQ(Logged("PlayPrizeSound failed already playing=grid"), 1);
    EXPECT_EQ(Logged("PlayPrizeSound not found sound=nothing"), 1);
    EXPECT_EQ(SoundPrizeManager::PrizeSoundLength("nothing"), 0);

    SoundPrizeManager::PlayPrizeSound("v");
    SoundPrizeManager::StopPrizeSound("v");
    EXPECT_FALSE(SoundPrizeManager::IsPlaying("v"));

    ReloadScene();
    EXPECT_TRUE(SoundPrizeManager::IsPlaying("grid"));
    Pass(1.5);
    EXPECT_EQ(SoundPrizeManager::instance().node().ChildCount(), 0);
}

// A celebration still running when the next one starts, or when the card is cleared for a new game, goes: two never
// play over each other, and none outlives its game.
TEST_F(Celebrations, ABannerTakesThePlaceOfTheOneOnShowAndEndsWithTheGame) {
    const auto before = Census();
    Start(kDupla);
    // Start overwrites root, so the first celebration needs a handle of its own to be seen
    // destroyed.
    const Handle<Node> first = root;
    Pass(0.5);
    Start(kMira);
    world.Step();
    EXPECT_TRUE(first.IsDestroyed());
    EXPECT_EQ(Card().celebration(), root.get());
    EXPECT_TRUE(Card().IsPlayingPremioAnimation());

    Card().Reset();
    Pass(2 * kStepSeconds);
    EXPECT_TRUE(root.IsDestroyed());
    EXPECT_FALSE(Card().IsPlayingPremioAnimation());
    EXPECT_EQ(Census(), before);
}

using CelebrationInTheMachine = BingoFixture;

TEST_F(CelebrationInTheMachine, TheJackpotsSignShowsWhatTheCardWonAndLeavingSilencesIt) {
    SetBet(25);
    StartGame(rect3x5::kFull);
    // Looks the sign up afresh on each call, since it doesn't exist until the celebration reaches
    // it.
    const auto sign = [] { return World::Current().Find<BannerBingoPisca>(); };
    driver.WaitFor(sign, "the sign");
    EXPECT_TRUE(SoundPrizeManager::IsPlaying("acumulado"));
    EXPECT_EQ(sign()->node().parent()->GetAllInChildren<Text>().back()->text,
              FormatterUtils::ToStringNumber(Card(0).GetPremio()));

    World::Current().LoadScene("Menu");
    driver.Step();
    EXPECT_FALSE(SoundPrizeManager::IsPlaying("acumulado"));
}

}  // namespace
}  // namespace vorandel
