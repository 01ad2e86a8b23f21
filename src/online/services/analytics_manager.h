// Where the game raises its player events. They go to the backend while there is a session and are dropped otherwise.
#pragma once

#include <string>

#include "online/services/player_event.h"

namespace vorandel {

class AnalyticsManager {
public:
    static void Raise(const std::string& eventName, const EventBody& body = {});

    // Names and values alternate: `Raise("on_diaria_collect", "coins", 350, "dia", 0)`.
    template <class... Rest>
    static void Raise(const std::string& eventName, const std::string& name, EventValue value, const Rest&... rest) {
        EventBody body;
        Collect(body, name, std::move(value), rest...);
        Raise(eventName, body);
    }

    static void CheckOnReachLevel(int level);
    // Raises the events of every milestone that lies strictly between the balances before and after the gain.
    static void CheckOnReachCoins(int balance, int gain);

private:
    template <class... Rest>
    static void Collect(EventBody& body, const std::string& name, EventValue value, const Rest&... rest) {
        body.insert_or_assign(name, std::move(value));
        if constexpr (sizeof...(rest) >= 2) Collect(body, rest...);
    }
};

}  // namespace vorandel
