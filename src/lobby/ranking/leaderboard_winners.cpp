/*
 * After login, waits for the ranking snapshot, stores the player's place and score of last week,
 * and shows the podium when the snapshot's version is higher than the recorded one. The screen is
 * driven by routines: ShowingWinners fills the steps and picks the first button, and ShowingScreen
 * then waits for the flag that the Continue button sets. The week being opened is held in newWeek_
 * and consumed by BeginNewWeek, which both Collecting and ShowingScreen reach. Places inside
 * entries count from 0, while prizes and rows count from 1.
 */
#include "lobby/ranking/leaderboard_winners.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "foundation/anim_utils.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/bingo_config.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/effects.h"
#include "foundation/prefs.h"
#include "foundation/resources_helper.h"
#include "foundation/sound_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/ranking/ui_leaderboard_item.h"
#include "online/login/pending_answer.h"
#include "online/services/coins.h"
#include "online/services/playfab_manager.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {
namespace {

constexpr int kPrizePlaces = UILeaderboardItem::kPrizePlaces;
constexpr int kNoPlace = -1;
constexpr float kWaitingPulse = 1.1f, kWaitingPulseSeconds = 0.6f;
constexpr float kCollectPulse = 1.2f, kCollectSeconds = 0.3f;

// A snapshot that lacks last week may yet be replaced by one that has it.
bool IsSnapshotSettled() {
    const RankingCache* snapshot = PlayFabLeaderboard::rankingCache();
    return (snapshot && !snapshot->lastWeekMissing) || !PlayFabLeaderboard::IsFetching();
}

// A player who isn't among last week's best has no place and no score.
RankEntry MyLastWeek(const RankingCache& snapshot) {
    const auto mine =
        std::ranges::find(snapshot.lastEntries, PlayFabManager::loginData()->playfabId, &RankEntry::PlayFabId);
    return mine != snapshot.lastEntries.end() ? *mine : RankEntry{.Position = kNoPlace};
}

// MyLastWeek answers -1 for an absent player, so the lower bound matters as much as the upper one:
// places 0, 1 and 2 win.
bool IsWinnerMe(const RankingCache& snapshot) {
    const int place = MyLastWeek(snapshot).Position;
    return place >= 0 && place < kPrizePlaces;
}

}  // namespace

// The configured list may be shorter than the podium. With two prizes, position 3 yields 0 instead
// of reading past the end, and position 0 also yields 0.
int LeaderboardWinners::GetPrizeByPos(int pos) {
    const std::vector<int>& prizes = BingoConfig::Instance().RankingPrizes;
    return pos >= 1 && pos <= kPrizePlaces && pos <= std::ssize(prizes) ? prizes[pos - 1] : 0;
}

// Needs at least three rows, each with a coinValue, which both layouts give to their first three
// places.
void LeaderboardWinners::UpdatePrizesUI(const std::vector<UILeaderboardItem*>& rows) {
    for (int pos = 1; pos <= kPrizePlaces; ++pos) {
        rows[pos - 1]->coinValue->text = FormatterUtils::ToStringNumber(GetPrizeByPos(pos));
    }
}

Routine LeaderboardWinners::CheckingWinners() {
    // The wait has a time limit, so the snapshot may still be absent or incomplete afterwards and
    // is tested again below.
    co_await ExecutingUntil(IsSnapshotSettled, {}, kBackendTimeout);
    // Without a snapshot, or without last week's rows, nothing is recorded, so the next login still finds the prize.
    const RankingCache* snapshot = PlayFabLeaderboard::rankingCache();
    if (!snapshot || snapshot->lastWeekMissing) co_return;

    const RankEntry mine = MyLastWeek(*snapshot);
    Prefs::SetRankLastWeek(mine.Position);
    Prefs::SetScoreLastWeek(mine.StatValue);

    // With 7 recorded, a snapshot of version 8 opens the podium, 7 only repeats the upload, and 6
    // does nothing.
    if (snapshot->version > Prefs::GetRankingLastVersion()) {
        co_await instance().ShowingWinners(*snapshot);
        co_await ShowingSpinner();
    } else if (snapshot->version == Prefs::GetRankingLastVersion()) {
        PlayFabLeaderboard::UploadRankLastVersion();
    }
}

