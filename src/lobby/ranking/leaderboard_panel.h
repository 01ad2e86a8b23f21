// The weekly ranking: the best twenty of this week or of the last, as they stood at login, and below them the player's
// own row when it isn't among them.
#pragma once

#include <string>
#include <vector>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;
class ScrollView;
class Text;
class UILeaderboardItem;
struct RankEntry;

class LeaderboardPanel final : public GameScreen<LeaderboardPanel> {
public:
    static constexpr const char* Tag = "LeaderboardPanel";
    static constexpr int DisplayCount = 20;

    Text* remainTimeText = nullptr;
    Text* lastWeekShowButtonText = nullptr;
    Text* title = nullptr;
    Button* lastCurrentWeek = nullptr;
    Button* close = nullptr;
    Button* findMe = nullptr;
    ScrollView* scrollRect = nullptr;
    std::vector<UILeaderboardItem*> listPlayers;
    UILeaderboardItem* outsidePlayerRank = nullptr;

    // What a player without a name is called. `place` counts from 1.
    static std::string CONTESTANT(int place);

    void Show() override;

private:
    void OnStart() override;
    void InitializeLeaderboard();
    void UpdateRemainTime();
    void LoadLeaderboard();
    void ProcessLeaderboardEntries(const std::vector<RankEntry>& entries);
    void SetupMyRankOutside();
    // From 0, in the week on show.
    int MyPlace() const;
    void OnClickLastCurrentWeek();
    void OnClickClose();
    void OnClickFindMe();
    void FocusLocalPlayer();

    bool showingLastWeek = false;
};

void BuildLeaderboardPanel(Node& root);

}  // namespace vorandel
