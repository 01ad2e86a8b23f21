/*
 * Tells the time as a base date plus the device uptime gone by since that base was taken, so the
 * device's date is read just once, in the constructor. `OnLoggedIn` sets the standing clock
 * running, and `RunFrom` swaps in a new base when the backend answers.
 */
#include "foundation/time_manager.h"

#include <utility>

#include "engine/core/services.h"
#include "foundation/date_time_extensions.h"
#include "foundation/logg.h"
#include "platform/device.h"

namespace vorandel {
namespace {

constexpr std::string_view kTag = "TimeManager";

}  // namespace

TimeManager::TimeManager() : serverTime_(Service<Device>().UtcNow()) {}

void TimeManager::Init() { AppState<TimeManager>(); }

void TimeManager::OnLoggedIn(const std::function<void(TimeReceiver)>& fetchTime) {
    TimeManager& clock = AppState<TimeManager>();
    if (clock.hasBackendTime_) return;
    if (!clock.runningSince_) {
        Logg::LogInfo(kTag, " start");
        clock.RunFrom(clock.serverTime_);
    }
    fetchTime(clock.Guard([&clock](DateTime time) {
        // Several logins may have a request open at once; the first answer sets the flag, and
        // later ones leave the clock alone.
        if (std::exchange(clock.hasBackendTime_, true)) return;
        clock.RunFrom(time);
        Logg::LogInfo(kTag, " succeed fetch remote serverTime=" + DateTimeExtensions::ToStringParsed(time));
    }));
}

bool TimeManager::HasBackendTime() { return AppState<TimeManager>().hasBackendTime_; }

DateTime TimeManager::GetTime() {
    const TimeManager& clock = AppState<TimeManager>();
    if (!clock.runningSince_) return clock.serverTime_;
    return clock.serverTime_ + (Service<Device>().Uptime() - *clock.runningSince_);
}

// Both parts change together: a base of 10:00:00 taken at an uptime of 50 s reads 10:00:30 at 80
// s.
void TimeManager::RunFrom(DateTime time) {
    serverTime_ = time;
    runningSince_ = Service<Device>().Uptime();
}

}  // namespace vorandel
