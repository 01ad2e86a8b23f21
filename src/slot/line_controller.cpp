/*
 * Switches the strokes and heads of the pay lines, and works out points in the world from the
 * heads and cells. Whether a line shows is kept in its stroke's own active flag, which showCut
 * copies to the heads. Pop-ups and overlays hide the strokes' common parent instead, so the choice
 * of lines survives them.
 */
#include "slot/line_controller.h"

#include "engine/core/debug_log.h"
#include "foundation/screens/game_screen_manager.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/params.h"
#include "slot/reel_geometry.h"

namespace vorandel {
namespace {

// A share of a rectangle of the given size, in the world. Measured in the frame that holds the node, so that a throb or
// a pop of its own doesn't shift the points laid out from it.
Vec2 ShareOf(const Node& node, Vec2 size, Vec2 share) {
    const Vec2 local = size * share;
    return node.parent() ? node.parent()->WorldTransform().ApplyToVector(local) : local;
}

Vec2 ShareOfRect(const Node& node, Vec2 share) { return ShareOf(node, node.size, share); }

// Quarters of the cell that holds a symbol, which is a little larger than the symbol's picture.
Vec2 QuartersOfCell(const Node& symbol, float offset_x, float offset_y) {
    return ShareOf(symbol, kSlotCellSize, Vec2{offset_x, offset_y} / 4);
}

}  // namespace

void LineController::OnCreate() {
    GameScreenManager::HandleGrimselLines().Connect(*this, [this](bool show) { showing = show; });
}

// Checked on each update, because the overlay in front can change without a signal to this class.
void LineController::OnUpdate() { strokesParent->SetActive(showing && Params::ReelsInFront()); }

void LineController::SetLines(int lineIndex) {
    if (game_.canDouble && !game_.jogaAuto) return game_.bonusController->ShowDobra();
    // An index outside the predefined choices throws.
    game_.lineBet = GetPredefinedLines.at(lineIndex);
    // During automatic play only the number of lines changes; the display and the sound are left
    // alone.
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

Vec2 LineController::GetStartPos(const Image& lineHead) const {
    const Node& head = lineHead.node();
    const bool rightOfReels = head.WorldPosition().x > ReelsCentre();
    // The edge is at 0.5 of the width, so a head 100 wide gives a point 45 from its centre,
    // towards the reels.
    return head.WorldPosition() + ShareOfRect(head, {rightOfReels ? -0.45f : 0.45f, 0});
}

Vec2 LineController::GetStartPosDown(const Image& lineHead) const {
    const Node& head = lineHead.node();
    return head.WorldPosition() + ShareOfRect(head, {0, 0.48f});
}

Vec2 LineController::GetEndPos(const Image& lineHead) const {
    constexpr float kShortOfMirror = 0.98f;
    const Vec2 head = lineHead.node().WorldPosition();
    // With the reels' centre at 0, a head at -400 gives -400 + 1.96 * 400 = 384, which is 16 short
    // of the mirror image.
    return {head.x + 2 * kShortOfMirror * (ReelsCentre() - head.x), head.y};
}

Vec2 LineController::GetEndPosAtSlot(const Image& lineHead, int slot_i, float offset_x, float offset_y) const {
    const Vec2 row{GetEndPos(lineHead).x, Cell(slot_i, 0).WorldPosition().y};
    // Any cell would do for the offset, as only its parent's transform and the fixed cell size
    // count.
    return row + QuartersOfCell(game_.GetSlot(0, 0).node(), offset_x, offset_y);
}

Vec2 LineController::GetSlotPos(int i, int j) const { return Cell(i, j).WorldPosition(); }

Vec2 LineController::GetSlotPos(int i, int j, float offset_x, float offset_y) const {
    return GetSlotPos(i, j) + QuartersOfCell(Cell(i, j), offset_x, offset_y);
}

float LineController::ReelsCentre() const { return slotRect->WorldTransform().Apply(slotRect->LocalRect().Centre()).x; }

// The table is ordered by reel and then by row from the top, so the row is flipped: i = 0 reads
// the last entry.
const Node& LineController::Cell(int i, int j) const { return game_.slots.at(j).at(kReelRows - 1 - i)->node(); }

void LineController::SetShown(int line, bool shown) {
    strokes[line]->SetActive(shown);
    lineHeads[line]->node().SetActive(shown);
}

}  // namespace vorandel
