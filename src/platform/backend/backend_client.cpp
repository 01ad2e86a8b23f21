/*
 * Sends the game's calls to the backend and sorts the answers into success and error. Login
 * obtains the session ticket and the entity token, and Call attaches one of them to later
 * requests. Both go through Send, which parses the answer, traces it with the secrets blanked and
 * runs one of the callbacks.
 */
#include "platform/backend/backend_client.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vorandel {
namespace {

constexpr int kSuccess = 200;

// Credentials, proofs and addresses. A receipt holds its purchase token, and a linked account may be a device.
constexpr std::string_view kSecretFields[] = {
    "AccessToken",    "AndroidDeviceId", "Email", "EmailAddress",   "EntityToken",   "GoogleEmail",
    "PlatformUserId", "ReceiptJson",     "Salt",  "ServerAuthCode", "SessionTicket", "Signature",
};

// Goes through objects and arrays at any depth and replaces only strings. In {"EntityToken":
// {"EntityToken": "abc"}} the outer value is an object and is entered; the inner string is hidden.
void BlankSecrets(Json& json) {
    if (!json.is_structured()) return;
    for (auto& [name, value] : json.items()) {
        if (value.is_string() && std::ranges::count(kSecretFields, name) > 0) value = "(hidden)";
        BlankSecrets(value);
    }
}

BackendError ErrorOf(const std::string& call, JsonView envelope) {
    // An empty envelope, from an unreadable answer or from Login, has neither field and gives
    // JsonParseError with the fallback message.
    const std::string message = envelope["errorMessage"].Text();
    const std::optional<int> code = envelope["errorCode"].Int();
    return {.call = call,
            .code = code ? static_cast<BackendErrorCode>(*code) : BackendErrorCode::JsonParseError,
            .message = message.empty() ? "The answer could not be read" : message};
}

}  // namespace

void BackendClient::Login(const std::string& call, Json request, OnAnswer onAnswer, OnError onError) {
    request["TitleId"] = titleId_;
    // Numbers the attempts so that only the latest counts. If login 2 starts while 1 is under way,
    // the answer to 1 is dropped and neither of its callbacks runs.
    const int login = ++latestLogin_;
    const auto failed = [this, login, onError = std::move(onError)](const BackendError& error) {
        if (login == latestLogin_ && onError) onError(error);
    };
    const auto answered = [this, login, call, failed, onAnswer = std::move(onAnswer)](JsonView answer) {
        if (login != latestLogin_) return;
        if (answer["SessionTicket"].Text().empty() || answer["PlayFabId"].Text().empty()) {
            return failed(ErrorOf(call, {}));
        }
        // Stored before onAnswer runs, so that the callback can already make calls of its own.
        ticket_ = answer["SessionTicket"].Text();
        entityToken_ = answer["EntityToken"]["EntityToken"].Text();
        if (onAnswer) onAnswer(answer);
    };
    Send({call, JsonText(request)}, answered, failed);
}

void BackendClient::Call(const std::string& call, const Json& request, OnAnswer onAnswer, OnError onError) {
    // Without a session nothing is sent and neither callback runs.
    if (!IsLoggedIn()) return;
    Send({call, request.is_null() ? "{}" : JsonText(request), IsEntityCall(call) ? entityToken_ : ticket_},
         std::move(onAnswer), std::move(onError));
}

void BackendClient::ForgetCredentials() {
    ticket_.clear();
    entityToken_.clear();
    // Makes a login still under way outdated, or its answer would bring the credentials back.
    ++latestLogin_;
}

void BackendClient::Send(BackendRequest request, OnAnswer onAnswer, OnError onError) {
    // The request is copied here because it is moved into the transport below, while Trace and
    // ErrorOf still need it.
    auto open = [this, request, onAnswer = std::move(onAnswer), onError = std::move(onError)](const std::string& text) {
        const Json response = ParseJson(text);
        Trace(request, response);
        const JsonView envelope(response);
        // This is the code inside the answer's text. If it is missing, the comparison fails and
        // the answer counts as an error.
        if (envelope["code"].Int() == kSuccess) {
            if (onAnswer) onAnswer(envelope["data"]);
        } else if (onError) {
            onError(ErrorOf(request.call, envelope));
        }
    };
    transport_.Send(std::move(request), std::move(open));
}

void BackendClient::Trace(const BackendRequest& request, const Json& response) const {
    if (!onTrace.HasListeners()) return;
    Json exchange = {{"call", request.call}, {"request", ParseJson(request.body)}, {"response", response}};
    // Works on the copy built for the trace, so the callbacks still get the real values.
    BlankSecrets(exchange);
    onTrace.Emit(JsonText(exchange));
}

}  // namespace vorandel
