#include "slot/line_controller.h"

#include "engine/core/debug_log.h"
#include "foundation/screens/game_screen_manager.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/params.h"

namespace vorandel {

void LineController::OnCreate() {
    GameScreenManager::HandleGrimselLines().Connect(*this, [this](bool show) { showing = show; });
}

void LineController::OnUpdate() { strokesParent->SetActive(showing && Params::ReelsInFront()); }

void LineController::SetLines(int lineIndex) {
    if (game_.canDouble && !game_.jogaAuto) return game_.bonusController->ShowDobra();
    game_.lineBet = GetPredefinedLines.at(lineIndex);
    if (game_.jogaAuto) return;
    CleanLines();
    for (int line = 0; line < game_.lineBet; ++line) strokes[line]->SetActive(true);
    showCut();
    GrimselSounds::PlayLine();
}

void LineController::ShowLine(int line) {
    DebugPrint("ShowLine=" + std::to_string(line));
    SetShown(line, true);
    game_.bonusController->CheckBonus();
}

void LineController::CleanLines() {
    for (int line = 0; line < kSlotLines; ++line) SetShown(line, false);
}

void LineController::showCut() {
    for (int line = 0; line < kSlotLines; ++line) lineHeads[line]->node().SetActive(IsShown(line));
}

void LineController::SetShown(int line, bool shown) {
    strokes[line]->SetActive(shown);
    lineHeads[line]->node().SetActive(shown);
}

}  // namespace vorandel
