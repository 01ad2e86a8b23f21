// The embedded backend's calls. Each takes the request in its setting and returns the answer's data, or throws a
// `Refusal`, which undoes whatever it has changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/embedded/embedded_backend.h"

namespace vorandel::embedded {

struct Refusal {
    BackendErrorCode code;
    std::string message;
};

struct Call {
    sql::Database& database;
    const TitleSettings& title;
    DateTime now;
    JsonView request;
    // Whose ticket came with the request; a login sets it.
    std::string player;

    // These refuse a request whose field is missing, empty or of the wrong type.
    std::string RequiredText(const std::string& field) const;
    int RequiredInt(const std::string& field) const;
    // The player that the request asks about: the one that it names, else the caller.
    std::string Subject() const;
    bool IsSignedByTrustedIssuer(const std::string& message, const std::string& signature) const;
};

// True when the request's change was applied before, by its identifier. Otherwise the identifier, if it has one, is
// noted as applied, and a refusal undoes that with the rest.
bool IsRepeat(const Call& call);

// A number of the file's own: "seed", "firstWeek", "clockShift", "clockServed" or "deviceDigests".
std::int64_t Setting(sql::Database& database, const char* name);

// accounts.cpp
// For a file that an earlier version wrote, which kept devices' identifiers as they are.
void DigestDeviceIdentities(sql::Database& database);
std::string CreateAccount(sql::Database& database, int coins, DateTime now);
std::string PlayerOfTicket(sql::Database& database, const std::string& ticket);
Json LoginWithAndroidDeviceID(Call& call);
Json LoginWithFacebook(Call& call);
Json LoginWithGooglePlayGamesServices(Call& call);
Json LoginWithGameCenter(Call& call);
Json LinkAndroidDeviceID(Call& call);
Json LinkFacebookAccount(Call& call);
Json LinkGooglePlayGamesServicesAccount(Call& call);
Json LinkGameCenterAccount(Call& call);
Json UnlinkAndroidDeviceID(Call& call);
Json GetAccountInfo(Call& call);
Json GetPlayerCombinedInfo(Call& call);
Json GetPlayerProfile(Call& call);
Json UpdateUserTitleDisplayName(Call& call);
Json UpdateAvatarUrl(Call& call);
Json SetProfileLanguage(Call& call);
Json Profile(const Call& call, const std::string& player, JsonView constraints);

// player_data.cpp
Json GetUserData(Call& call);
Json UpdateUserData(Call& call);
Json GetTitleData(Call& call);
Json GetTime(Call& call);
Json WritePlayerEvent(Call& call);
Json UserData(const Call& call, const std::string& player, JsonView keys);
std::int64_t UserDataVersion(const Call& call, const std::string& player);
Json TitleData(const Call& call, JsonView keys);

// economy.cpp
Json AddUserVirtualCurrency(Call& call);
Json SubtractUserVirtualCurrency(Call& call);
Json GetUserInventory(Call& call);
Json PurchaseItem(Call& call);
Json ValidateGooglePlayPurchase(Call& call);
int Balance(sql::Database& database, const std::string& player);
Json Inventory(const Call& call);

// ranking.cpp
void StartRanking(sql::Database& database, DateTime now);
Json UpdatePlayerStatistics(Call& call);
Json GetLeaderboard(Call& call);
Json GetLeaderboardAroundPlayer(Call& call);
Json Statistics(const Call& call, JsonView names);

// An absent list of keys asks for all of them.
bool IsAskedFor(const std::string& key, JsonView keys);

}  // namespace vorandel::embedded
