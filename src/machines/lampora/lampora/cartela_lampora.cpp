/*
 * Turns what the card's rules report into sounds, pulsing numbers and celebrations. `OnMade` takes
 * each prize: a small one plays its sound and adds a short pause, while a celebrated one goes to
 * `ShowPremio`, which queues it if the card is paused and otherwise adds a pause as long as the
 * prize's sound. Big prizes made together are thus celebrated in turn.
 */
#include "machines/lampora/lampora/cartela_lampora.h"

#include <fmt/format.h>

#include <array>

#include "bingo/pedra_color.h"
#include "engine/core/build_info.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"
#include "foundation/cards/patterns.h"
#include "foundation/numbers.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/lampora/celebrations/celebrations.h"

namespace vorandel {
namespace {

using enum PatternId;

// By level, for the prizes without a celebration.
constexpr std::array<const char*, kFirstCelebratedLevel> kSmallPrizeSounds = {
    "l1", "v", "v2", "cross", "pyramid", "pyramid2", "grid", "donut", "m", "w"};

constexpr float kSmallPrizePause = 1;
constexpr float kQueuePeriod = 1;
constexpr float kPulseScale = 1.2f;
constexpr double kPulseSeconds = 0.5;

// For the bets 1 to 10.
constexpr std::array kFrameColours = {Rgb(0x22e6ff), Rgb(0x3f9bff), Rgb(0x8f7bff), Rgb(0xc95bff), Rgb(0xff2fb9),
                                      Rgb(0xff4d5e), Rgb(0xff8a2b), Rgb(0x4dff88), Rgb(0xc3ff3c), Rgb(0xffd43b)};

// Bets 15 and 25 borrow the colour of 5; others are held to 1 to 10, so 0 gets the first colour
// and 12 the tenth.
Color FrameColour(int bet) { return kFrameColours[(bet == 15 || bet == 25 ? 5 : std::clamp(bet, 1, 10)) - 1]; }

}  // namespace

void CartelaLampora::setAposta(int bet) {
    ColorCard::setAposta(bet);
    frame->color = FrameColour(bet);
}

void CartelaLampora::Reset() {
    ColorCard::Reset();
    ScaleNumbers(rect3x5::kFull, 1);
}

void CartelaLampora::OnUpdate() {
    if (Input::KeyDown("f3") && IsDevelopmentBuild()) ResetMiniPatterns();
}

void CartelaLampora::OnMade(const PatternRule& rule, CellSet cells) {
    const int prize = rule.id == Full && Rules().WonJackpot() ? kJackpotLevel : rule.level;
    if (rule.id == Full) {
        // An earlier prize's pause would make `ShowPremio` queue the full card, so it is lifted
        // first.
        UnPause();
        showLinhasBingo();
        // The other celebrations play their own sounds.
        SoundPrizeManager::PlayPrizeSound(CelebrationSound(prize));
    }
    ligaBloco(rule, cells);
    if (prize >= kFirstCelebratedLevel) return ShowPremio(prize);
    // The index stays inside the table, which has one entry for each level below the first
    // celebrated one.
    SoundPrizeManager::PlayPrizeSound(kSmallPrizeSounds[prize]);
    AddPause(kSmallPrizePause);
}

void CartelaLampora::OnChecked() {
    ColorCard::OnChecked();
    ScaleNumbers(rect3x5::kFull, 1);
    // The lines share their mini patterns, so making one line doesn't put out the blink of another.
    const bool twoLines = Rules().IsMade(Dupla);
    if (twoLines || Rules().IsMade(Linha1) || Rules().IsMade(Linha2) || Rules().IsMade(Linha3)) {
        MiniOf(Linha1).desligaBloco(Rules().LastMarked());
    }
    if (twoLines) MiniOf(Dupla).desligaBloco(Rules().LastMarked());
}

void CartelaLampora::ligaBloco(const PatternRule& rule, CellSet cells) {
    StartRoutine(animaBloco(cells));
    ShowWon(rule, cells);
}

Routine CartelaLampora::animaBloco(CellSet cells) {
    // An even number of beats, at scales 1.2, 1, 1.2 and 1, leaves the numbers at their normal
    // size.
    for (int beat = 0; beat < 4; ++beat) {
        ScaleNumbers(cells, beat % 2 == 0 ? kPulseScale : 1);
        co_await Seconds(kPulseSeconds);
    }
}

void CartelaLampora::ScaleNumbers(CellSet cells, float scale) {
    for (const int cell : cells) pedras[cell]->txtNumero->node().scale = Uniform(scale);
}

void CartelaLampora::ShowPremio(int prize) {
    DebugPrint(fmt::format("ShowPremio p={} pausado={}", prize, ToInvariant(inPause())));
    if (inPause()) return QueuePremio(prize, kQueuePeriod);

    const bool jackpot = prize == kJackpotLevel;
    // The jackpot is a full card under a level of its own, so it skips the table lookup.
    const PatternId id = jackpot ? Full : Table().RuleOfLevel(prize).id;
    if (!Rules().IsPayable(id)) return;

    // Added only after the check of `inPause` above; added earlier, it would make this very prize
    // queue itself.
    AddPause(SoundPrizeManager::PrizeSoundLength(CelebrationSound(prize)));
    if (id == Full) DebugPrint(jackpot ? "saiu Acumulado" : "saiu Bingo");
    ShowCelebration(prize, *this, Rules().acumulado);
}

}  // namespace vorandel
