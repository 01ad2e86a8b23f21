// The daily ("diária") bonus, which grows over five days in a row. A day is 24 hours since the last collection, on the
// server clock. The stored day and date are its whole state.
#pragma once

#include <array>

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/prefs.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class Diaria final : public GameScreen<Diaria> {
public:
    static constexpr int kDays = Prefs::kLastBonusDay + 1;

    Button* btCollect = nullptr;
    std::array<Button*, kDays> dias{};
    std::array<Text*, kDays> txtDia{};
    std::array<Text*, kDays> txtValor{};
    std::array<Node*, kDays> collectedMarks{};
    Node* spotlight = nullptr;     // stands behind the day that is due
    Color marrom = Rgb(0x945e4a);  // brown, for the captions of the other days

    bool DestroyOnClose() const override { return true; }
    void Show() override;

    // Also takes the series back to its first day when a whole day was missed.
    static bool HasReward();
    // Each shows the pop-up when a bonus is due.
    static void CheckDiariaDuringLogin();
    static void CheckDiariaAfterFocus() { CheckDiariaDuringLogin(); }
    // Back to the first day, which is due 24 hours from now.
    static void DoResetDiaria();

private:
    void OnStart() override;
    void AddCollectAnimation();
    void ResetUI();
    void UpdateUI();
    void OnClickCollect();
};

void BuildDiaria(Node& root);

}  // namespace vorandel
