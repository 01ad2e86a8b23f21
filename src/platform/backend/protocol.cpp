/*
 * Turns answers, errors and dates into the text that travels, and reads dates back. Both envelopes
 * carry `code` and `status` and are written by `JsonText`; one adds the data, the other the error.
 * An error's status, name and number all derive from its `BackendErrorCode`, so callers pass just
 * that and a message.
 */
#include "platform/backend/protocol.h"

#include <date/date.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/date_reader.h"

namespace vorandel {
namespace {

using enum BackendErrorCode;

// These names go out in the `error` field, so changing one changes the answer. A code without a
// row is sent as "Unknown", though `errorCode` still tells its number.
constexpr std::pair<BackendErrorCode, const char*> kErrorNames[] = {
    {ConnectionError, "ConnectionError"},
    {JsonParseError, "JsonParseError"},
    {InvalidParams, "InvalidParams"},
    {AccountNotFound, "AccountNotFound"},
    {AccountAlreadyLinked, "AccountAlreadyLinked"},
    {LinkedAccountAlreadyClaimed, "LinkedAccountAlreadyClaimed"},
    {InvalidFacebookToken, "InvalidFacebookToken"},
    {AccountNotLinked, "AccountNotLinked"},
    {InvalidReceipt, "InvalidReceipt"},
    {ReceiptAlreadyUsed, "ReceiptAlreadyUsed"},
    {ReceiptCancelled, "ReceiptCancelled"},
    {PlayerNotInGame, "PlayerNotInGame"},
    {ItemNotFound, "ItemNotFound"},
    {InvalidVirtualCurrency, "InvalidVirtualCurrency"},
    {WrongPrice, "WrongPrice"},
    {NameNotAvailable, "NameNotAvailable"},
    {InsufficientFunds, "InsufficientFunds"},
    {NotAuthenticated, "NotAuthenticated"},
    {InvalidSessionTicket, "InvalidSessionTicket"},
    {LinkedDeviceAlreadyClaimed, "LinkedDeviceAlreadyClaimed"},
    {DeviceAlreadyLinked, "DeviceAlreadyLinked"},
    {DeviceNotLinked, "DeviceNotLinked"},
    {ServiceUnavailable, "ServiceUnavailable"},
    {StatisticNotFound, "StatisticNotFound"},
    {StatisticVersionClosedForWrites, "StatisticVersionClosedForWrites"},
    {StatisticVersionInvalid, "StatisticVersionInvalid"},
    {InvalidEventField, "InvalidEventField"},
    {LeaderboardVersionNotAvailable, "LeaderboardVersionNotAvailable"},
    {RequestViewConstraintParamsNotAllowed, "RequestViewConstraintParamsNotAllowed"},
    {StatisticValueAggregationOverflow, "StatisticValueAggregationOverflow"},
    {GameCenterAuthenticationFailed, "GameCenterAuthenticationFailed"},
    {InvalidGooglePlayGamesServerAuthCode, "InvalidGooglePlayGamesServerAuthCode"},
};

const char* NameOf(BackendErrorCode code) {
    for (const auto& [known, name] : kErrorNames) {
        if (known == code) return name;
    }
    return "Unknown";
}

// The status is coarser than the code: `InsufficientFunds` goes out as 400, with 1059 in
// `errorCode`.
std::pair<int, const char*> HttpStatusOf(BackendErrorCode code) {
    if (code == NotAuthenticated || code == InvalidSessionTicket) return {401, "Unauthorized"};
    if (code == ServiceUnavailable || code == ConnectionError) return {503, "ServiceUnavailable"};
    return {400, "BadRequest"};
}

}  // namespace

std::string BackendError::Report() const { return fmt::format("{}: {} ({})", call, message, static_cast<int>(code)); }

// An indent of -1 keeps the text on one line. The default error handler would throw on invalid
// UTF-8; this one writes the replacement character U+FFFD.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string SuccessEnvelope(const Json& data) { return JsonText({{"code", 200}, {"status", "OK"}, {"data", data}}); }

std::string ErrorEnvelope(BackendErrorCode code, const std::string& message) {
    const auto [status, statusName] = HttpStatusOf(code);
    return JsonText({{"code", status},
                     {"status", statusName},
                     {"error", NameOf(code)},
                     {"errorCode", static_cast<int>(code)},
                     {"errorMessage", message}});
}

std::string ToWireDate(DateTime date) {
    // Milliseconds make `%T` write exactly three decimals, so 1.2349999 seconds becomes `01.234`
    // and the finer part is lost. The classic locale keeps the decimal mark a point.
    return date::format(std::locale::classic(), "%FT%TZ", std::chrono::floor<std::chrono::milliseconds>(date));
}

// The `Z` is matched literally, so a date with an offset such as `+02:00` is refused.
std::optional<DateTime> FromWireDate(const std::string& text) { return ReadDate(text, "%FT%TZ"); }

}  // namespace vorandel
