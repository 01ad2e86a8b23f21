// The lobby's gift ("presente"), which offers a rewarded video and pulses once the last one is long enough ago. It is
// decided anew at each `Check`; until then a shut gift counts down, in place of its caption, to the next one.
#pragma once

#include "engine/draw/text.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "platform/date_time.h"

namespace vorandel {

class TimerPresente final : public Component {
public:
    Button* button = nullptr;
    Text* caption = nullptr;
    Text* countdown = nullptr;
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
    void ShowCountdown(bool shown);
    Routine CountingDown(DateTime lastTime);
};

}  // namespace vorandel
