/*
 * Tests the weekly ranking: a fetch asks for this week's and last week's rows, and the result is
 * kept as a snapshot that serves for half an hour. device.Advance moves the clock past the
 * snapshot's age or the weekly reset without polling, so a fetch in progress goes on only in Wait.
 * The number of requests in the trace tells a cached snapshot from a fresh one.
 */
#include "online/services/playfab_leaderboard.h"

#include "foundation/prefs_cache.h"
#include "online/services/online_fixture.h"

namespace vorandel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayFabLeaderboardTest : public OnlineTest {
protected:
    // How many requests for rows it took.
    std::size_t Retrieve(bool forceFetch = false) {
        // Both lists start empty, so the count and the notes belong to this call alone. The fetch
        // must be over within the one second of Wait.
        trace.clear();
        heard.clear();
        PlayFabLeaderboard::RetrieveRankingData(Hear("ready"), Hear("failed"), forceFetch);
        Wait();
        EXPECT_FALSE(PlayFabLeaderboard::IsFetching());
        return Sent("GetLeaderboard").size();
    }

    // Dereferences the cache, so a snapshot must have been fetched before.
    static const RankingCache& Snapshot() { return *PlayFabLeaderboard::rankingCache(); }
};

TEST_F(PlayFabLeaderboardTest, ASnapshotServesForHalfAnHour) {
    LogIn();
    PlayFabManager::UploadUserNickname("Ana");
    PlayFabManager::UploadUserAvatar("picture");
    PlayFabLeaderboard::UploadScoreRank(9'000'000);
    EXPECT_EQ(Retrieve(), 2u);
    EXPECT_EQ(Sent("GetUserData").size(), 20u);
    // A copy, as the later fetches can replace the snapshot.
    const RankingCache fetched = Snapshot();
    EXPECT_EQ(fetched.currentEntries[0],
              (RankEntry{"Ana", PlayFabManager::loginData()->playfabId, 0, "picture", 9'000'000}));
    EXPECT_EQ(fetched.lastEntries.size(), 20u);
    EXPECT_EQ(ToWireDate(fetched.GetNextReset()), "2025-01-20T00:00:00.000Z");

    device.Advance(29min);
    EXPECT_EQ(Retrieve(), 0u);
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_EQ(
        std::tie(Snapshot().currentEntries, Snapshot().lastEntries, Snapshot().version, Snapshot().nextReset.value),
        std::tie(fetched.currentEntries, fetched.lastEntries, fetched.version, fetched.nextReset.value));
    // Forcing passes over a snapshot that is still young, and the half hour starts anew from here.
    EXPECT_EQ(Retrieve(/*forceFetch=*/true), 2u);
    device.Advance(31min);
    EXPECT_EQ(Retrieve(), 2u);

    // A cached text that is cut short, lacks its fields or has one of the wrong kind counts as no
    // cache, so each leads to a full fetch of two requests.
    for (const char* broken : {"{", "{}", R"({"version": "one"})"}) {
        PrefsCache::DoSetString("RankingCache", broken);
        EXPECT_EQ(Retrieve(), 2u) << broken;
    }
}

TEST_F(PlayFabLeaderboardTest, AYoungSnapshotOfAFinishedWeekStandsInUntilTheFetchEnds) {
    // The jump ends shortly before the weekly reset. The 15 minutes further down cross it, yet
    // leave the snapshot younger than half an hour.
    device.Advance(4 * 24h + 11h + 50min);
    LogIn();
    Retrieve();
    const int week = Snapshot().version;
    device.Advance(15min);
    PlayFabLeaderboard::RetrieveRankingData();
    EXPECT_EQ(Snapshot().version, week);
    EXPECT_TRUE(PlayFabLeaderboard::IsFetching());
    Wait();
    EXPECT_EQ(Snapshot().version, week + 1);
}

TEST_F(PlayFabLeaderboardTest, AFailedFetchOfLastWeekServesThisWeekButRecordsNoWeekAndIsTriedAgain) {
    LogIn();
    PlayFabLeaderboard::RetrieveRankingData(Hear("ready"), Hear("failed"));
    // Planted after the request for this week has gone out, so it hits the one for last week.
    faults().Add({FaultKind::Fail, "GetLeaderboard"});
    Wait();
    PlayFabLeaderboard::UploadRankLastVersion();
    Wait();
    EXPECT_THAT(heard, ElementsAre("ready"));
    ASSERT_NE(PlayFabLeaderboard::rankingCache(), nullptr);
    EXPECT_EQ(Snapshot().currentEntries.size(), 20u);
    EXPECT_THAT(Snapshot().lastEntries, IsEmpty());
    // An empty list could also mean that there was no week before, so the flag tells the two
    // apart. No week is recorded while it is set.
    EXPECT_TRUE(Snapshot().lastWeekMissing);
    EXPECT_FALSE(PlayFabLeaderboard::IsFetching());
    EXPECT_THAT(Sent("UpdateUserData"), IsEmpty());

    // Within the half hour the cached snapshot stands in, and the fetch that it still calls for brings last week.
    faults().Clear();
    device.Advance(5min);
    PlayFabLeaderboard::RetrieveRankingData();
    EXPECT_TRUE(Snapshot().lastWeekMissing);
    EXPECT_TRUE(PlayFabLeaderboard::IsFetching());
    Wait();
    EXPECT_FALSE(Snapshot().lastWeekMissing);
    EXPECT_EQ(Snapshot().lastEntries.size(), 20u);
    EXPECT_EQ(Retrieve(), 0u) << "a whole snapshot serves its half hour";
    EXPECT_THAT(PrefsCache::RetrieveString("RankingCache", 30min), testing::Not(testing::HasSubstr("lastWeekMissing")));
}

TEST_F(PlayFabLeaderboardTest, TheFirstWeekHasNoLastWeekAndBrokenRowsAreLeftOut) {
    LogInToCannedBackend();
    // Version 0 has no week before it. The row with a broken profile stays with its other fields,
    // while the null and the row with a text for its position are left out. The reset in the year
    // 1500 reads as 0.
    canned.data = {R"({"Version": 0, "NextReset": "1500-01-01T00:00:00Z",
                       "Leaderboard": [null, {"Position": "top"}, {"Position": 2, "PlayFabId": "X", "Profile": []}]})"};
    Retrieve();
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_THAT(Snapshot().currentEntries, ElementsAre(RankEntry{.PlayFabId = "X", .Position = 2}));
    EXPECT_THAT(Snapshot().lastEntries, IsEmpty());
    EXPECT_EQ(Snapshot().nextReset.value, 0);
}

TEST_F(PlayFabLeaderboardTest, OnlyAPlayerOnTheBoardHasAPlace) {
    LogIn();
    PlayFabLeaderboard::RetrieveMyRank(Hear("before"), Hear("failed"));
    // A score of 0 is enough for a place. The request ahead of it finds no row and calls neither
    // handler.
    PlayFabLeaderboard::UploadScoreRank(0);
    PlayFabLeaderboard::RetrieveMyRank(Hear("after"), Hear("failed"));
    Wait();
    EXPECT_THAT(heard, ElementsAre("after 30"));
}

}  // namespace
}  // namespace vorandel
