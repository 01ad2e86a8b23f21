// Transitions that no screen uses. Each switches a screen's visual root and the canvas above it, and runs on the sound
// manager so that it outlives the screen. A target that is in the wanted state already only has its canvas switched.
#pragma once

#include "engine/scene/node.h"

namespace vorandel::ScreenAnimUtils {

// How far a window travels: minus the picture's height, or minus six world units for a target outside any canvas.
float GetScreenDistance(const Node& target);

// The window slides in along `direction` (down when that is zero), or out against it. Ignored during a tween.
void ShowScreenAsWindow(Node& target, float duration, Vec2 direction = {}, Action oncomplete = {},
                        bool useRealtime = false, bool fadeIn = false);
void HideScreenAsWindow(Node& target, Vec2 direction, float duration, Action oncomplete = {}, bool useRealtime = false,
                        bool fadeOut = false);

void ShowScreenAsFade(Node& target, float duration, Action oncomplete = {}, bool useRealtime = false);
void HideScreenAsFade(Node& target, float duration, Action oncomplete = {}, bool useRealtime = false);

}  // namespace vorandel::ScreenAnimUtils
