/*
 * Plays the weekly ranking through its resets and checks the prize, the table and the player's own
 * row. The tests move the clocks and restart the game to bring about a login in a new week or
 * after the half hour; the login fetches the rows, and the winners' screen, the panel and the
 * stored place follow from them. Places are stored from 0, with -1 for none, and shown from 1.
 * Faults set on the backend's calls decide which fetch fails.
 */
#include "engine/draw/bitmap.h"
#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/profile/player_perfil_popup.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "lobby/ranking/leaderboard_winners.h"
#include "lobby/ranking/ui_leaderboard_item.h"
#include "online/services/playfab_prefs.h"
#include "platform/backend/faults.h"
#include "platform/backend/protocol.h"
#include "platform/downloads/simulated_downloads.h"
#include "support/accounts.h"

namespace vorandel {
namespace {

class Ranking : public testing::Test, public Player {
protected:
    void SetUp() override { Play("enter Menu"); }

    // Ends the week just behind the rival who ends it in that place, and starts the game in the next one.
    void FinishBehind(int place) {
        // The clock goes to 10 seconds before the reset, so the fetch and the half second after it
        // still fall in the closing week. Place counts from 1 here, so place 1 reads entry 0; a
        // rival with 5000 points gives the player 4999. The score command adds to what is there,
        // so the player must begin the week with none.
        const double secondsLeft =
            TotalSeconds(PlayFabLeaderboard::rankingCache()->GetNextReset() - driver.device().now);
        driver.device().Advance(FromSeconds(secondsLeft - 10));
        PlayFabLeaderboard::RetrieveRankingData({}, {}, true);
        Play("wait 0.5");
        const int rival = PlayFabLeaderboard::rankingCache()->currentEntries.at(place - 1).StatValue;
        Play("score " + std::to_string(rival - 1) + "\nclock both 1\nrestart");
    }

    static bool IsInView(const LeaderboardPanel& panel, const UILeaderboardItem& row) {
        // True only if the whole height of the row lies inside: in a view 400 high, a row 60 high
        // needs its centre less than 170 from the middle.
        const Node& view = panel.scrollRect->node();
        return std::abs(view.ToLocal(row.node().WorldPosition()).y) + row.node().size.y / 2 < view.size.y / 2;
    }

