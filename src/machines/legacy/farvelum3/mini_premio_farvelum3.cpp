/*
 * Drives the mini card's cells through their animators and keeps a blink flag for each. SetState
 * ignores cells out of range or without an animator.
 */
#include "machines/legacy/farvelum3/mini_premio_farvelum3.h"

#include <fmt/core.h>

#include "engine/core/debug_log.h"
#include "engine/motion/animator.h"

namespace vorandel {
namespace {

bool IsCell(int cell) { return cell >= 0 && cell < MiniPremioFarvelum3::kCells; }

}  // namespace

void MiniPremioFarvelum3::SetState(int cell, int state) {
    if (IsCell(cell) && corFundo[cell]) corFundo[cell]->SetInteger("state", state);
}

void MiniPremioFarvelum3::setPos(int cell, int cor) {
    // SetState has its own check, but the write to piscando below needs this one.
    if (!IsCell(cell)) return;
    SetState(cell, cor);
    piscando[cell] = true;
}

void MiniPremioFarvelum3::reset() {
    piscando.fill(false);
    // The centre is the exception: its flag stays set and its state is left alone.
    piscando[kCentre] = true;
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell != kCentre) setNormal(cell);
    }
}

void MiniPremioFarvelum3::setFeito(std::span<const int> cells) {
    for (int position = 0; position < static_cast<int>(cells.size()); ++position) {
        if (position == kCentre) continue;
        // A bad cell is logged and skipped, so the rest of the list still goes through.
        if (!IsCell(cells[position])) {
            DebugPrint(fmt::format("index: {} tamanho: {}", position, cells.size()));
            continue;
        }
        setNormal(cells[position]);
    }
}

}  // namespace vorandel
