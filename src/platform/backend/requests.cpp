/*
 * Builds JSON fragments for request bodies. The two switch lists differ in their names alone: both
 * start with everything off and turn on what the caller asks for.
 */
#include "platform/backend/requests.h"

#include <nlohmann/json.hpp>

namespace vorandel {
namespace {

Json Switches(std::initializer_list<const char*> all, std::initializer_list<std::string_view> on) {
    Json switches;
    for (const char* name : all) switches[name] = false;
    // `at` throws on a name that isn't in `all`, where `[]` would quietly add a misspelled switch
    // to the request.
    for (const std::string_view name : on) switches.at(std::string(name)) = true;
    return switches;
}

}  // namespace

Json ProfileConstraints(std::initializer_list<std::string_view> shown) {
    return Switches({"ShowAvatarUrl", "ShowBannedUntil", "ShowCampaignAttributions", "ShowContactEmailAddresses",
                     "ShowCreated", "ShowDisplayName", "ShowExperimentVariants", "ShowLastLogin", "ShowLinkedAccounts",
                     "ShowLocations", "ShowMemberships", "ShowOrigination", "ShowPushNotificationRegistrations",
                     "ShowStatistics", "ShowTags", "ShowTotalValueToDateInUsd", "ShowValuesToDate"},
                    shown);
}

Json CombinedInfoRequest(std::initializer_list<std::string_view> wanted) {
    return Switches(
        {"GetCharacterInventories", "GetCharacterList", "GetPlayerProfile", "GetPlayerStatistics", "GetTitleData",
         "GetUserAccountInfo", "GetUserData", "GetUserInventory", "GetUserReadOnlyData", "GetUserVirtualCurrency"},
        wanted);
}

Json StatisticRequest(const std::string& name, int value) {
    const Json update = {{"StatisticName", name}, {"Value", value}};
    // The service takes a list even for one change:
    // `{"Statistics":[{"StatisticName":"LeaderboardAdd","Value":5}]}`.
    return {{"Statistics", Json::array({update})}};
}

}  // namespace vorandel