    LeaderboardPanel& Open() {
        Play("await ranking\npress ranking\nawait findMe");
        return LeaderboardPanel::instance();
    }
};

TEST_F(Ranking, TheSecondPlaceCollectsItsPrizeOnce) {
    FinishBehind(1);
    Play("await buttonCollect");
    const int before = Coins();
    // Emitting the signal directly brings a second click even if the first has switched the button
    // off; the prize must still be paid once.
    LeaderboardWinners::instance().buttonCollect->onClick.Emit();
    LeaderboardWinners::instance().buttonCollect->onClick.Emit();
    Play("enter Menu\nagree\nexpect score 0\nexpect rank -1\nexpect rankLastWeek 1");
    EXPECT_EQ(Coins(), before + 10000);
}

TEST_F(Ranking, TheFourthPlaceOnlyLooksOn) {
    const int before = Coins();
    FinishBehind(3);
    Play("await buttonContinue\nlacks Coletar\nenter Menu\nexpect rankLastWeek 3");
    EXPECT_EQ(Coins(), before);
}

TEST_F(Ranking, APrizeOutlastsAFailedFetchAndACrashAtAnyStep) {
    // Each round wins a new week, as 168 hours are seven days. The failed fetch must neither pay
    // the prize nor lose it, and the later restart cuts the game off 0 to 3 steps after the press;
    // the 20000 must arrive exactly once regardless.
    for (int steps = 0; steps < 4; ++steps) {
        SCOPED_TRACE(steps);
        const int before = Coins();
        Play("score 9000000\nclock both 168\nrestart\nfault fail GetLeaderboard\nenter Menu");
        EXPECT_EQ(Coins(), before);
        Play("restart\nawait buttonCollect\npress buttonCollect");
        for (int step = 0; step < steps; ++step) driver.Step();
        Play("restart\nenter Menu\nagree");
        EXPECT_EQ(Coins(), before + 20000);
    }
}

TEST_F(Ranking, WithoutLastWeeksRowsThisWeekIsShownAndThePrizeWaitsForTheNextLogin) {
    // This week's rows come first; last week's, asked for by version, are refused, from the first step of each launch.
    const auto refusing = std::make_shared<bool>(false);
    driver.onBeforeStep.Connect([refusing] {
        if (!*refusing || Service<BackendFaults>().tamper) return;
        Service<BackendFaults>().tamper = [answers = std::make_shared<int>()](const std::string& call,
                                                                              std::string envelope) {
            // Only answers to GetLeaderboard are counted, as the first test settles the condition
            // for other calls. The first passes, the second becomes an error, the third passes.
            if (call != "GetLeaderboard" || ++*answers % 2 == 1) return envelope;
            return ErrorEnvelope(BackendErrorCode::ServiceUnavailable, "Try again later");
        };
    });
    *refusing = true;
    FinishBehind(1);
    Play("enter Menu\nlacks Vencedores da semana passada");
    LeaderboardPanel& panel = Open();
    // The recorded week stays one behind, which lets the next login still offer the prize.
    EXPECT_EQ(Prefs::GetRankingLastVersion(), PlayFabLeaderboard::rankingCache()->version - 1);
    EXPECT_EQ(panel.listPlayers[0]->txtName->text,
              PlayFabLeaderboard::rankingCache()->currentEntries.at(0).DisplayName);
    Play("press lastCurrentWeek\nsees Ranking Anterior\npress close");
    EXPECT_EQ(panel.listPlayers[0]->txtName->text, "Competidor 1");

    const int before = Coins();
    *refusing = false;
    Play("restart\nawait buttonCollect\npress buttonCollect\nenter Menu\nagree");
    EXPECT_EQ(Coins(), before + 10000);
}

TEST_F(Ranking, APlaceThatCouldNotBeLookedUpIsNoneRatherThanTheFirst) {
    Play("score 500\nrestart\nenter Menu");
    EXPECT_GT(Prefs::GetRank(), 0);
    Play("restart\nfault fail GetLeaderboardAroundPlayer\nenter Menu\nexpect rank -1\npress avatar\nawait close");
    // A place of -1 comes out as 0, since one is added for display.
    EXPECT_EQ(PlayerPerfilPopup::instance().rank->text, "0");
    Play("press close");
    EXPECT_TRUE(Open().outsidePlayerRank->node().activeSelf()) << "the player's own row is still shown";
}

// The table is the snapshot of a login in the last half hour, so a quick second login shows the first one's score and
// place while the profile has the new score and the new place; the first login after the half hour shows them alike.
TEST_F(Ranking, AQuickSecondLoginShowsTheFirstLoginsTableUntilTheHalfHourIsOver) {
    const auto myRow = [this]() -> const UILeaderboardItem& {
        const std::vector<UILeaderboardItem*>& rows = Open().listPlayers;
        const auto mine = std::ranges::find_if(rows, &UILeaderboardItem::IsMyself);
        if (mine == rows.end()) throw std::runtime_error("the player has no row in the table");
        Play("press close");
        return **mine;
    };
    Play("score 37066\nclock both 0.6\nrestart\nenter Menu");
    const int placeBefore = Prefs::GetRank();
    EXPECT_EQ(myRow().txtRank->text, std::to_string(placeBefore + 1));

    // 24 minutes are within the half hour, so the table stays old; the 0.2 hours added further on
    // make 36 and bring a fresh one. A better place is a lower number.
    Play("score 300000\nclock both 0.4\nrestart\nenter Menu\nexpect score 337066");
    EXPECT_LT(Prefs::GetRank(), placeBefore);
    const UILeaderboardItem& older = myRow();
    EXPECT_EQ(older.txtScore->text, "37.066 Pontos");
    EXPECT_EQ(older.txtRank->text, std::to_string(placeBefore + 1));
    LeaderboardPanel& panel = Open();
    Play("press findMe\nwait 0.5");
    EXPECT_TRUE(IsInView(panel, older)) << "Find me goes to the player's row in the table, wherever the newer place is";
    Play("press close");

    Play("clock both 0.2\nrestart\nenter Menu");
    EXPECT_EQ(myRow().txtScore->text, "337.066 Pontos");
    EXPECT_EQ(myRow().txtRank->text, std::to_string(Prefs::GetRank() + 1));
}

TEST_F(Ranking, AnOlderWeekIsNeitherShownNorRecorded) {
    // With 50 recorded, the week the backend gives counts as the older one. The second restart
    // shows that the first login didn't overwrite the record.
    PlayFabPrefs::UploadPrefs(kLastVersionKey, 50);
    Play("wait 0.1\nrestart\nawait ranking\nrestart\nawait ranking\nexpect RankingLastVersion 50");
}

TEST_F(Ranking, FindMeBringsThePlayersRowIntoView) {
    Play("set score 5");
    for (int place = 0; place <= 25; ++place) {
        SCOPED_TRACE(place);
        Prefs::SetRank(place);
        LeaderboardPanel& panel = Open();
        Play("press findMe\nwait 0.5");
        // Places from DisplayCount on have no row in the list and use the separate one. The loop
        // leaves the place at 25, so that row reads 26 at the end.
        const bool isListed = place < LeaderboardPanel::DisplayCount;
        EXPECT_EQ(panel.outsidePlayerRank->node().activeSelf(), !isListed);
        EXPECT_TRUE(IsInView(panel, isListed ? *panel.listPlayers[place] : *panel.outsidePlayerRank));
        Play("press close");
    }
    EXPECT_EQ(Open().outsidePlayerRank->txtRank->text, "26");
}

TEST_F(Ranking, TheWheelScrollsTheListAndStopsAtItsEnds) {
    const ScrollView& view = *Open().scrollRect;
    driver.Wheel({158, 0}, {0, -3});
    const float down = view.NormalizedPosition().y;
    EXPECT_LT(down, 1);
    driver.Wheel({158, 0}, {0, -100});
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    driver.Wheel({158, 0}, {0, 100});
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(Ranking, ALatePictureNeverLandsOnAnotherPlayersRow) {
    const std::string url = "https://example.com/face.jpg";
    driver.downloads().files[url] = Bitmap(8, 6, 0xff0000ff).EncodeJpeg();
    UILeaderboardItem& row = *Open().listPlayers[5];
    // Dropped while the avatar is looked up, and then while the picture downloads.
    for (int attempt = 0; attempt < 2; ++attempt) {
        row.UpdateUI(6, "Stranger", 10, url, "NOBODY");
        row.PopulateEmpty(6);
        Play("wait 0.2");
        EXPECT_EQ(row.picImg->sprite, AvatarSelector::defaultAvatar());
    }
    // The same call without the emptying does show the picture within 0.2 seconds, so the wait
    // above was long enough for a late one to land. The 8 by 6 image comes out 6 by 6.
    row.UpdateUI(6, "Stranger", 10, url, "NOBODY");
    Play("wait 0.2");
    EXPECT_EQ(row.picImg->sprite.size(), Uniform(6));
}

TEST_F(Ranking, AStrangersNameIsOneShortLine) {
    UILeaderboardItem& row = *Open().listPlayers[0];
    row.UpdateUI(1, "a\nb\xff" + std::string(5000, 'W'), 2'000'000'000, "", "NOBODY");
    // The line break becomes a space, the invalid byte becomes U+FFFD, and the name stops at 25
    // characters: these 4 and 21 of the W's.
    EXPECT_EQ(row.txtName->text, "a b\uFFFD" + std::string(21, 'W'));
    driver.CheckTexts();
}

}  // namespace
}  // namespace vorandel
