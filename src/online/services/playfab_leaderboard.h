// The client of the weekly ranking, and the snapshot of it that the ranking screens read.
#pragma once

#include <string>
#include <vector>

#include "foundation/date_time_extensions.h"
#include "online/services/actions.h"
#include "platform/backend/json_view.h"

namespace vorandel {

// The user data that holds the last week whose winners the player has seen.
inline const std::string kLastVersionKey = "LeaderboardAddLastVersion";

struct RankEntry {
    std::string DisplayName;
    std::string PlayFabId;
    // From 0.
    int Position = 0;
    std::string AvatarUrl;
    int StatValue = 0;

    void Fields(JsonFields& json);
    bool operator==(const RankEntry&) const = default;
};

struct RankingCache {
    JsonDateTime nextReset;
    std::vector<RankEntry> lastEntries;
    std::vector<RankEntry> currentEntries;
    // Of this week.
    int version = -1;
    // Last week's rows didn't arrive: `lastEntries` is empty for want of them, and nobody may take the week as seen.
    bool lastWeekMissing = false;

    DateTime GetNextReset() const { return nextReset; }
    void Fields(JsonFields& json);
};

class PlayFabLeaderboard {
public:
    static constexpr int kRows = 20;

    // The snapshot installed last; null before the first.
    static const RankingCache* rankingCache();
    // A snapshot is on its way.
    static bool IsFetching();

    // Installs the snapshot of the last half hour, and fetches one when there is none, its week is over or it lacks
    // last week.
    static void RetrieveRankingData(Action onsucceed = {}, TextAction onfailed = {}, bool forceFetch = false);
    // Fails when this week's rows don't arrive. Without last week's, the snapshot comes marked as lacking them.
    static void RetrieveLeaderboardData(std::function<void(const RankingCache&)> onsucceed, TextAction onfailed = {},
                                        int count = kRows);
    static void GetLeaderboardDataByVersion(int version, std::function<void(const std::vector<RankEntry>&)> onsucceed,
                                            Action onfail = {}, int count = kRows);
    // The place counts from 0. A player who isn't on the board gets no answer.
    static void RetrieveMyRank(IntAction onsucceed, TextAction onfailed = {});

    // The backend adds the score to the week's.
    static void UploadScoreRank(int score);
    // Records that the player has seen the installed snapshot's week; not from a snapshot that lacks last week, whose
    // winners would lose their prizes.
    static void UploadRankLastVersion();

    static RankEntry ConvertPlayFabToRankentry(JsonView entry);
    // Leaves out rows that have no place.
    static std::vector<RankEntry> ConvertPlayFabToRankentryList(JsonView list);
};

}  // namespace vorandel
