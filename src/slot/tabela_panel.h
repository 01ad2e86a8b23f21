// The slot's pay-table screen. Its pages turn by themselves or at any press, and after the last one it closes.
#pragma once

#include <array>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;

class TabelaPanel final : public GameScreen<TabelaPanel> {
public:
    static constexpr int kPages = 3;

    std::array<Node*, kPages> panels{};
    Button* next = nullptr;  // the whole picture
    double duration = 10;    // of a page, in seconds

    // What the help button does in the slot.
    static void LoadAndShow();

    void Show() override;
    void Hide() override;

    // The next page, or the way out.
    void setTab();
    void Sai() { Hide(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowPage(int index);

    int panelIndex_ = 0;
};

void BuildTabelaPanel(Node& root);

}  // namespace vorandel
