#include "lobby/rewards/roleta_diaria.h"

#include <fmt/format.h>

#include "foundation/bingo_config.h"
#include "foundation/date_time_extensions.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "foundation/time_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/rewards/roleta_spin.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {
namespace {

constexpr double kCountdownInterval = 1;

// Without a readable time of the last opening there is nothing to wait for.
TimeSpan TimeLeft() {
    const auto last = DateTimeExtensions::ToDateTime(Prefs::GetRoletaLastTime());
    if (!last) return TimeSpan::zero();
    return TimeManager::GetTimeLeftToCompleteDuration(*last, std::chrono::minutes(RoletaDiaria::GetMinutesToWait()));
}

}  // namespace

int RoletaDiaria::GetMinutesToWait() { return BingoConfig::Instance().RoletaMinutes; }

const std::vector<int>& RoletaDiaria::RoletaPrizes() { return BingoConfig::Instance().RoletaPrizes; }

void RoletaDiaria::OnStart() { collect->onClick.Connect(this, &RoletaDiaria::OnClickCollect); }

void RoletaDiaria::StartRoletaUpdate() {
    StopAllRoutines();
    StartRoutine(Updating());
}

Routine RoletaDiaria::Updating() {
    while (true) {
        ShowTimeLeft();
        co_await Seconds(kCountdownInterval);
    }
}

// The wait runs on the backend's clock: on the device's, which may be set ahead, the wheel could come round early.
void RoletaDiaria::ShowTimeLeft() {
    const TimeSpan left = TimeLeft();
    SetSpinVisible(TimeManager::HasBackendTime() && left <= TimeSpan::zero());
    const std::chrono::hh_mm_ss clock(left % std::chrono::days(1));
    timeText->text =
        fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void RoletaDiaria::SetSpinVisible(bool visible) {
    collect->node().SetActive(visible);
    timer->SetActive(!visible);
}

void RoletaDiaria::SetLastTime() {
    Prefs::SetRoletaLastTime(DateTimeExtensions::ToStringParsed(TimeManager::GetTime()));
    UnsentUserData::Upload("LastTimeRoleta", Prefs::GetRoletaLastTime());
}

// The wait starts here, before the spin, so that quitting at the sight of a small prize buys no second try.
void RoletaDiaria::OnClickCollect() {
    SoundManager::PlayClick();
    SetLastTime();
    LoadSpinManager::ShowWhileLoading<RoletaSpin>(Guard([] { RoletaSpin::instance().Show(); }));
}

}  // namespace vorandel
