// Last week's podium, shown at the first login of a new week. A player who stands on it collects the prize here.
#pragma once

#include <vector>

#include "foundation/screens/game_screen.h"
#include "online/services/playfab_leaderboard.h"

namespace vorandel {

class Button;
class ParticleSystem;
class UILeaderboardItem;

class LeaderboardWinners final : public GameScreen<LeaderboardWinners> {
public:
    Button* buttonCollect = nullptr;
    Button* buttonContinue = nullptr;
    // Places 1, 2 and 3.
    std::vector<UILeaderboardItem*> winners;
    ParticleSystem* coinBurst = nullptr;

    // A step after login. When a week has ended since the player's last visit, it lasts until they have seen its
    // podium.
    static Routine CheckingWinners();
    // `pos` counts from 1; 0 for a place without a prize.
    static int GetPrizeByPos(int pos);
    // Writes the configured prizes on the first rows.
    static void UpdatePrizesUI(const std::vector<UILeaderboardItem*>& rows);

    bool DestroyOnClose() const override { return true; }

private:
    void OnStart() override;
    Routine ShowingWinners(RankingCache snapshot);
    void PopulateLastTimeWinners(const std::vector<RankEntry>& entries);
    void HandleWinnnerMyself(int place);
    void HandleOtherWinner();
    Routine ShowingScreen();
    void OnClickCollect();
    void OnClickContinue();
    Routine Collecting();
    void BeginNewWeek();

    bool closedPanel = false;
    int prizeValue = 0;
    // The week that has begun, until it is recorded.
    std::optional<int> newWeek_;
};

void BuildLeaderboardWinners(Node& root);

}  // namespace vorandel
