// The actions through which the online services answer. Every one is optional, runs on the game thread, and never runs
// for a call that was made without a session: whoever waits for an answer brings a time-out.
#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace vorandel {

using TextAction = std::function<void(const std::string&)>;
using IntAction = std::function<void(int)>;

template <class Function, class... Arguments>
void Notify(const Function& action, const Arguments&... arguments) {
    if (action) action(arguments...);
}

// As a handler of the backend client: runs the action whatever the answer or the error holds.
inline auto Running(Action action) {
    return [action = std::move(action)](const auto&) { Notify(action); };
}

// As an error handler of the backend client: hands the action the error's message.
inline auto WithMessage(TextAction action) {
    return [action = std::move(action)](const auto& error) { Notify(action, error.message); };
}

}  // namespace vorandel
