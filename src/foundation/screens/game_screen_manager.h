// The list of open pop-ups.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"

namespace vorandel {

class Screen;

// The back key belongs to the frontmost open pop-up that stops the pointer beneath it: it presses that pop-up's back
// button, if it has one that can be pressed, and the scene behind it doesn't see the key.
class GameScreenManager : public Object {
public:
    GameScreenManager();

    static void OnOpenPopup(Screen& screen);
    static void OnClosePopup(Screen& screen);
    static int GetScreensOpenedCount();

    // False whenever a screen opens, true when one closes and leaves no pop-up: the slot's pay lines follow it.
    static Signal<bool>& HandleGrimselLines();

private:
    void RemoveEmpty();
    void HandleBackKey();

    std::vector<Handle<Screen>> screensOpened;
    Signal<bool> onUncovered_;
};

}  // namespace vorandel
