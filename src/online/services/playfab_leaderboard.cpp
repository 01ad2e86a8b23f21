/*
 * Fetches this week's top rows and then last week's, and joins them into one snapshot, kept in the
 * application state and as JSON in the preference cache. RetrieveRankingData tries the cache first
 * and otherwise starts the two calls, which run in turn because last week's version number is
 * derived from the first answer. The snapshot travels by copy through the callbacks and is
 * installed once the second call has ended either way. The player's own rank and the score upload
 * are separate calls that leave the snapshot alone.
 */
#include "online/services/playfab_leaderboard.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/image_downloader.h"
#include "foundation/json_fields.h"
#include "foundation/logg.h"
#include "foundation/prefs_cache.h"
#include "foundation/time_manager.h"
#include "online/services/playfab_prefs.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/requests.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "PlayFabLeaderboard";
constexpr std::string_view kCacheKey = "RankingCache";
constexpr std::chrono::minutes kCacheExpiry{30};

struct Ranking {
    std::optional<RankingCache> snapshot;
    // Every fetch holds a share of this for as long as it lasts, however it ends.
    std::shared_ptr<int> fetches = std::make_shared<int>();
};

BackendClient& Client() { return Service<BackendClient>(); }

Json TopRowsRequest(int count) {
    return {{"StatisticName", kScoreKey},
            {"StartPosition", 0},
            {"MaxResultsCount", count},
            {"ProfileConstraints", ProfileConstraints({"ShowDisplayName", "ShowAvatarUrl"})}};
}

// Installs the cached snapshot, if there is one, and tells whether its week is still running.
bool InstallCached() {
    const auto cached = FromJson<RankingCache>(PrefsCache::RetrieveString(kCacheKey, kCacheExpiry));
    // A version of -1 is the default, so a record without a version is treated like no record.
    if (!cached || cached->version < 0) return false;
    // Installed before the checks below, so the screens have the old rows to show while the caller
    // fetches new ones.
    AppState<Ranking>().snapshot = cached;
    // Returning false makes RetrieveRankingData fetch again, which gives last week's rows another
    // chance before the cache expires.
    if (cached->lastWeekMissing) return false;
    const double secondsPastReset = TotalSeconds(TimeManager::GetTimePassedSince(cached->GetNextReset()));
    // The time passed is negative until the reset. Two hours before it gives -7200 and the cache
    // serves; one hour after it gives 3600 and a fetch follows.
    if (secondsPastReset <= 0) return true;
    Logg::Log(kTag, fmt::format("RetrieveRankingData timePassedNextReset.TotalHours={} nextResetPassed=True",
                                secondsPastReset / TotalSeconds(std::chrono::hours{1})));
    return false;
}

RankingCache ReadThisWeek(JsonView answer) {
    // An answer without a version gets -1, which RetrieveLeaderboardData tests for before it goes
    // on.
    RankingCache snapshot{.currentEntries = PlayFabLeaderboard::ConvertPlayFabToRankentryList(answer["Leaderboard"]),
                          .version = answer["Version"].Int().value_or(-1)};
    const std::optional<DateTime> reset = FromWireDate(answer["NextReset"].Text());
    // A missing date, or one no later than the default, leaves nextReset at its default.
    if (reset && *reset > snapshot.GetNextReset()) snapshot.nextReset = *reset;
    Logg::Log(kTag,
              fmt::format("RetrieveLeaderboardData versionFetched={} NextReset={} entries={}", snapshot.version,
                          reset ? DateTimeExtensions::ToStringParsed(*reset) : "", snapshot.currentEntries.size()));
    return snapshot;
}

// So that the ranking screen finds every picture cached.
void WarmAvatars(const std::vector<RankEntry>& entries) {
    for (const RankEntry& entry : entries) ImageDownloader::GetPic(entry.AvatarUrl);
    for (const RankEntry& entry : entries) PlayFabPrefs::RetrieveCustomAvatarRemote(entry.PlayFabId);
}

// Builds the error callback shared by the calls here: the full report goes to the log, the bare
// message to the caller's action.
auto LoggingError(std::string prefix, TextAction onfailed) {
    return [=](const BackendError& error) {
        Logg::LogError(kTag, prefix + error.Report());
        Notify(onfailed, error.message);
    };
}

}  // namespace

