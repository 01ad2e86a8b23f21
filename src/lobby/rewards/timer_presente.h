// The lobby's gift ("presente"), which offers a rewarded video and pulses once the last one is long enough ago. It
// doesn't watch the clock: it is decided anew at each `Check`.
#pragma once

#include "engine/ui/button.h"
#include "platform/date_time.h"

namespace vorandel {

class TimerPresente final : public Component {
public:
    Button* button = nullptr;
    bool allowedVideo = false;

    void Check();
    // Keeps the gift shut while no video is at hand, and asks for one.
    void LoadNewVideo();

private:
    void OnStart() override;
    void btClick();
    void CheckLastVideo(DateTime lastTime);
    void CheckAnim();
    void Animate();
    void StopPulse();
};

}  // namespace vorandel
