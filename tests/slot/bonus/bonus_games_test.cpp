// The five games played over the running slot. The journeys show each one's main path; these are the corners.
#include <gmock/gmock.h>

#include <set>

#include "engine/motion/animator.h"
#include "lobby/loading/loading_panel.h"
#include "slot/bonus/cauldron/caldeira_manager.h"
#include "slot/bonus/dice/dados_manager.h"
#include "slot/bonus/double/dobra_manager.h"
#include "slot/bonus/strawberry/morango_manager.h"
#include "slot/bonus/wheel/roleta_manager.h"
#include "slot/grimsel_sounds.h"
#include "slot/legacy/caldeira_control.h"
#include "slot/prize_checker.h"
#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

using testing::ElementsAre;

// Plays the real game scenes over the slot. A test opens a game with a known win, fixes what will
// be drawn, picks by the names of the nodes and then reads the pending win.
class BonusScenes : public SlotTest {
protected:
    // Has the next draws come out so that `wanted` holds of them.
    static void Arrange(const std::function<bool(Random&)>& wanted) {
        // Tries seeds from 0 upwards. The trial generator is a separate one with the same seed, so
        // testing a seed uses up none of the shared generator's draws. `wanted` has to draw in the
        // same order as the game will, and some seed must satisfy it, as the loop has no other
        // end.
        for (std::uint64_t seed = 0;; ++seed) {
            SharedRandom() = Random(seed);
            if (Random trial(seed); wanted(trial)) return;
        }
    }

    template <class Game>
    Game& Opened() {
        driver.WaitFor([] { return World::Current().Find<Game>(); }, "the game to open", 5);
        return *World::Current().Find<Game>();
    }

    // As if a spin had left that win and that count. The game's first frame is still to come.
    template <class Game>
    Game& Open(SlotBonus bonus, int win, int count = 1) {
        // The win goes in before the game opens, because the die and the wheel multiply the win
        // they opened with.
        game().prizeChecker->StorePremio(win);
        game().bonusController->AddDue(bonus, count);
        game().bonusController->CheckBonus();
        return Opened<Game>();
    }

    // The first two strawberries double.
    DobraManager& OpenDouble(int win) {
        game().prizeChecker->StorePremio(win);
        game().bonusController->ShowDobra();
        auto& dobra = Opened<DobraManager>();
        driver.Wait(1);
        // Set once the game has run for a second, in place of its own prizes. In the tests below
        // morango0 therefore wins and morango2 loses.
        dobra.moraPrizes = {true, true, false, false, false};
        return dobra;
    }

    // Plays on until the reels are back, and returns each change of the pending win on the way.
    std::vector<int> Finish() {
        // The wait doubles as a sampler: its condition compares the pending win with the last
        // value seen each time it is checked, and does so before looking at the reels, so a change
        // that comes with the closing is recorded too. A count from 100 to 210 in steps of 100 and
        // 10 gives {100, 10}.
        std::vector<int> changes;
        int last = pendingWin();
        driver.WaitFor(
            [&] {
                if (pendingWin() != last) changes.push_back(pendingWin() - last);
                last = pendingWin();
                return Params::ReelsInFront();
            },
            "the reels", 30);
        EXPECT_EQ(World::Current().Find<BonusGame>(), nullptr);
        return changes;
    }

    void Pick(std::string_view name, double thenWait) {
        driver.Press(name);
        driver.Wait(thenWait);
    }
};

