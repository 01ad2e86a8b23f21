/*
 * Fills a fixed set of table rows from a cached ranking snapshot, for the current week or the
 * previous one. Opening the panel goes back to the current week, and the toggle reloads everything
 * that depends on the week. A player outside the table gets a separate row, built from the stored
 * score and place. The find button scrolls to the player's row and, after a short delay, animates
 * it.
 */
#include "lobby/ranking/leaderboard_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "foundation/anim_utils.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/kit/controls.h"
#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/ranking/leaderboard_winners.h"
#include "lobby/ranking/ui_leaderboard_item.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_manager.h"

namespace vorandel {
namespace {

// Separates the scroll from the focus animation that follows it.
constexpr float kFocusDelay = 0.1f;

// Without a snapshot the table is empty.
RankingCache Snapshot() {
    const RankingCache* installed = PlayFabLeaderboard::rankingCache();
    // Returns a copy, so a caller keeps working on one consistent snapshot.
    return installed ? *installed : RankingCache();
}

}  // namespace

std::string LeaderboardPanel::CONTESTANT(int place) { return fmt::format("{} {}", Localized("Competidor"), place); }

void LeaderboardPanel::OnStart() {
    lastCurrentWeek->onClick.Connect(this, &LeaderboardPanel::OnClickLastCurrentWeek);
    close->onClick.Connect(this, &LeaderboardPanel::OnClickClose);
    findMe->onClick.Connect(this, &LeaderboardPanel::OnClickFindMe);
}

void LeaderboardPanel::Show() {
    GameScreen::Show();
    InitializeLeaderboard();
}

void LeaderboardPanel::InitializeLeaderboard() {
    AnalyticsManager::Raise("on_show_ranking");
    // Worked out once per opening; the text doesn't count down while the panel stays open.
    UpdateRemainTime();
    showingLastWeek = false;
    LoadLeaderboard();
}

void LeaderboardPanel::UpdateRemainTime() {
    using namespace std::chrono;
    const RankingCache snapshot = Snapshot();
    remainTimeText->text.clear();
    // Zero means that no reset time is known, and the label stays blank.
    if (snapshot.nextReset.value == 0) return;
    const TimeSpan span = snapshot.GetNextReset() - TimeManager::GetTime();
    // Each cast drops the remainder, which the next unit takes up: 2 days, 5 hours and 40 minutes
    // gives 2, 5 and 40. The minutes go to the log but not to the label.
    const auto wholeDays = duration_cast<days>(span).count();
    const auto wholeHours = duration_cast<hours>(span % days(1)).count();
    Logg::Log(Tag, fmt::format("remainTime d={} h={} m={}", wholeDays, wholeHours,
                               duration_cast<minutes>(span % hours(1)).count()));
    remainTimeText->text = fmt::format("{}:\n{} {} {} {}", Localized("Tempo Restante"), wholeDays, Localized("dias e"),
                                       wholeHours, Localized("horas"));
}

void LeaderboardPanel::LoadLeaderboard() {
    SetupMyRankOutside();
    LeaderboardWinners::UpdatePrizesUI(listPlayers);
    kit::SetKey(*title, showingLastWeek ? "Ranking Anterior" : "Ranking Atual");
    kit::SetKey(*lastWeekShowButtonText, showingLastWeek ? "Semana Corrente" : "Semana Passada");
    const RankingCache snapshot = Snapshot();
    ProcessLeaderboardEntries(showingLastWeek ? snapshot.lastEntries : snapshot.currentEntries);
    // Position 1 is the top of the list.
    scrollRect->SetVerticalNormalizedPosition(1);
}

void LeaderboardPanel::ProcessLeaderboardEntries(const std::vector<RankEntry>& entries) {
    // Walks the rows, not the entries: surplus entries are ignored, and rows without one are
    // emptied so that nothing from the other week remains.
    for (int row = 0; row < std::ssize(listPlayers); ++row) {
        if (row < std::ssize(entries)) {
            listPlayers[row]->UpdateUI(entries[row]);
        } else {
            listPlayers[row]->PopulateEmpty(row + 1);
        }
    }
}

// Counts from zero, like the table's row index.
int LeaderboardPanel::MyPlace() const { return showingLastWeek ? Prefs::GetRankLastWeek() : Prefs::GetRank(); }

void LeaderboardPanel::SetupMyRankOutside() {
    const int place = MyPlace();
    const int score = showingLastWeek ? Prefs::GetScoreLastWeek() : Prefs::GetScore();
    // A place inside the table counts only with a score of at least 1; without one, the separate
    // row is filled even for place 0.
    if (score >= 1 && place >= 0 && place < DisplayCount) return outsidePlayerRank->node().SetActive(false);
    const LoginData* session = PlayFabManager::loginData();
    // Place 0 is passed as 1. Without a session the id is empty.
    outsidePlayerRank->UpdateUI(SaturatingAdd(place, 1), Prefs::GetNickname(), score, Prefs::GetAvatarUrl(),
                                session ? session->playfabId : "");
}

void LeaderboardPanel::OnClickLastCurrentWeek() {
    SoundManager::PlayClick();
    showingLastWeek = !showingLastWeek;
    LoadLeaderboard();
}

void LeaderboardPanel::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void LeaderboardPanel::OnClickFindMe() {
    SoundManager::PlayClick();
    AnimUtils::Focus(*findMe);
    // The table may be older than the stored place, so the player's own row in it comes first.
    const auto listed = std::ranges::find_if(listPlayers, &UILeaderboardItem::IsMyself);
    // Falls back to the stored place when no row is the player's.
    const int row = listed != listPlayers.end() ? static_cast<int>(listed - listPlayers.begin()) : MyPlace();
    // The separate row calls for the very bottom. Otherwise row 0 gives depth 0 and a row halfway
    // down gives 0.5.
    const float depth = outsidePlayerRank->node().activeSelf() ? 1 : static_cast<float>(row) / DisplayCount;
    // Depth runs downward and the scroll position upward, hence the subtraction. The clamp covers
    // a stored place that is negative or beyond the table.
    scrollRect->SetVerticalNormalizedPosition(Clamp01(1 - depth));
    ExecuteIn(*this, kFocusDelay, [this] { FocusLocalPlayer(); });
}

// By id, because the table keeps the name that the player had at login.
void LeaderboardPanel::FocusLocalPlayer() {
    // The separate row takes precedence while it is active.
    UILeaderboardItem* mine = outsidePlayerRank;
    if (!mine->node().activeSelf()) {
        // Searched afresh, since the week may have been switched during the delay.
        const auto listed = std::ranges::find_if(listPlayers, &UILeaderboardItem::IsMyself);
        // With no row of the player's on show, nothing is animated.
        if (listed == listPlayers.end()) return;
        mine = *listed;
    }
    AnimUtils::Focus(*mine);
}

}  // namespace vorandel
