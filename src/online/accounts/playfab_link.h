// The account's one slot for a device identifier, which tells what device holds a social account. The identifier is a
// secret, so no line of the log carries it.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "online/services/actions.h"

namespace vorandel {

class PlayFabLink {
public:
    static constexpr const char* Tag = "PlayFabLink";

    // Takes the identifier from any other account. One that is linked already is a success.
    static void Link(const std::string& id, Action succeed = {}, Action failed = {});
    // An empty slot is a success.
    static void Unlink(Action succeed = {}, Action failed = {});
    // An empty slot is a failure.
    static void CheckAndroidDeviceId(TextAction onsucceed, TextAction onfail);

    // Each lasts until the backend has agreed; when it refuses or stays silent, the player is logged out.
    static Routine Linking(std::string androidId);
    static Routine Unlinking();
};

}  // namespace vorandel
