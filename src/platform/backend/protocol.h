// What the backend client and its transports share: requests, error codes and the envelope around every answer.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

namespace vorandel {

using Json = nlohmann::json;

// The game's one currency and its one statistic, as the title defines them.
inline const std::string kCoinsKey = "GO";
inline const std::string kScoreKey = "LeaderboardAdd";
// The embedded backend's own field of a change of coins or score: a change with an identifier that it has applied
// already is answered again and not applied twice. The live service has no such field, and is sent none.
inline constexpr const char* kChangeIdField = "ChangeId";

struct BackendRequest {
    std::string call;
    std::string body;
    // The session ticket, or the entity token for an entity call; empty for a login.
    std::string credential;
};

// The one call that goes to the profile service, which takes the entity token in place of the session ticket.
inline bool IsEntityCall(std::string_view call) { return call == "SetProfileLanguage"; }
inline bool IsLoginCall(std::string_view call) { return call.starts_with("LoginWith"); }

// The service knows many more, and an answer may carry any of them.
enum class BackendErrorCode {
    Unknown = 1,
    ConnectionError = 2,
    JsonParseError = 3,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    AccountNotLinked = 1014,
    InvalidReceipt = 1021,
    ReceiptAlreadyUsed = 1022,
    ReceiptCancelled = 1023,
    PlayerNotInGame = 1033,
    ItemNotFound = 1047,
    InvalidVirtualCurrency = 1051,
    WrongPrice = 1053,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    NotAuthenticated = 1074,
    InvalidSessionTicket = 1100,
    LinkedDeviceAlreadyClaimed = 1118,
    DeviceAlreadyLinked = 1119,
    DeviceNotLinked = 1120,
    ServiceUnavailable = 1123,
    StatisticNotFound = 1195,
    StatisticVersionClosedForWrites = 1197,
    StatisticVersionInvalid = 1198,
    InvalidEventField = 1216,
    LeaderboardVersionNotAvailable = 1277,
    RequestViewConstraintParamsNotAllowed = 1303,
    StatisticValueAggregationOverflow = 1308,
    GameCenterAuthenticationFailed = 1429,
    InvalidGooglePlayGamesServerAuthCode = 1545,
};

struct BackendError {
    std::string call;
    BackendErrorCode code = BackendErrorCode::Unknown;
    std::string message;

    // The whole story, for the log.
    std::string Report() const;
};

// Text that isn't valid UTF-8 is mended, not refused.
std::string JsonText(const Json& json);
std::string SuccessEnvelope(const Json& data);
std::string ErrorEnvelope(BackendErrorCode code, const std::string& message);

// Dates travel as "2026-03-02T00:00:00.000Z".
std::string ToWireDate(DateTime date);
std::optional<DateTime> FromWireDate(const std::string& text);

}  // namespace vorandel
