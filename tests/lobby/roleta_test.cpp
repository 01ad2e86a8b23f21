/*
 * Spins the daily prize wheel and checks that it pays what the pointer shows, that it comes back
 * two hours after the stored time and that one spin pays once. A test opens the wheel, forces the
 * segment by choosing the random seed, waits for the wheel to stop and then collects. The order
 * matters, because the spin uses up the draws that the seed was chosen for.
 */
#include <numbers>
#include <numeric>
#include <set>

#include "engine/core/random.h"
#include "foundation/bingo_config.h"
#include "foundation/date_time_extensions.h"
#include "foundation/formatter_utils.h"
#include "foundation/time_manager.h"
#include "lobby/lobby_fixture.h"
#include "lobby/menu/main_menu.h"
#include "lobby/rewards/pop_up_roleta.h"
#include "lobby/rewards/roleta_diaria.h"
#include "lobby/rewards/roleta_snd.h"
#include "lobby/rewards/roleta_spin.h"
#include "lobby/top_bar/top_hud.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

class RoletaTest : public LobbyFixture {
protected:
    RoletaSpin& Open() {
        Play("set LAST_TIME \"\"\nawait collect\npress collect\nawait spinButton");
        return RoletaSpin::instance();
    }

    // Spins with the first seed that draws this segment, after the number of turns.
    void SpinTo(int segment) {
        for (std::uint64_t seed = 0;; ++seed) {
            // draws is a copy, so trying it out leaves the shared generator at the start of the
            // seed. The spin then makes the same two draws, turns first and segment second,
            // provided nothing else draws before the press.
            Random draws = SharedRandom() = Random(seed);
            draws.Next();
            if (draws.Range(0, static_cast<int>(RoletaDiaria::RoletaPrizes().size())) == segment) break;
        }
        driver.Press("spinButton");
        ASSERT_EQ(RoletaSpin::instance().itemNumber, segment);
    }

    // Read off the picture: the caption that lies, to within a degree, on the line from the hub to the pointer.
    static std::string CaptionUnderPointer(const RoletaSpin& wheel) {
        const auto bearing = [&](const Node& node) {
            const Vec2 offset = node.WorldPosition() - wheel.Roleta->WorldPosition();
            return std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
        };
        EXPECT_NEAR(bearing(*wheel.ponteiro), 50, 0.01);
        // With 19 segments the captions are almost 19 degrees apart, so one degree fits a single
        // caption. Bearings jump between 180 and -180, but that is far from the pointer's 50, so a
        // plain difference will do.
        for (const Text* label : wheel.Roleta->GetAllInChildren<Text>()) {
            if (std::abs(bearing(label->node()) - bearing(*wheel.ponteiro)) < 1) return label->text;
        }
        return "nothing";
    }

    void ExpectToPayWhatThePointerShows(int segment) {
        SCOPED_TRACE(segment);
        const int coinsBefore = Prefs::GetCreditos();
        const RoletaSpin& wheel = Open();
        SpinTo(segment);
        driver.WaitFor([&] { return !wheel.spinning; }, "the wheel to stop");
        const std::string shown = CaptionUnderPointer(wheel);
        driver.WaitFor(PopUpRoleta::IsOpen, "the prize");
        Play("wait 2.5\npress collectButton");
        const int paid = Prefs::GetCreditos() - coinsBefore;
        EXPECT_EQ(FormatterUtils::ToStringNumber(paid), shown);
        EXPECT_EQ(paid, RoletaDiaria::RoletaPrizes()[segment]);
    }

    // No two alike, so that a neighbour's prize can't pass for the right one.
    static void ConfigureSegments(int count) {
        // Fifteen segments get 995 to 1009, which also takes the captions past 1000, where a
        // separator comes in.
        std::vector<int>& prizes = BingoConfig::Instance().RoletaPrizes;
        prizes.resize(count);
        std::iota(prizes.begin(), prizes.end(), 995);
    }
};

TEST_F(RoletaTest, PaysTheSegmentUnderThePointer) {
    ConfigureSegments(15);
    for (int segment = 0; segment < 15; ++segment) ExpectToPayWhatThePointerShows(segment);
    // A count that doesn't divide 360.
    ConfigureSegments(19);
    ExpectToPayWhatThePointerShows(18);
    Play("wait 2\nagree");
}

