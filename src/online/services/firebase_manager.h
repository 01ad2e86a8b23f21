// Sets the analytics provider up for the player who has logged in. The game's own events go to the backend instead.
#pragma once

#include <string>

#include "online/services/player_event.h"

namespace vorandel {

class FirebaseManager {
public:
    // Stays off, without a word, when the provider's dependencies are missing.
    static void Initialize(const std::string& userId);
    static bool IsInitialized();
    static void Raise(const std::string& eventName, const EventBody& body = {});
};

}  // namespace vorandel
