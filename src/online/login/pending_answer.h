// One question to a service, as a routine waits for it:
//
//     PendingAnswer answer;
//     PlayFabManager::UploadUserNickname(name, answer.OnSuccess(), answer.OnFailure());
//     co_await answer.Waiting();
//
// Whichever comes first of success, failure and the time limit settles it; a later answer changes nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "online/login/login_result.h"

namespace vorandel {

// Seconds of game time.
inline constexpr float kBackendTimeout = 15;
inline constexpr float kNoTimeout = 0;

class PendingAnswer : public Object {
public:
    // Fits an action with one text or with none.
    struct Receiver {
        Handle<PendingAnswer> answer;
        bool succeeds;

        void operator()(const std::string& text = {}) const;
    };

    Receiver OnSuccess() { return {this, true}; }
    Receiver OnFailure() { return {this, false}; }

    Routine Waiting(float timeout = kBackendTimeout, const char* timeoutText = "");

    bool IsSettled() const { return succeeded_.has_value(); }
    bool Succeeded() const { return succeeded_.value_or(false); }
    // What came with the answer: its value, or its error.
    const std::string& text() const { return text_; }
    LoginResult result() const { return {.error = Succeeded() ? "" : text_, .succeed = Succeeded()}; }

private:
    std::optional<bool> succeeded_;
    std::string text_;
};

}  // namespace vorandel
