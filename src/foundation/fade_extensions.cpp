/*
 * Both kinds of fade run the one coroutine LerpingAlpha, which sets the alpha, waits a step and
 * repeats. The LerpingX functions hand that routine back unstarted by themselves, while the LerpX
 * ones pass it to the SoundManager. The In, Out and To forms only fix one end of the range.
 */
#include "foundation/fade_extensions.h"

#include "foundation/behaviour_extensions.h"
#include "foundation/sound_manager.h"

namespace vorandel {
inline namespace FadeExtensions {

// Takes a handle rather than a reference because the group may be destroyed while the routine
// waits. `deltaTime` must be above 0, or `time` would never reach `duration`.
Routine LerpingAlpha(Handle<CanvasGroup> group, float alphaStart, float alphaEnd, float duration, float deltaTime,
                     bool useRealtime) {
    if (!group) co_return;
    // Both ends are resolved before the first write, so kCurrentAlpha means the alpha at the
    // start, not a moving one.
    if (alphaStart == kCurrentAlpha) alphaStart = group->alpha;
    if (alphaEnd == kCurrentAlpha) alphaEnd = group->alpha;
    // With a duration of 1 and steps of 0.25, a fade from 0 to 1 sets 0, 0.25, 0.5 and 0.75. The
    // handle is tested again after each wait.
    for (float time = 0; group && time < duration; time += deltaTime) {
        group->alpha = Lerp(alphaStart, alphaEnd, time / duration);
        co_await SecondsOf(deltaTime, useRealtime);
    }
    // The loop stops short of the end value, so it is set here; a duration of 0 comes straight to
    // this line.
    if (group) group->alpha = alphaEnd;
}

Routine LerpingInAlpha(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime) {
    return LerpingAlpha(group, 0, alphaEnd, duration, deltaTime, useRealtime);
}

Routine LerpingOutAlpha(CanvasGroup& group, float alphaStart, float duration, float deltaTime, bool useRealtime) {
    return LerpingAlpha(group, alphaStart, 0, duration, deltaTime, useRealtime);
}

void LerpAlpha(CanvasGroup& group, float alphaStart, float alphaEnd, float duration, float deltaTime,
               bool useRealtime) {
    SoundManager::instance().StartRoutine(LerpingAlpha(group, alphaStart, alphaEnd, duration, deltaTime, useRealtime));
}

void LerpAlphaIn(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime) {
    LerpAlpha(group, 0, alphaEnd, duration, deltaTime, useRealtime);
}

void LerpAlphaOut(CanvasGroup& group, float alphaStart, float duration, float deltaTime, bool useRealtime) {
    LerpAlpha(group, alphaStart, 0, duration, deltaTime, useRealtime);
}

void LerpAlphaTo(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime) {
    LerpAlpha(group, kCurrentAlpha, alphaEnd, duration, deltaTime, useRealtime);
}

}  // namespace FadeExtensions
}  // namespace vorandel