TEST_F(RoletaTest, CountsDownFromTheLastOpening) {
    // The stored time has no fraction of a second, so up to one more has passed than it says.
    const struct {
        TimeSpan ago;
        const char* shown;
    } cases[] = {{119min + 29s, "00:00:30"}, {-3h - 1s, "05:00:00"}, {-23h - 1s, "01:00:00"}, {120min, nullptr}};
    // The wait is two hours: 119:29 leaves 31 seconds, and the part of a second lost in storing
    // turns that into 30. The extra millisecond keeps that part from being zero. A time 23 hours
    // ahead leaves 25 hours, shown as 01 because whole days drop out.
    for (const auto& [ago, shown] : cases) {
        SCOPED_TRACE(TotalSeconds(ago));
        Prefs::SetRoletaLastTime(DateTimeExtensions::ToStringParsed(TimeManager::GetTime() - ago - 1ms));
        RoletaDiaria::instance().StartRoletaUpdate();
        EXPECT_EQ(driver.CanPress("collect"), !shown);
        EXPECT_TRUE(shown ? driver.Sees(shown) : !driver.Sees("Próximo giro")) << driver.State();
    }
    Play("set LAST_TIME never\nwait 1.1\npress collect");
}

// Found by seed 20000888: a device clock set ahead brought the wheel round early, before the backend's time had come.
TEST_F(RoletaTest, WaitsForTheBackendsTime) {
    const RoletaSpin& wheel = Open();
    SpinTo(0);
    driver.WaitFor([&] { return !wheel.spinning; }, "the wheel to stop");
    driver.WaitFor(PopUpRoleta::IsOpen, "the prize");
    Play("wait 2.5\npress collectButton\nwait 3");
    // By the device the two hours are long over, yet the wheel must stay shut both before and
    // after the backend's answer.
    Play("clock device 28\nrestart\nfault slow-answer GetTime 10 1\nenter Menu\nwait 2");
    EXPECT_FALSE(driver.CanPress("collect"));
    Play("wait 10");
    EXPECT_FALSE(driver.CanPress("collect"));
    EXPECT_THAT(RoletaDiaria::instance().timeText->text, testing::StartsWith("01:5"));
}

TEST_F(RoletaTest, TakesOverTheScreenForOneSpinAndPaysOnce) {
    RoletaSpin& wheel = Open();
    EXPECT_FALSE(TopHUD::IsOpen());
    EXPECT_FALSE(MainMenu::instance().bgm->IsPlaying());
    EXPECT_TRUE(wheel.backgroundMusic->IsPlaying());

    SpinTo(3);
    EXPECT_FALSE(driver.CanPress("spinButton"));
    const double start = Time::Now();
    std::set<std::uint64_t> ticks;
    while (wheel.spinning) {
        driver.Step();
        // A sound may last over several steps, so the ids go into a set and count once each.
        for (const auto& voice : wheel.mola->node().Get<RoletaSnd>()->sndRol->voices()) ticks.insert(voice.id);
    }
    EXPECT_NEAR(Time::Now() - start, wheel.randomTime * 1.2, 0.05);
    // Each of the 15 segments takes 24 degrees, so segment 3 rests at 72. A turn passes 15 pegs,
    // so 4 turns would make 63 with the last 3, and 48 to 63 ticks would be accepted.
    EXPECT_FLOAT_EQ(std::fmod(wheel.Roleta->rotation, 360.0f), 72);
    const int pegsPassed = wheel.randomTime * 15 + 3;
    EXPECT_THAT(ticks.size(), testing::AllOf(testing::Gt(pegsPassed * 3 / 4), testing::Le(pegsPassed)));

    driver.WaitFor(PopUpRoleta::IsOpen, "the prize");
    Play("wait 1.8\nlacks 8000\nlacks Coletar\nwait 0.6\nsees 8000\npress collectButton");
    EXPECT_FALSE(PopUpRoleta::instance().collectButton->interactable);
    // The fixture's 1000 coins and one prize of 8000 make 9000; a second payment from the extra
    // tap would show here.
    Play("tap 0 -272\nwait 3\nexpect creditos 9000\nexpect TotalRoleta 8000\nsees 9.000\nagree");
    EXPECT_EQ(Sent("on_collect_roleta"), 1);
    EXPECT_TRUE(MainMenu::instance().bgm->IsPlaying());
    EXPECT_TRUE(driver.CanPress("ranking"));
}

}  // namespace
}  // namespace vorandel