TEST_F(BonusScenes, OnlyTheFirstCauldronPaysAndTheOthersShowWhatWasMissed) {
    game().chargedBet = 5;
    auto& cauldrons = Open<CaldeiraManager>(SlotBonus::Cauldron, 7, 2);
    // Arranged after opening and before the first frame, so that nothing drawn earlier can shift
    // the sequence.
    Arrange([](Random& random) { return cauldron_game::Draw(cauldron_game::kCauldronValues, random) == 150; });
    driver.Wait(1);
    driver.Press("caldeira3");
    driver.Press("caldeira0");
    driver.Key("j");
    driver.Wait(2.5);

    std::set<std::string_view> shown;
    // The set sorts by name, which is why value_100 and value_150 come before value_50 in the
    // expected list. Five different names mean that no value is shown in place of another.
    for (const Image* number : cauldrons.numeros) shown.insert(number->sprite.name());
    EXPECT_EQ(cauldrons.numeros[3]->sprite.name(), "slot/bonus/value_150");
    EXPECT_THAT(shown, ElementsAre("slot/bonus/value_100", "slot/bonus/value_150", "slot/bonus/value_50",
                                   "slot/bonus/value_75", "slot/bonus/value_bonus"));
    Finish();
    // 150 for the cauldron, times the charged bet of 5, times the 2 cauldrons counted, makes 1500
    // on top of the 7 already won. The later presses add nothing, and the coins stay untouched
    // because the win is still pending.
    EXPECT_EQ(pendingWin(), 7 + 1500);
    EXPECT_EQ(Prefs::GetCreditos(), kStartingCoins);
}

// The lost connection's message reloads the lobby, whatever is on: a game left in the middle of its count still pays
// all that it has shown.
TEST_F(BonusScenes, AGameLeftInTheMiddleOfItsCountPaysTheRestAtOnce) {
    const auto leaveWhenPaying = [this](int from, int to) {
        // Both bounds are strict, so the scene changes after the first step of the count and
        // before its last.
        driver.WaitFor([from, to] { return pendingWin() > from && pendingWin() < to; }, "the count");
        World::Current().LoadScene(LoadingPanel::kMenuScene);
        driver.WaitFor([] { return World::Current().ActiveSceneName() == LoadingPanel::kMenuScene; }, "the lobby");
        EXPECT_EQ(World::Current().Find<BonusGame>(), nullptr);
    };
    game().chargedBet = 5;
    Open<CaldeiraManager>(SlotBonus::Cauldron, 7, 2);
    Arrange([](Random& random) { return cauldron_game::Draw(cauldron_game::kCauldronValues, random) == 150; });
    driver.Wait(1);
    driver.Press("caldeira3");
    leaveWhenPaying(7, 7 + 1500);
    EXPECT_EQ(pendingWin(), 7 + 1500);

    driver.Enter("Grimsel");
    Prefs::SetGanhoCache(0);
    game().chargedBet = 2;
    auto& bed = Open<MorangoManager>(SlotBonus::Strawberry, 0);
    driver.Wait(1);
    bed.moraPrizes = {500, 10, 10, strawberry_game::kEndMark, 10};
    Pick("morango0", 0.6);
    driver.Press("morango3");
    leaveWhenPaying(0, 1000);
    // The one strawberry picked is worth 500 at a charged bet of 2.
    EXPECT_EQ(pendingWin(), 1000);
}

// Found by the soak: the lost connection's reload took a harvest between two picks, and what they had shown.
TEST_F(BonusScenes, AHarvestLeftBetweenItsPicksPaysWhatWasPicked) {
    game().chargedBet = 2;
    auto& bed = Open<MorangoManager>(SlotBonus::Strawberry, 0);
    driver.Wait(1);
    bed.moraPrizes = {500, 10, 10, strawberry_game::kEndMark, 10};
    Pick("morango0", 0.6);
    Pick("morango1", 0.6);
    World::Current().LoadScene(LoadingPanel::kMenuScene);
    driver.WaitFor([] { return World::Current().ActiveSceneName() == LoadingPanel::kMenuScene; }, "the lobby");
    // No end mark was picked, so no count had begun; the whole sum has to be paid by the game's
    // removal.
    EXPECT_EQ(pendingWin(), 2 * (500 + 10));
}

