// What the back key closes. The key goes to the front-most back target in the picture, so that the topmost pop-up,
// panel or drop-down takes it; only when none is showing do the scene's own handlers see it. A layer that blocks the
// pointer beneath it keeps the key from what lies behind it too, even where it has no target of its own.
#pragma once

#include "engine/scene/visual.h"

namespace vorandel {

class Button;

class BackTarget final : public Visual {
public:
    // Without a listener, the target takes the key and does nothing.
    Signal<> onBack;
    // A cover that is part of the scene, such as a bonus game's stage, keeps the pointer from what lies behind it but
    // leaves the key to the scene's own handlers.
    bool letsThrough = false;
};

// The back key presses the button, while it can be pressed, wherever it is the front-most target.
void PressOnBack(Button& button);

}  // namespace vorandel
