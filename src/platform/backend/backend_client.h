// The game's client of the backend service: it holds the session, sends the service's JSON calls and opens their
// answers. Reached with `Service<BackendClient>()`. A handler runs on the game thread, in a later step than its call.
#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "platform/backend/json_view.h"
#include "platform/backend/transport.h"

namespace vorandel {

class BackendClient {
public:
    // The view is of the answer's data, and lasts as long as the handler runs.
    using OnAnswer = std::function<void(JsonView)>;
    using OnError = std::function<void(const BackendError&)>;

    explicit BackendClient(BackendTransport& transport) : transport_(transport) {}

    void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

    // Replaces the session on success. A login overtaken by another, or by `ForgetCredentials`, runs neither handler.
    void Login(const std::string& call, Json request, OnAnswer onAnswer, OnError onError);
    // Without a session nothing is sent and neither handler runs. Either may be empty.
    void Call(const std::string& call, const Json& request, OnAnswer onAnswer = {}, OnError onError = {});

    bool IsLoggedIn() const { return !ticket_.empty(); }
    void ForgetCredentials();

    bool IsReachable() const { return transport_.IsReachable(); }
    // Once a step, whatever the time scale.
    void Poll() { transport_.Poll(); }

    // Each ended exchange as one line of JSON, {"call", "request", "response"}, with its secrets blanked out.
    Signal<const std::string&> onTrace;

private:
    void Send(BackendRequest request, OnAnswer onAnswer, OnError onError);
    void Trace(const BackendRequest& request, const Json& response) const;

    BackendTransport& transport_;
    std::string titleId_;
    std::string ticket_;
    std::string entityToken_;
    int latestLogin_ = 0;
};

}  // namespace vorandel