void RankEntry::Fields(JsonFields& json) {
    json("DisplayName", DisplayName);
    json("PlayFabId", PlayFabId);
    json("Position", Position);
    json("AvatarUrl", AvatarUrl);
    json("StatValue", StatValue);
}

void RankingCache::Fields(JsonFields& json) {
    json("nextReset", nextReset);
    json("lastEntries", lastEntries);
    json("currentEntries", currentEntries);
    json("version", version);
    // Written just when it is true, so a complete snapshot's JSON has no such field. Reading asks
    // for it every time.
    if (!json.IsWriting() || lastWeekMissing) json("lastWeekMissing", lastWeekMissing);
}

// Points into the application state, so the next installed snapshot changes what the caller sees
// through it. Don't hold it across a fetch.
const RankingCache* PlayFabLeaderboard::rankingCache() {
    const auto& snapshot = AppState<Ranking>().snapshot;
    return snapshot ? &*snapshot : nullptr;
}

// The state holds one share itself, so a count of 1 means that nothing is running. Copies of a
// callback add shares too, which is why the count says whether there is a fetch, not how many.
bool PlayFabLeaderboard::IsFetching() { return AppState<Ranking>().fetches.use_count() > 1; }

void PlayFabLeaderboard::RetrieveRankingData(Action onsucceed, TextAction onfailed, bool forceFetch) {
    // A forced fetch doesn't even read the cache, and the installed snapshot stays in place until
    // the new one arrives.
    if (!forceFetch && InstallCached()) {
        Logg::Log(kTag, "RetrieveRankingData succeed get rankingCacheJson");
        return Notify(onsucceed);
    }
    // The captured share is released when the last copy of this callback is destroyed, so a failed
    // fetch that never runs it still stops counting.
    const auto install = [onsucceed, fetch = AppState<Ranking>().fetches](const RankingCache& snapshot) {
        AppState<Ranking>().snapshot = snapshot;
        const std::string json = ToJson(snapshot, JsonStyle::Indented);
        // Stored before onsucceed runs, so the action finds both the installed snapshot and the
        // cached JSON up to date.
        PrefsCache::DoSetString(kCacheKey, json);
        Logg::Log(kTag, "RetrieveRankingData succeed setting rankingCacheJson=" + json);
        Notify(onsucceed);
    };
    RetrieveLeaderboardData(install, std::move(onfailed));
}

void PlayFabLeaderboard::RetrieveLeaderboardData(std::function<void(const RankingCache&)> onsucceed,
                                                 TextAction onfailed, int count) {
    const auto fetchLastWeek = [=](JsonView answer) {
        RankingCache snapshot = ReadThisWeek(answer);
        if (snapshot.version < 0) return Logg::LogWarn(kTag, "RetrieveLeaderboardData failed null result");
        WarmAvatars(snapshot.currentEntries);
        // The statistic's first week has none before it.
        if (snapshot.version == 0) return Notify(onsucceed, snapshot);

        // Mutable, because the callback completes its own copy of the snapshot.
        const auto complete = [snapshot, onsucceed](const std::vector<RankEntry>& entries) mutable {
            snapshot.lastEntries = entries;
            Logg::Log(kTag, fmt::format("RetrieveLeaderboardData beforeVersionFetched={} lastEntries={}",
                                        snapshot.version - 1, entries.size()));
            Notify(onsucceed, snapshot);
        };
        // This week's rows still serve the ranking screen.
        const auto fail = [snapshot, onsucceed]() mutable {
            snapshot.lastWeekMissing = true;
            Logg::LogWarn(kTag,
                          fmt::format("RetrieveLeaderboardData beforeVersionFetched={} failed", snapshot.version - 1));
            Notify(onsucceed, snapshot);
        };
        // The version is at least 1 here, so the one asked for can't be negative: week 7 asks for
        // 6. Both outcomes end in onsucceed, and lastWeekMissing tells them apart.
        GetLeaderboardDataByVersion(snapshot.version - 1, complete, fail, count);
    };
    Client().Call("GetLeaderboard", TopRowsRequest(count), fetchLastWeek,
                  LoggingError("RetrieveLeaderboardData failed error", onfailed));
}

