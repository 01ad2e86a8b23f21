#include "foundation/screens/game_screen.h"

#include "engine/ui/back_target.h"
#include "foundation/screens/game_screen_manager.h"

namespace vorandel {

Canvas& AddCanvas(Node& node, ScreenLayer layer) {
    return node.Add<Canvas>(static_cast<int>(layer), layer >= ScreenLayer::Login);
}

Node& Screen::BuildRoot(ScreenLayer layer) {
    canvas_ = &AddCanvas(node(), layer);
    screen = &node().AddChild("screen", {}, kPictureSize);
    // While a pop-up is up, the back key is its own: its close button takes it, or else nothing does.
    if (IsPopUp()) screen->Add<BackTarget>();
    return *screen;
}

void Screen::SetShowing(bool showing) {
    canvas_->SetEnabled(showing);
    screen->SetActive(showing);
}

void Screen::Show() {
    if (IsShowing()) return;
    SetShowing(true);
    GameScreenManager::OnOpenPopup(*this);
}

void Screen::Hide() {
    if (!IsShowing()) return;
    SetShowing(false);
    GameScreenManager::OnClosePopup(*this);
    if (DestroyOnClose()) node().Destroy();
}

void Screen::OnDestroy() {
    if (IsShowing()) GameScreenManager::OnClosePopup(*this);
}

}  // namespace vorandel
