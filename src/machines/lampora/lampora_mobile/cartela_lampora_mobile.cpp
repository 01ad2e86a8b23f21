/*
 * Shows on one card what a bet, a mark or a prize does to it. ColorCard does the shared work
 * first; this class adds frame colours, pay tiles, outlines, a pulse and a banner. A prize is
 * handled from OnMade, whose tune sets the pace: its length is the pause added to the round, the
 * time the banner stays up and, through inPause, the time the cells pulse. Reset and
 * StopPremioAnimation undo what a prize may have left on screen.
 */
#include "machines/lampora/lampora_mobile/cartela_lampora_mobile.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/build_info.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/input.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/strings.h"
#include "machines/common/help_pages.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {
namespace {

using enum PatternId;

// By PatternId.
constexpr std::array<const char*, kPatternCount> kPrizeSounds = {
    "linha",     "linha",    "linha",           "v",         "v2",   "cruz",
    "triangulo", "piramide", "grade",           "quadrado",  "m",    "w",
    "dupla",     "mira",     "duplo_triangulo", "perimetro", "bingo"};

constexpr PatternSet kLines = {Linha1, Linha2, Linha3};
// Outlines of smaller figures that ShowLinhas puts out when Perimetro is made; the next set does
// it for Almost.
constexpr PatternSet kInsidePerimetro = {Linha1, Linha3};
constexpr PatternSet kInsideAlmost = {Linha1, Linha3, Triangulo, Piramide, V, V2, Quadrado};
constexpr PatternSet kBigPrizes = {M, W, Dupla, Mira, Almost, Perimetro, Full};

constexpr double kPulseSeconds = 0.3;
constexpr float kPulseScale = 0.9f;
constexpr float kFullCardCoinsASecond = 22;

// For the bets 1 to 10. The higher bets borrow theirs.
constexpr std::array kFundos = {Rgb(0xffa62e), Rgb(0xffd93c), Rgb(0xb4ec4a), Rgb(0x56e08a), Rgb(0x5cc4ff),
                                Rgb(0x8f9dff), Rgb(0xc58bff), Rgb(0xff8ad8), Rgb(0xff6f86), Rgb(0xff5a3c)};
constexpr std::pair<int, int> kBorrowedFundos[] = {{15, 1}, {20, 3}, {25, 5}, {50, 7}, {100, 10}};

}  // namespace

void CartelaLamporaMobile::setAposta(int bet) {
    // The base class gets the real bet; only the colour lookup below works with a borrowed one.
    ColorCard::setAposta(bet);
    for (const auto& [higher, lower] : kBorrowedFundos) {
        if (bet == higher) bet = lower;
    }
    // A bet of 50 has become 7 here and takes the seventh colour. A bet that is still outside 1 to
    // 10 leaves the frame as it was.
    if (bet >= 1 && bet <= std::ssize(kFundos)) frame->color = kFundos[bet - 1];
}

void CartelaLamporaMobile::Reset() {
    ColorCard::Reset();
    StopPremioAnimation();
    escondeLinhas();
    // A pulse that was cut short may have left cells at 0.9.
    ScaleCells(rect3x5::kFull, 1);
}

bool CartelaLamporaMobile::IsPlayingPremioAnimation() const { return sndCtl->IsPlaying(); }

void CartelaLamporaMobile::StopPremioAnimation() {
    ColorCard::StopPremioAnimation();
    sndCtl->Stop();
    coins->Stop();
    banner->SetActive(false);
}

void CartelaLamporaMobile::OnUpdate() {
    if (Input::KeyDown("f1") && IsDevelopmentBuild()) ResetMiniPatterns();
}

void CartelaLamporaMobile::marca(int cell) {
    ColorCard::marca(cell);
    for (MiniPremioLamporaMobile* mini : miniPremio) mini->desligaBloco(cell);
}

