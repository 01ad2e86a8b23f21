// Fades of a group's alpha in fixed steps of `deltaTime` seconds. A fade ends quietly when its group is destroyed.
#pragma once

#include "engine/draw/canvas.h"

namespace vorandel {
inline namespace FadeExtensions {

// As a start or an end: the alpha that the group has when the fade begins.
inline constexpr float kCurrentAlpha = -1;

// Routines for the caller to wait on.
Routine LerpingAlpha(Handle<CanvasGroup> group, float alphaStart, float alphaEnd, float duration, float deltaTime,
                     bool useRealtime = false);
Routine LerpingInAlpha(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime = false);
Routine LerpingOutAlpha(CanvasGroup& group, float alphaStart, float duration, float deltaTime,
                        bool useRealtime = false);

// The same, started on the sound manager, so that they go on when the faded screen is deactivated.
void LerpAlpha(CanvasGroup& group, float alphaStart, float alphaEnd, float duration, float deltaTime,
               bool useRealtime = false);
void LerpAlphaIn(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime = false);
void LerpAlphaOut(CanvasGroup& group, float alphaStart, float duration, float deltaTime, bool useRealtime = false);
void LerpAlphaTo(CanvasGroup& group, float alphaEnd, float duration, float deltaTime, bool useRealtime = false);

}  // namespace FadeExtensions
}  // namespace vorandel
