/*
 * Shows and hides a node by sliding or fading it, then runs the caller's action. Showing switches
 * the node on before the movement, while hiding keeps it on until PutAway runs at the end.
 * RunAfter links the two by waiting for the tween or fade in a routine of its own. A call that
 * returns early, because the node is already in that state or a window still has a tween, drops
 * `oncomplete` without running it.
 */
#include "foundation/legacy/screen_anim_utils.h"

#include "foundation/behaviour_extensions.h"
#include "foundation/fade_extensions.h"
#include "foundation/sound_manager.h"
#include "foundation/tween_utils.h"

namespace vorandel::ScreenAnimUtils {
namespace {

constexpr float kFadeStep = 0.05f;
constexpr float kDistanceOutsideCanvas = 6 * kUnit;
constexpr Vec2 kDown{0, -1};

void EnableCanvas(const Node& target, bool enabled) {
    if (Canvas* canvas = target.GetInParents<Canvas>()) canvas->SetEnabled(enabled);
}

void SetShown(Node& target, bool shown) {
    EnableCanvas(target, shown);
    target.SetActive(shown);
}

Routine Finishing(Routine movement, Action then) {
    co_await movement;
    RunIfSet(then);
}

void RunAfter(Routine movement, Action then) {
    SoundManager::instance().StartRoutine(Finishing(std::move(movement), std::move(then)));
}

// The last act of hiding. The target goes back to where it is now.
Action PutAway(Node& target, Action oncomplete) {
    // A handle, since the target may be destroyed during the movement; `oncomplete` runs even
    // then. The position is restored because the next ShowScreenAsWindow takes it as the place to
    // arrive at.
    return [target = Handle(target), home = target.position, oncomplete = std::move(oncomplete)] {
        if (target) {
            target->position = home;
            SetShown(*target, false);
        }
        RunIfSet(oncomplete);
    };
}

}  // namespace

float GetScreenDistance(const Node& target) {
    // Negative, so that a window starts on the side it comes from: direction {0, -1} times -6
    // units starts it 6 units above its place.
    return target.GetInParents<Canvas>() ? -kPictureSize.y : -kDistanceOutsideCanvas;
}

void ShowScreenAsWindow(Node& target, float duration, Vec2 direction, Action oncomplete, bool useRealtime,
                        bool fadeIn) {
    if (target.activeSelf()) return EnableCanvas(target, true);
    if (TweenUtils::HasTween(target)) return;
    // With a zero vector the start and the end of the slide would coincide.
    if (direction == Vec2{}) direction = kDown;
    SetShown(target, true);
    if (fadeIn) LerpAlphaIn(target.GetOrAdd<CanvasGroup>(), 1, duration, kFadeStep, useRealtime);
    tween::MoveFrom(target, target.position + direction * GetScreenDistance(target),
                    {.time = duration, .ease = Ease::OutExpo, .realTime = useRealtime});
    RunAfter(TweenUtils::WaitingTween(target), std::move(oncomplete));
}

void HideScreenAsWindow(Node& target, Vec2 direction, float duration, Action oncomplete, bool useRealtime,
                        bool fadeOut) {
    if (!target.activeSelf()) return EnableCanvas(target, false);
    // During a slide the position is only a point on the way, and PutAway would record it as the
    // place to return to.
    if (TweenUtils::HasTween(target)) return;
    EnableCanvas(target, true);
    if (fadeOut) LerpAlphaOut(target.GetOrAdd<CanvasGroup>(), kCurrentAlpha, duration, kFadeStep, useRealtime);
    tween::MoveTo(target, target.position + direction * GetScreenDistance(target),
                  {.time = duration, .ease = Ease::OutQuad, .realTime = useRealtime});
    RunAfter(TweenUtils::WaitingTween(target), PutAway(target, std::move(oncomplete)));
}

void ShowScreenAsFade(Node& target, float duration, Action oncomplete, bool useRealtime) {
    if (target.activeSelf()) return EnableCanvas(target, true);
    SetShown(target, true);
    TweenUtils::RemoveTweens(target);
    RunAfter(LerpingInAlpha(target.GetOrAdd<CanvasGroup>(), 1, duration, kFadeStep, useRealtime),
             std::move(oncomplete));
}

void HideScreenAsFade(Node& target, float duration, Action oncomplete, bool useRealtime) {
    if (!target.activeSelf()) return EnableCanvas(target, false);
    EnableCanvas(target, true);
    TweenUtils::RemoveTweens(target);
    RunAfter(LerpingOutAlpha(target.GetOrAdd<CanvasGroup>(), kCurrentAlpha, duration, kFadeStep, useRealtime),
             PutAway(target, std::move(oncomplete)));
}

}  // namespace vorandel::ScreenAnimUtils
