#include "foundation/screens/game_screen_manager.h"

#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

// After the input has been handed out and before anything else asks for it.
GameScreenManager::GameScreenManager() {
    World::Current().onStepBegin.Connect(this, &GameScreenManager::HandleBackKey);
}

void GameScreenManager::OnOpenPopup(Screen& screen) {
    GameScreenManager& manager = AppState<GameScreenManager>();
    manager.RemoveEmpty();
    if (screen.IsPopUp()) manager.screensOpened.emplace_back(screen);
    manager.onUncovered_.Emit(false);
}

void GameScreenManager::OnClosePopup(Screen& screen) {
    GameScreenManager& manager = AppState<GameScreenManager>();
    manager.RemoveEmpty();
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

void GameScreenManager::HandleBackKey() {
    if (!Input::KeyDown(kBackKey)) return;
    RemoveEmpty();
    Screen* front = nullptr;
    // Of those on the same layer, the one opened last is in front.
    for (const Handle<Screen>& opened : screensOpened) {
        const Canvas& canvas = opened->canvas();
        if (opened->IsShowing() && canvas.blocksInput && (!front || canvas.order >= front->canvas().order)) {
            front = opened.get();
        }
    }
    if (!front) return;
    Input::TakeKey(kBackKey);
    Button* button = front->backButton;
    if (button && button->IsActiveAndEnabled() && button->IsInteractable()) button->onPointerClick.Emit({});
}

}  // namespace vorandel
