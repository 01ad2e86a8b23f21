#include "lobby/rewards/diaria.h"

#include "foundation/bingo_config.h"
#include "foundation/date_time_extensions.h"
#include "foundation/time_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/lobby_fixture.h"
#include "online/login/login_manager.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;

class DiariaTest : public LobbyFixture {
protected:
    static void Collected(TimeSpan ago, int nextDay) {
        Prefs::SetDiaria(DateTimeExtensions::ToStringParsed(TimeManager::GetTime() - ago));
        Prefs::SetDia(nextDay);
    }
};

// A clock that was set back, to before the last collection, pays nothing until it has caught up.
TEST_F(DiariaTest, IsDueAfterOneWholeDayAndStartsAgainAfterTwo) {
    const struct {
        TimeSpan ago;
        bool isDue;
        int day;
    } cases[] = {{24h - 2s, false, 3}, {24h, true, 3},   {48h - 2s, true, 3}, {48h, true, 0},
                 {-23h, false, 3},     {-30h, false, 3}, {-49h, false, 3}};
    for (const auto& [ago, isDue, day] : cases) {
        SCOPED_TRACE(TotalSeconds(ago));
        Collected(ago, 3);
        EXPECT_EQ(Diaria::HasReward(), isDue);
        EXPECT_EQ(Diaria::HasReward(), isDue) << "asking must not use the bonus up";
        EXPECT_EQ(Prefs::GetDia(), day);
    }
}

TEST_F(DiariaTest, AnUnreadableDateStartsTheSeriesAgainADayLater) {
    Play("set diaria yesterday\nset dia 3\nrefocus\nlacks Bônus diário\nexpect dia 0");
    Play("clock both 25\nrestart\nenter Menu\nexpect creditos 1350");
}

// Another device takes the account while the lobby comes back after a machine, at each step of the way: the bonus was
// collected an hour ago, and nobody is left to be offered it again.
TEST_F(DiariaTest, IsOfferedToNobodyLoggedOutOnTheWayBackToTheLobby) {
    for (int steps = 0; steps < 36; ++steps) {
        SCOPED_TRACE(steps);
        Play("enter Menu");
        Collected(1h, 2);
        Prefs::SetGanhoCache(300);
        World::Current().LoadScene(LoadingPanel::kMenuScene);
        Play("await collect\nwait 1\npress collect");
        for (int step = 0; step < steps; ++step) driver.Step();
        bool offered = false;
        Object watch;
        driver.onStep.Connect(watch, [&offered] { offered = offered || Diaria::IsOpen(); });
        LoginManager::LogOut();
        driver.WaitFor([] { return !LoadingPanel::IsOpen() && Scene() == "Menu"; }, "the title");
        driver.Wait(2);
        EXPECT_FALSE(offered);
        EXPECT_FALSE(Diaria::IsOpen());
    }
}

// The device's clock is 28 hours behind the backend's, whose time comes 10 seconds into the launch. On the device's
// clock the last collection was 25 hours ago, on the backend's 53: the bonus comes once, on the backend's time, from
// day 1.
TEST_F(DiariaTest, WaitsForTheBackendsTime) {
    Play("clock both 53\nclock device -28\nrestart\nfault slow-answer GetTime 10 1");
    exchanges.clear();
    Play("enter Menu\nwait 12\nrefocus\nenter Menu\nrefocus\nenter Menu");
    EXPECT_EQ(Sent("on_diaria_collect"), 1);
    EXPECT_EQ(Prefs::GetTotalDiaria(), 350 + 350);
    EXPECT_EQ(Prefs::GetDia(), 1);
}

TEST_F(DiariaTest, PaysWhatTheLitDayShowsWhateverDayIsStored) {
    BingoConfig::Instance().DiariaPrizes = {11, 22, 33, 44, 1055};
    const struct {
        int stored, lit, prize;
        const char* caption;
        int next;
    } cases[] = {{-7, 0, 11, "11", 1}, {2, 2, 33, "33", 3}, {99, 4, 1055, "1.055", 4}};
    for (const auto& [stored, lit, prize, caption, next] : cases) {
        SCOPED_TRACE(stored);
        Collected(25h, stored);
        Play("coins 1000\nrefocus\nawait btCollect");
        const Diaria& popup = Diaria::instance();
        for (int day = 0; day < Diaria::kDays; ++day) EXPECT_EQ(popup.dias[day]->interactable, day == lit);
        EXPECT_EQ(popup.txtValor[lit]->text, caption);

        exchanges.clear();
        Play("press btCollect\nwait 2\nagree");
        EXPECT_EQ(Prefs::GetCreditos(), 1000 + prize);
        EXPECT_EQ(Prefs::GetDia(), next);
        EXPECT_EQ(Sent("on_diaria_collect"), 1);
    }
    EXPECT_EQ(Prefs::GetTotalDiaria(), 350 + 11 + 33 + 1055);
}

}  // namespace
}  // namespace vorandel
