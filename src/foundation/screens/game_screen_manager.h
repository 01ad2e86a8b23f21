// The list of open pop-ups.
#pragma once

#include <vector>

#include "engine/core/signal.h"

namespace vorandel {

class Screen;

class GameScreenManager {
public:
    static void OnOpenPopup(Screen& screen);
    static void OnClosePopup(Screen& screen);
    static int GetScreensOpenedCount();

    // False whenever a screen opens, true when one closes and leaves no pop-up: the slot's pay lines follow it.
    static Signal<bool>& HandleGrimselLines();

private:
    void RemoveEmpty();

    std::vector<Handle<Screen>> screensOpened;
    Signal<bool> onUncovered_;
};

}  // namespace vorandel
