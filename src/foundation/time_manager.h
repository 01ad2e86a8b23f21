// The server clock, which bonuses and countdowns follow because the player can set the device's own. It holds the
// device's time at launch until the first login; from then on it runs, and takes the backend's time when that arrives.
// Until it has, each login asks again.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/handle.h"
#include "platform/date_time.h"

namespace vorandel {

class TimeManager : public Object {
public:
    using TimeReceiver = std::function<void(DateTime)>;

    TimeManager();

    // Makes sure that the clock exists.
    static void Init();

    // The online services call this at every login. The first call of a launch starts the clock; each has `fetchTime`
    // ask the backend until an answer has come, and only the first answer counts. Without one, the clock runs on from
    // the device's time.
    static void OnLoggedIn(const std::function<void(TimeReceiver)>& fetchTime);
    // Whether the clock has the backend's time, rather than the device's.
    static bool HasBackendTime();

    static DateTime GetTime();
    // Negative when `since` lies ahead.
    static TimeSpan GetTimePassedSince(DateTime since) { return GetTime() - since; }
    // True when more than `duration` has passed.
    static bool HasPassed(DateTime since, TimeSpan duration) { return GetTimePassedSince(since) > duration; }
    // Negative once overdue.
    static TimeSpan GetTimeLeftToCompleteDuration(DateTime since, TimeSpan duration) {
        return duration - GetTimePassedSince(since);
    }

private:
    void RunFrom(DateTime time);

    DateTime serverTime_;
    // The device's uptime at the moment `serverTime_`; none while the clock stands still.
    std::optional<TimeSpan> runningSince_;
    bool hasBackendTime_ = false;
};

}  // namespace vorandel