void PlayFabLeaderboard::GetLeaderboardDataByVersion(int version,
                                                     std::function<void(const std::vector<RankEntry>&)> onsucceed,
                                                     Action onfail, int count) {
    // The same request as for the current week, with a version added to pick an earlier one.
    Json request = TopRowsRequest(count);
    request["Version"] = version;
    const auto read = [=](JsonView answer) {
        // An empty list is a valid answer and goes to onsucceed as a week without rows. A missing
        // list must go to onfail instead, or the week would pass for one that nobody played.
        if (!answer["Leaderboard"].IsList()) {
            Logg::Log(kTag, "GetLeaderboardDataByVersion failed null result");
            return Notify(onfail);
        }
        const std::vector<RankEntry> entries = ConvertPlayFabToRankentryList(answer["Leaderboard"]);
        Logg::Log(kTag, fmt::format("GetLeaderboardDataByVersion version={} entries={}",
                                    answer["Version"].Int().value_or(version), entries.size()));
        Notify(onsucceed, entries);
    };
    // onfail takes no text, so the error message ends up in the log alone.
    Client().Call("GetLeaderboard", request, read,
                  LoggingError("GetLeaderboardDataByVersion failed error=", Running(onfail)));
}

void PlayFabLeaderboard::RetrieveMyRank(IntAction onsucceed, TextAction onfailed) {
    if (!Client().IsLoggedIn()) return Logg::LogWarn(kTag, "RetrieveMyLeaderboardData not logged in");
    const auto read = [onsucceed](JsonView answer) {
        const std::vector<RankEntry> entries = ConvertPlayFabToRankentryList(answer["Leaderboard"]);
        // The converter drops a row without a position, so this also covers a player who is listed
        // but has no place.
        if (entries.empty()) return Logg::LogWarn(kTag, "RetrieveScoreRank failed no leaderboard=" + kScoreKey);
        Logg::Log(kTag, fmt::format("RetrieveMyRank rank={} rank={}", entries[0].Position, kScoreKey));
        Notify(onsucceed, entries[0].Position);
    };
    // With one row asked for around the player, the first entry is the player's own.
    Client().Call("GetLeaderboardAroundPlayer", {{"StatisticName", kScoreKey}, {"MaxResultsCount", 1}}, read,
                  LoggingError("RetrieveMyRank failed error=", onfailed));
}

void PlayFabLeaderboard::UploadScoreRank(int score) {
    if (!Client().IsLoggedIn()) return Logg::LogWarn(kTag, "UploadScoreRank failed client not logged in");
    // The error action is empty, so a failure is logged and the score isn't kept here for another
    // try.
    Client().Call(
        "UpdatePlayerStatistics", StatisticRequest(kScoreKey, score),
        [score](JsonView) { Logg::Log(kTag, fmt::format("UploadScoreRank rank={} succeed={}", kScoreKey, score)); },
        LoggingError("UploadScoreRank failed error=", {}));
}

void PlayFabLeaderboard::UploadRankLastVersion() {
    if (const RankingCache* snapshot = rankingCache(); snapshot && !snapshot->lastWeekMissing) {
        // Takes the version from the snapshot and doesn't ask the backend, so a week that has
        // begun since the fetch isn't marked as seen. With version 7 installed it records 7,
        // although lastEntries holds the rows of version 6.
        PlayFabPrefs::UploadPrefs(kLastVersionKey, snapshot->version);
    }
}

// A missing position becomes -1, because 0 is a real place, the first. The picture's address comes
// from the nested profile, which TopRowsRequest asks for through its constraints.
RankEntry PlayFabLeaderboard::ConvertPlayFabToRankentry(JsonView entry) {
    return {.DisplayName = entry["DisplayName"].Text(),
            .PlayFabId = entry["PlayFabId"].Text(),
            .Position = entry["Position"].Int().value_or(-1),
            .AvatarUrl = entry["Profile"]["AvatarUrl"].Text(),
            .StatValue = entry["StatValue"].Int().value_or(0)};
}

std::vector<RankEntry> PlayFabLeaderboard::ConvertPlayFabToRankentryList(JsonView list) {
    std::vector<RankEntry> entries;
    for (const JsonView row : list.Items()) {
        // Positions 0, -1 and 2 leave two entries, in the order of the answer. An index into the
        // result therefore needn't equal the position.
        if (RankEntry entry = ConvertPlayFabToRankentry(row); entry.Position >= 0) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace vorandel
