/*
 * Draws prize patterns as grids of tinted lamps, either as a fixed picture or as an overlay that
 * blinks. In the overlay, changes to the blinking cells go through `Show`, which updates the lamps
 * concerned and keeps the component enabled only while a cell blinks.
 */
#include "machines/common/mini_pattern.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace vorandel {

Node& AddPatternPicture(Node& parent, CellSet cells, const PatternLook& look, Vec2 position) {
    Node& picture = parent.AddChild("pattern", position);
    for (int cell = 0; cell < look.grid.Count(); ++cell) {
        AddImage(picture, look.lamp, look.grid.Centre(cell), {}, cells.Contains(cell) ? look.lit : look.unlit);
    }
    return picture;
}

Image& MiniPattern::Lamp(int cell) {
    lamps_.resize(look_.grid.Count());
    // `at` throws for a cell outside the grid, a negative one included.
    if (!lamps_.at(cell)) {
        lamps_[cell] = &AddImage(node(), look_.lamp, look_.grid.Centre(cell), {}, look_.lit);
        lamps_[cell]->node().SetActive(false);
    }
    return *lamps_[cell];
}

void MiniPattern::pisca(int cell) { Show(blinking_ | CellSet{cell}); }

void MiniPattern::desligaBloco(int cell) { Show(blinking_ - CellSet{cell}); }

void MiniPattern::marca(CellSet cells) {
    Show(blinking_ - cells);
    ligaLinha(true);
}

void MiniPattern::ligaLinha(bool on) {
    if (feito) feito->SetActive(on);
}

void MiniPattern::reset() {
    Show({});
    // `Show` has put out the blinking lamps only; a lamp that a caller lit through `Lamp` is put
    // out here.
    for (Image* lamp : lamps_) {
        if (lamp) lamp->node().SetActive(false);
    }
    ligaLinha(false);
}

void MiniPattern::Show(CellSet blinking) {
    // Only the differences are touched: going from {2, 5} to {5, 7} hides 2, lights 7 and leaves 5
    // in its phase.
    for (const int cell : blinking_ - blinking) Lamp(cell).node().SetActive(false);
    for (const int cell : blinking - blinking_) Lamp(cell).node().SetActive(true);
    blinking_ = blinking;
    SetEnabled(!blinking_.Empty());
}

// By the game's clock, so that the overlays of all the cards blink in step.
void MiniPattern::OnUpdate() {
    // At 0.5 seconds a blink, a time of 1.2 gives 2, which is even and lit, and 1.7 gives 3, which
    // is dark.
    const bool lit = static_cast<std::int64_t>(Time::Now() / blinkSeconds_) % 2 == 0;
    for (const int cell : blinking_) Lamp(cell).node().SetActive(lit);
    SetEnabled(!blinking_.Empty());
}

}  // namespace vorandel
