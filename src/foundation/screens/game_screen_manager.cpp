/*
 * Tracks the pop-ups that are up, as each `Screen` reports that it was shown or hidden, and
 * signals when the view is covered or free again. Both reports first drop the handles of destroyed
 * screens, which would otherwise keep the list from ever becoming empty.
 */
#include "foundation/screens/game_screen_manager.h"

#include "foundation/screens/game_screen.h"

namespace vorandel {

void GameScreenManager::OnOpenPopup(Screen& screen) {
    GameScreenManager& manager = AppState<GameScreenManager>();
    manager.RemoveEmpty();
    if (screen.IsPopUp()) manager.screensOpened.emplace_back(screen);
    manager.onUncovered_.Emit(false);
}

void GameScreenManager::OnClosePopup(Screen& screen) {
    GameScreenManager& manager = AppState<GameScreenManager>();
    manager.RemoveEmpty();
    // A screen that is no pop-up was never listed, so nothing is erased for it, yet its closing
    // can still emit true.
    std::erase(manager.screensOpened, Handle<Screen>(screen));
    if (manager.screensOpened.empty()) manager.onUncovered_.Emit(true);
}

int GameScreenManager::GetScreensOpenedCount() {
    return static_cast<int>(AppState<GameScreenManager>().screensOpened.size());
}

Signal<bool>& GameScreenManager::HandleGrimselLines() { return AppState<GameScreenManager>().onUncovered_; }

void GameScreenManager::RemoveEmpty() {
    std::erase_if(screensOpened, [](const auto& screen) { return !screen; });
}

}  // namespace vorandel