TEST_F(BonusScenes, StrawberriesPayOnceEachByTheCountOfTheMomentAndHandBackAfterTheirUnload) {
    game().chargedBet = 2;
    auto& bed = Open<MorangoManager>(SlotBonus::Strawberry, 0);
    driver.Wait(1);
    bed.moraPrizes = {10, 100, 50, strawberry_game::kEndMark, 100};
    driver.Press("morango0");
    Pick("morango1", 0.6);  // while the first is opening
    Pick("morango0", 0.6);
    // Raises the count from 1 to 3 between two picks. The first pick stays worth 10 * 2 * 1 = 20
    // and the next becomes 50 * 2 * 3 = 300, which gives the 320. The press on morango1 and the
    // second one on morango0 add nothing.
    game().bonusController->AddDue(SlotBonus::Strawberry, 2);
    Pick("morango2", 0.6);
    EXPECT_EQ(bed.txtBonus->text, "320");

    driver.Press("morango3");
    EXPECT_EQ(pendingWin(), 100) << "the first step is taken at once";
    // Calls the handler directly, so a button that has been switched off is not what keeps the
    // last 100 from being paid after the end mark.
    bed.OnClickMorango(4);
    // The count takes the largest step smaller than what is left: from 320 three hundreds, the
    // first already taken above, then a ten from 20, and single coins from 10.
    EXPECT_THAT(Finish(), ElementsAre(100, 100, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(game().bonusController->temBonus);
    EXPECT_TRUE(game().canDouble);
}

TEST_F(BonusScenes, ACaterpillarAtOnceGivesTheSlotBackAsItWas) {
    auto& bed = Open<MorangoManager>(SlotBonus::Strawberry, 0);
    driver.Wait(1);
    EXPECT_FALSE(driver.CanPress("btJoga"));
    EXPECT_FALSE(GrimselSounds::instance().music->IsPlaying());
    // Only the entry about to be picked is replaced, so the harvest ends on its first pick with
    // nothing to pay.
    bed.moraPrizes[0] = strawberry_game::kEndMark;
    driver.Press("morango0");
    EXPECT_THAT(Finish(), ElementsAre());
    EXPECT_TRUE(ControlsAreFree());
    EXPECT_TRUE(driver.Sees("PRESSIONE JOGA"));
    EXPECT_TRUE(GrimselSounds::instance().music->IsPlaying());
}

TEST_F(BonusScenes, CloseWaitsForAPickWhicheverWayItGoes) {
    struct Case {
        const char* berry;
        double closeAfter;
        int kept;
    };
    // The win is closed upon in the same moment as the pick and again half a second into it, and
    // must be 700 both times. The loss must not give the 350 back.
    for (const auto& [berry, closeAfter, kept] :
         {Case{"morango0", 0, 700}, {"morango0", 0.5, 700}, {"morango2", 0, 0}}) {
        OpenDouble(350);
        Pick(berry, closeAfter);
        driver.Press("close");
        Finish();
        EXPECT_EQ(pendingWin(), kept) << berry << " " << closeAfter;
    }
}

TEST_F(BonusScenes, ADoubleTakesOnePickAtATimeAndALossCanBeClosedAtOnce) {
    OpenDouble(350);
    driver.Press("morango0");
    // Pressed while morango0 is still opening, so this losing strawberry must not count.
    Pick("morango2", 1.2);
    // Already opened, so it must not double again: the win stays at 700 and does not become 1400.
    Pick("morango0", 1.2);
    EXPECT_EQ(pendingWin(), 700);
    Pick("morango2", 0.2);
    EXPECT_EQ(pendingWin(), 0);
    driver.Press("close");
    EXPECT_TRUE(Params::ReelsInFront());
    EXPECT_TRUE(ControlsAreFree());
}

TEST_F(BonusScenes, TheDieMultipliesTheWinItOpenedWithAndKeepsWhatCameLater) {
    for (const int face : {1, 2, 3}) {
        auto& dice = Open<DadosManager>(SlotBonus::Dice, 650);
        Arrange([face](Random& random) { return dice_game::DrawFace(random) == face; });
        driver.Wait(1);
        // Comes in while the game is open and is added after the multiplication: face 3 gives 650
        // * 3 + 9 = 1959, not 659 * 3.
        game().prizeChecker->AddPremio(9);
        driver.Key("n");
        Pick("dado0", 1);
        // The rolled face shows on the last die even though dado0 was pressed. Faces count from 1
        // and sprites from 0.
        EXPECT_EQ(dice.dados[4]->image->sprite, dice.spritesDadoNumbers[face - 1]);
        EXPECT_GT(dice.dados[0]->node().position.y, 0);
        Finish();
        EXPECT_EQ(pendingWin(), 650 * face + 9);
    }
}

// The label that is highest on the screen is the one under the pointer.
std::string LabelUnderPointer(const RoletaManager& wheel) {
    // World positions are compared because a label's own position stays the same while its parent
    // turns.
    const auto height = [](const Text* label) { return label->node().WorldPosition().y; };
    return std::ranges::max(wheel.roleta->GetAllInChildren<Text>(), {}, height)->text;
}

TEST_F(BonusScenes, TheWheelStopsOnWhatItPaysWithinATurnHoweverFastItRuns) {
    for (int sector = 0; sector < wheel_game::kSectors; ++sector) {
        auto& wheel = Open<RoletaManager>(SlotBonus::Wheel, 650);
        Arrange([sector](Random& random) { return wheel_game::DrawSector(random) == sector; });
        // Steps of 20 degrees, which never come within 2 of most targets.
        wheel.roletaSpeedMin = wheel.roletaSpeedMax = 1200;
        driver.WaitFor([&] { return wheel.winningLight->activeSelf(); }, "the wheel to stop", 4.4);
        // Compared exactly, so the wheel has to be set on its target and not merely stopped near
        // it. Sector 3 rests at 55 degrees, which steps of 20 never hit from 0, shows x5 and pays
        // 650 * 5 + 9 = 3259.
        EXPECT_EQ(wheel.roleta->rotation, sector * 15 + 10);
        EXPECT_EQ(LabelUnderPointer(wheel), "x" + std::to_string(sector + 2));
        EXPECT_FALSE(driver.CanPress("exitButton"));

        game().prizeChecker->AddPremio(9);
        driver.UntilPressable("exitButton");
        driver.Press("exitButton");
        Finish();
        EXPECT_EQ(pendingWin(), 650 * (sector + 2) + 9);
    }
}

TEST_F(BonusScenes, AGameAskedForAsTheSlotIsLeftDoesNotStayOverTheLobby) {
    World::Current().LoadScene("Menu");
    // Asked for after the scene change but before the next frame, while the slot's objects can
    // still be reached.
    game().bonusController->ShowAbobora();
    driver.Wait(0.1);
    EXPECT_FALSE(World::Current().IsSceneLoaded("Caldeirao"));
}

TEST_F(BonusScenes, OnItsOwnAGameLeavesThePendingWinAloneAndOpensTheSlot) {
    driver.Enter("RoletaBonus");
    // Without a slot there is no win to multiply. Had the wheel paid, even its lowest factor of 2
    // would have made this 66.
    Prefs::SetGanhoCache(33);
    driver.UntilPressable("exitButton");
    driver.Press("exitButton");
    EXPECT_EQ(World::Current().ActiveSceneName(), "Grimsel");
    EXPECT_EQ(pendingWin(), 33);
}

TEST_F(BonusScenes, AnAnimatedPumpkinSoundsForAsLongAsItOpens) {
    Params::Get().isAbobora = true;
    Node& scene = World::Current().ActiveScene();
    // The control is handed neither the sound nor the animator, so both are in the scene before
    // its first frame.
    auto& sound = scene.AddChild("caldCam").Add<AudioSource>("slot/bonus/reveal");
    Node& pot = scene.AddChild("pot");
    pot.Add<Animator>()
        .AddState("idle", {.length = 1, .loop = true})
        .AddState("opening", {.length = 0.5f})
        .When("state", CaldeiraControl::PumpkinOpening, "opening");
    auto& control = pot.Add<CaldeiraControl>();
    driver.Step();
    control.play();
    // The opening state lasts 0.5 seconds: at 0.4 the sound must still play, and at 0.6 it must
    // have stopped.
    driver.Wait(0.4);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(pot.position.y, -159);
    driver.Wait(0.2);
    EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace vorandel
