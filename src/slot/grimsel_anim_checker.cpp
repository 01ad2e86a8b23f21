/*
 * Draws the symbols on the cells and animates the winning ones. Blinking runs for the component's
 * whole life and recolours the lights whether active or not, while ShowAnimSlotWin and
 * RemoveAnimSlot decide which of them are seen. Lights are indexed by reel and then row, but
 * GetSlot takes the row first.
 */
#include "slot/grimsel_anim_checker.h"

#include "engine/motion/tween.h"
#include "slot/grimsel_game.h"
#include "slot/slot_look.h"

namespace vorandel {
namespace {

constexpr Color kBlinkColors[] = {Rgb(0xffd83a), Rgb(0x3dc8ff)};
constexpr float kBlinkSeconds = 0.4f;
// A winning symbol throbs within these scales, small enough to leave its light in view.
constexpr float kSmallestThrob = 0.84f;
constexpr float kLargestThrob = 0.95f;

}  // namespace

PrizeChecker& GrimselAnimChecker::prizeChecker() const { return *game_.prizeChecker; }

void GrimselAnimChecker::OnStart() { StartRoutine(Blinking()); }

void GrimselAnimChecker::SetSlot(int reel, const std::array<SlotSymbol, kReelRows>& symbols) {
    for (int row = 0; row < kReelRows; ++row) game_.GetSlot(row, reel).sprite = SpriteOfSymbol(symbols[row]);
}

void GrimselAnimChecker::ShowAnimSlotWin(const LineWin& win) {
    for (const auto [reel, row] : win.cells) {
        Node& highlight = highlights[reel][row]->node();
        // Lines can share a cell. An active light means that its symbol already throbs, so the
        // scale isn't reset and no second tween starts.
        if (highlight.activeSelf()) continue;
        highlight.SetActive(true);
        Node& symbol = game_.GetSlot(row, reel).node();
        symbol.scale = Uniform(kLargestThrob);
        tween::ScaleTo(symbol, Uniform(kSmallestThrob),
                       {.time = kBlinkSeconds, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    }
    game_.ativaDobra();
}

void GrimselAnimChecker::RemoveAnimSlot() {
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kReelRows; ++row) {
            highlights[reel][row]->node().SetActive(false);
            Node& symbol = game_.GetSlot(row, reel).node();
            // Stopped before the scale is restored, or the endless tween would go on changing it.
            tween::Stop(symbol);
            symbol.scale = Uniform(1);
        }
    }
}

Routine GrimselAnimChecker::Blinking() {
    for (int phase = 0;; phase = 1 - phase) {
        for (const auto& reel : highlights) {
            // All lights take the same colour at once, so cells lit at different moments blink in
            // step.
            for (Image* highlight : reel) highlight->color = kBlinkColors[phase];
        }
        co_await Seconds(kBlinkSeconds);
    }
}

}  // namespace vorandel
