/*
 * Plays the show of a win on nodes and particle systems that are set from outside. A line win
 * sparks on its cells and sends one label up through Rise, while a jackpot raises a banner that a
 * timer takes down again.
 */
#include "slot/slot_effects.h"

#include "engine/motion/tween.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/localization_manager.h"
#include "slot/reel_geometry.h"
#include "slot/slot_look.h"

namespace vorandel {
namespace {

constexpr int kSparksPerCell = 7;
constexpr int kMultiplierThatRainsCoins = 100;
constexpr Vec2 kRise{0, 46};
constexpr float kRiseSeconds = 0.95f;
constexpr float kFadeSeconds = 0.25f;
constexpr double kBannerSeconds = 3.5;

}  // namespace

void SlotEffects::ShowLineWin(const LineWin& win, int amount) {
    for (const SlotCell cell : win.cells) {
        // One system serves the whole line: it moves to a cell, emits there, and moves on.
        sparks->node().position = CentreOfCell(cell);
        sparks->Emit(kSparksPerCell);
    }
    Rise(amount > 0 ? "+" + FormatterUtils::ToStringNumber(amount) : Localized("BONUS"),
         CentreOfCell(win.cells[win.cells.size() / 2]));
    if (win.pay->multiplier >= kMultiplierThatRainsCoins) coins->Play();
    // A gnome still in motion isn't punched again, so quick wins don't pile up their scales.
    if (tween::Count(*gnome) == 0) tween::PunchScale(*gnome, {-0.05f, 0.09f}, {.time = 0.6f});
}

void SlotEffects::ShowJackpot(SlotJackpot jackpot, int prize) {
    bannerTitle->text = Localized(NameOfJackpot(jackpot));
    bannerAmount->text = FormatterUtils::ToStringNumber(prize);
    banner->SetActive(true);
    confetti->Play();
    coins->Play();
    // Without this, the timer of an earlier jackpot would hide the new banner too soon.
    CancelInvoke("hideBanner");
    Invoke("hideBanner", kBannerSeconds, [this] { banner->SetActive(false); });
}

// One amount at a time, since the lines of a spin often share their cells.
void SlotEffects::Rise(std::string text, Vec2 from) {
    for (Node* earlier : risingAmounts->Children()) earlier->Destroy();
    TextStyle style = kit::Heading(60);
    style.outline = 6;
    // Starts 23 below the cell's centre and ends 23 above it.
    Node& label = AddText(*risingAmounts, std::move(text), style, from - kRise / 2).node();
    tween::ScaleFrom(label, Uniform(0.3f), {.time = kFadeSeconds, .ease = Ease::OutBack});
    tween::MoveTo(label, label.position + kRise, {.time = kRiseSeconds, .ease = Ease::OutQuad});
    // Starts at 0.7 s, so the label has faded out at 0.95 s, when it is destroyed.
    tween::FadeTo(label, 0, {.time = kFadeSeconds, .delay = kRiseSeconds - kFadeSeconds});
    label.Destroy(kRiseSeconds);
}

}  // namespace vorandel
