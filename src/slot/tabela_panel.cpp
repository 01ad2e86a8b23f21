/*
 * Turns the pages of the pay table by a button, a key or a timer, which lead to the same setTab.
 */
#include "slot/tabela_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "lobby/loading/load_spin_manager.h"
#include "slot/grimsel_game.h"

namespace vorandel {

void TabelaPanel::LoadAndShow() {
    LoadSpinManager::ShowWhileLoading<TabelaPanel>([] {
        // Asked when the callback runs, so nothing is shown if the slot isn't the machine by then.
        if (GrimselGame::IsGrimsel()) instance().Show();
    });
}

void TabelaPanel::OnCreate() {
    GameScreen::OnCreate();
    next->onClick.Connect(this, &TabelaPanel::setTab);
}

void TabelaPanel::OnUpdate() {
    if (IsShowing() && Input::AnyKeyDown()) setTab();
}

void TabelaPanel::Show() {
    GameScreen::Show();
    ShowPage(0);
}

void TabelaPanel::Hide() {
    CancelInvoke();
    GameScreen::Hide();
}

void TabelaPanel::setTab() {
    if (panelIndex_ + 1 == kPages) return Sai();
    ShowPage(panelIndex_ + 1);
}

void TabelaPanel::ShowPage(int index) {
    panelIndex_ = index;
    for (int page = 0; page < kPages; ++page) panels[page]->SetActive(page == index);
    // Drops the timer of the page before, so a page turned by hand still gets its full duration.
    CancelInvoke();
    Invoke("setTab", duration, [this] { setTab(); });
}

}  // namespace vorandel
