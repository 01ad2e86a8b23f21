// A device for tests and the lab: its clocks move only when told to, and its links open nowhere.
#pragma once

#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/links.h"

namespace vorandel {

class SimulatedDevice : public Device {
public:
    // Lets real time pass. To play a user who sets the clock, change `now` alone.
    void Advance(TimeSpan span) {
        now += span;
        uptime += span;
    }

    DateTime UtcNow() const override { return now; }
    TimeSpan Uptime() const override { return uptime; }
    std::string SystemLanguage() const override { return language; }
    std::string UniqueIdentifier() const override { return identifier; }

    std::optional<int> OpenUrl(const std::string& url) override {
        if (!IsOpenableLink(url)) return std::nullopt;
        openedUrls.push_back(url);
        return static_cast<int>(openedUrls.size());
    }
    std::optional<bool> WasOpened(int) override { return linksFindAProgram; }

    // A Wednesday noon, far from the turn of a day or a week.
    DateTime now = std::chrono::sys_days{std::chrono::year{2025} / 1 / 15} + std::chrono::hours{12};
    TimeSpan uptime{};
    std::string language = "Portuguese";
    std::string identifier = "simulated-device";
    std::vector<std::string> openedUrls;
    // False plays a desktop where nothing takes a link: no mail program, no browser.
    bool linksFindAProgram = true;
};

}  // namespace vorandel
