// The short pulse with which buttons answer a press.
#pragma once

#include "engine/scene/node.h"

namespace vorandel::AnimUtils {

inline constexpr float kFocusAmount = 0.2f;
inline constexpr float kFocusSeconds = 0.2f;

// Grows by `amount` of its scale at once and shrinks back over `time` seconds of real time. Ignored during a pulse.
void Focus(Node& node, float amount = kFocusAmount, float time = kFocusSeconds);

inline void Focus(Component& button, float amount = kFocusAmount, float time = kFocusSeconds) {
    Focus(button.node(), amount, time);
}

}  // namespace vorandel::AnimUtils
