// What the game asks of the machine that it runs on. Reached with `Service<Device>()`.
#pragma once

#include <optional>
#include <string>

#include "platform/date_time.h"

namespace vorandel {

class Device {
public:
    virtual ~Device() = default;

    // The device's own clock, which its user can set.
    virtual DateTime UtcNow() const = 0;
    // Real time since some fixed moment. It never goes back, and it counts through a suspension.
    virtual TimeSpan Uptime() const = 0;

    // The English name of the user's language: "Portuguese", "English", "Spanish"...
    virtual std::string SystemLanguage() const = 0;
    // A guest's whole credential. Never log it.
    virtual std::string UniqueIdentifier() const = 0;

    // Hands an https or mailto link to the desktop; anything else is refused. Gives the number to ask `WasOpened`
    // with, or nothing when the link was refused or no opener could be started.
    virtual std::optional<int> OpenUrl(const std::string& url) = 0;
    // Whether the desktop found a program that took the link; nothing while it is still at work, and for a link that
    // it has already told of.
    virtual std::optional<bool> WasOpened(int link) = 0;
};

}  // namespace vorandel