void LeaderboardWinners::OnStart() {
    buttonContinue->onClick.Connect(this, &LeaderboardWinners::OnClickContinue);
    buttonCollect->onClick.Connect(this, &LeaderboardWinners::OnClickCollect);
}

// It has a copy of the snapshot, because a fetch may install a newer one while the player is looking.
Routine LeaderboardWinners::ShowingWinners(RankingCache snapshot) {
    // Set before the screen opens, because collecting and closing both take the week from here.
    newWeek_ = snapshot.version;
    PopulateLastTimeWinners(snapshot.lastEntries);
    if (IsWinnerMe(snapshot)) {
        HandleWinnnerMyself(MyLastWeek(snapshot).Position);
    } else {
        HandleOtherWinner();
    }
    co_await ShowingScreen();
}

// Place 0 becomes position 1 for the prize. Continue stays hidden until Collecting brings it back,
// so a winner can't close the podium with the prize uncollected.
void LeaderboardWinners::HandleWinnnerMyself(int place) {
    prizeValue = GetPrizeByPos(place + 1);
    buttonContinue->node().SetActive(false);
    kit::Pulse(buttonCollect->node(), kWaitingPulse, kWaitingPulseSeconds);
}

void LeaderboardWinners::HandleOtherWinner() { buttonCollect->node().SetActive(false); }

Routine LeaderboardWinners::ShowingScreen() {
    co_await ResourcesHelper::LoadingManagerAsync<LeaderboardWinners>();
    LoadSpinManager::instance().Hide();
    SoundManager::ConfigAudios(node());
    Show();
    // The screen may be destroyed during the wait. The handle is tested before closedPanel is
    // read, and after the loop no member may be touched unless it still holds.
    const Handle<LeaderboardWinners> self = this;
    while (self && !closedPanel) co_await NextFrame();
    if (!self) co_return;
    // This records the week for a player without a prize. For a winner, Collecting has already
    // done so and the call changes nothing.
    BeginNewWeek();
    Hide();
}

void LeaderboardWinners::PopulateLastTimeWinners(const std::vector<RankEntry>& entries) {
    for (int place = 0; place < kPrizePlaces; ++place) {
        // Looks the place up by Position rather than by index, so the order of the entries doesn't
        // matter and a gap becomes an empty step.
        const auto entry = std::ranges::find(entries, place, &RankEntry::Position);
        if (entry != entries.end()) {
            winners[place]->UpdateUI(*entry);
        } else {
            winners[place]->PopulateEmpty(place + 1);
        }
    }
    UpdatePrizesUI(winners);
}

void LeaderboardWinners::OnClickCollect() {
    // Disabled before the routine starts, so a second tap can't begin another collection.
    buttonCollect->interactable = false;
    SoundManager::PlayClick();
    StartRoutine(Collecting());
}

// The prize and the record of its week are saved in one step, so no crash can lose it or pay it again.
Routine LeaderboardWinners::Collecting() {
    tween::Stop(buttonCollect->node());
    // The waiting pulse may stop at any size up to 1.1, so the scale goes back to 1 before the
    // next pulse begins.
    buttonCollect->node().scale = Uniform(1);
    kit::Pulse(buttonCollect->node(), kCollectPulse, kCollectSeconds);
    SoundManager::PlayWin1();
    coinBurst->Play();
    // Keep this and BeginNewWeek ahead of the first co_await; a pause between them would split the
    // saving of the coins from that of the week.
    Coins::Credit(std::exchange(prizeValue, 0));
    BeginNewWeek();
    buttonContinue->node().SetActive(true);
    co_await Seconds(kCollectSeconds);
    buttonCollect->node().SetActive(false);
}

void LeaderboardWinners::OnClickContinue() {
    SoundManager::PlayClick();
    AnimUtils::Focus(*buttonContinue);
    closedPanel = true;
}

void LeaderboardWinners::BeginNewWeek() {
    // Taking the value out makes a second call return early, so the new week's score and rank are
    // reset once per podium.
    const std::optional<int> week = std::exchange(newWeek_, std::nullopt);
    if (!week) return;
    UnsentUserData::Upload(kLastVersionKey, std::to_string(*week));
    Prefs::SetScore(0);
    Prefs::SetRank(kNoPlace);
    // A score of nothing puts the player on the new week's board.
    PlayFabLeaderboard::UploadScoreRank(0);
}

}  // namespace vorandel