void CartelaLamporaMobile::OnMade(const PatternRule& rule, CellSet cells) {
    const bool jackpot = rule.id == Full && Rules().WonJackpot();
    if (rule.id == Full) {
        // A full card cuts off whatever tune, coins and banner are still running.
        StopPremioAnimation();
        coracao->SetActive(false);
    }
    if (rule.id == Mira) DebugPrint("Fez mira");
    const AudioClip tune =
        std::string("lamporamobile/prize/") + (jackpot ? "acumulado" : kPrizeSounds[static_cast<std::size_t>(rule.id)]);
    playSnd(tune);
    // Has to come before animaBloco starts, because that pulses only while inPause() holds.
    AddPause(tune.length());

    ShowWon(rule, cells);
    LightPayingTiles();
    ShowLinhas(rule.id, cells);
    StartRoutine(animaBloco(cells));
    stars->Play();
    // Banners go by the order of PatternId: with Perimetro up, a Mira still plays its tune and
    // pulses but does not replace it.
    const bool outdone = banner->activeSelf() && rule.id < onBanner_;
    if (kBigPrizes.Contains(rule.id) && !outdone) Cheer(rule, jackpot, tune.length());
}

void CartelaLamporaMobile::playSnd(const AudioClip& snd) { sndCtl->PlayOneShot(snd); }

// A prize that a bigger one has voided goes dark, so the lit tiles tell what the card pays.
void CartelaLamporaMobile::LightPayingTiles() {
    for (MiniPremioLamporaMobile* mini : miniPremio) mini->ligaLinha(false);
    for (const PatternRule& rule : Table().rules) {
        if (Rules().IsMade(rule.id) && Rules().IsPayable(rule.id)) MiniOf(rule.id).ligaLinha(true);
    }
}

void CartelaLamporaMobile::ShowLinhas(PatternId id, CellSet cells) {
    if (id == Full) {
        escondeLinhas();
        return showLinhasBingo();
    }
    if (id == Perimetro) SetLinhas(kInsidePerimetro, false);
    if (id == Almost) SetLinhas(kInsideAlmost, false);
    if (id != Dupla) return SetLinhas({id}, true);
    for (const PatternId line : kLines) {
        if (cells.ContainsAll(Table()[line].cells)) SetLinhas({line}, true);
    }
}

void CartelaLamporaMobile::escondeLinhas() {
    for (Node* linha : linhas) linha->SetActive(false);
}

void CartelaLamporaMobile::showLinhasBingo() { SetLinhas({Full}, true); }

void CartelaLamporaMobile::SetLinhas(PatternSet patterns, bool shown) {
    for (const PatternId id : patterns) linhas[static_cast<std::size_t>(id)]->SetActive(shown);
}

void CartelaLamporaMobile::Cheer(const PatternRule& rule, bool jackpot, float seconds) {
    onBanner_ = rule.id;
    txtBanner->text = ToUpperInvariant(Localized(jackpot ? "Acumulado" : PatternName(rule.id)));
    txtBannerAmount->text = FormatterUtils::ToStringNumber(jackpot ? Rules().acumulado : rule.pays * Rules().aposta);
    banner->SetActive(true);
    banner->BringToFront();
    // Without this, the timer of an earlier banner would hide the new one too soon.
    CancelInvoke("banner");
    Invoke("banner", seconds, [this] { banner->SetActive(false); });

    coins->style.rate = rule.id == Full ? kFullCardCoinsASecond : 0;
    coins->style.duration = seconds;
    coins->Play();
}

Routine CartelaLamporaMobile::animaBloco(CellSet cells) {
    // Looks at the pause once per 0.3-second beat, so it may end up to 0.3 seconds late and at
    // either size; hence the return to 1 after the loop.
    for (bool small = true; inPause(); small = !small) {
        ScaleCells(cells, small ? kPulseScale : 1);
        co_await Seconds(kPulseSeconds);
    }
    ScaleCells(cells, 1);
}

void CartelaLamporaMobile::ScaleCells(CellSet cells, float scale) {
    for (const int cell : cells) pedras[cell]->node().scale = Uniform(scale);
}

}  // namespace vorandel
