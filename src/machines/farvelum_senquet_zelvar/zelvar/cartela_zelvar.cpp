/*
 * Shows on one card what its rules report, from a table that ties each prize to its banner and its
 * sound. A pattern just made is outlined first; then a small prize plays its sound with a short
 * pause, while a big one is passed on as a banner code. The code is turned back into a prize when
 * the banner is due, so the two lookups must stay inverse. A pause under way puts a banner in the
 * queue instead of on the card.
 */
#include "machines/farvelum_senquet_zelvar/zelvar/cartela_zelvar.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "foundation/numbers.h"
#include "machines/common/sound_prize_manager.h"

namespace vorandel {
namespace {

using enum PatternId;

constexpr float kQueuePeriod = 1;

struct PrizeShow {
    PatternId id;
    int banner;  // -1: the sound and a short pause
    const char* sound;
};

// A banner code may stand in one row only, since `PrizeOfBanner` takes the first match. The
// jackpot has no row: it is `Full` with a code and a sound of its own.
constexpr PrizeShow kShows[] = {
    {Linha1, -1, "line"},
    {Linha2, -1, "line"},
    {Linha3, -1, "line"},
    {V, -1, "v"},
    {V2, -1, "v2"},
    {Cruz, -1, "cross"},
    {Triangulo, -1, "triangle"},
    {Piramide, -1, "pyramid"},
    {Grade, -1, "grid"},
    {Quadrado, -1, "square"},
    {M, CartelaZelvar::kBannerM, "m"},
    {W, CartelaZelvar::kBannerW, "w"},
    {Dupla, CartelaZelvar::kBannerDupla, "two_lines"},
    {Mira, CartelaZelvar::kBannerMira, "mira"},
    {Almost, CartelaZelvar::kBannerDuploTriangulo, "double_triangle"},
    {Perimetro, CartelaZelvar::kBannerPerimetro, "perimeter"},
    {Full, CartelaZelvar::kBannerBingo, "full"},
};
constexpr const char* kJackpotSound = "jackpot";

const PrizeShow& ShowOf(PatternId id) {
    for (const PrizeShow& show : kShows) {
        if (show.id == id) return show;
    }
    throw std::out_of_range("the card has no such prize");
}

}  // namespace

// Codes 12 and 13 both lead to `Full`, 12 through the table. Do not pass -1: it would match the
// first row and give `Linha1`.
PatternId CartelaZelvar::PrizeOfBanner(int code) {
    if (code == CartelaZelvar::kBannerAcumulado) return Full;
    for (const PrizeShow& show : kShows) {
        if (show.banner == code) return show.id;
    }
    throw std::out_of_range("no prize has that banner");
}

// A bet of 7 gives 7, 25 gives 17 and 50 gives 18; one outside the list, such as 12, gives 19.
// `fundos` needs twenty sprites, as `setAposta` throws on a missing one.
int CartelaZelvar::FundoOf(int bet) {
    if (bet >= 1 && bet <= 10) return bet;
    if (bet == 15) return 15;
    if (bet == 25) return 17;
    if (bet == 50) return 18;
    return 19;
}

int CartelaZelvar::BannerOf(PatternId id, bool jackpot) {
    if (id == Full && jackpot) return kBannerAcumulado;
    return ShowOf(id).banner;
}

const char* CartelaZelvar::SoundOf(PatternId id, bool jackpot) {
    return id == Full && jackpot ? kJackpotSound : ShowOf(id).sound;
}

void CartelaZelvar::setAposta(int bet) {
    ColorCard::setAposta(bet);
    fundo->sprite = fundos.at(static_cast<std::size_t>(FundoOf(bet)));
    DebugPrint(fmt::format("aposta:  {}", bet));
}

void CartelaZelvar::Reset() {
    ColorCard::Reset();
    sndMelada->Stop();
}

// The card keeps no note of which sound is playing, so it stops every one in the table, then the
// jackpot's, which the table lacks.
void CartelaZelvar::StopPremioAnimation() {
    ColorCard::StopPremioAnimation();
    for (const PrizeShow& show : kShows) SoundPrizeManager::StopPrizeSound(show.sound);
    SoundPrizeManager::StopPrizeSound(kJackpotSound);
}

// A full card shows its three rows, and a jackpot none, so that nothing stands in front of its banner.
void CartelaZelvar::Outline(const PatternRule& rule) {
    if (rule.id != Full) return ShowOutline(rule);
    escondeLinhas();
    if (Rules().WonJackpot()) return;
    for (const PatternId row : {Linha1, Linha2, Linha3}) linhas.at(row)->SetActive(true);
}

void CartelaZelvar::OnMade(const PatternRule& rule, CellSet cells) {
    const bool jackpot = rule.id == Full && Rules().WonJackpot();
    ShowWon(rule, cells);
    Outline(rule);
    if (rule.id == Full) {
        ResetMiniPatterns();
        coracao->SetActive(false);
    }
    const int banner = BannerOf(rule.id, jackpot);
    if (banner >= 0) return ShowPremio(banner);
    SoundPrizeManager::PlayPrizeSound(ShowOf(rule.id).sound);
    AddPause(kSmallPrizePause);
}

void CartelaZelvar::OnNearMiss(const PatternRule& rule, int cell, int value) {
    // Read before the base class handles the near miss, so that the alarm starts only if the heart
    // was dark, and a second near miss does not restart it.
    const bool wasFilar = coracao->activeSelf();
    ColorCard::OnNearMiss(rule, cell, value);
    if (IsFilar() && !wasFilar) sndMelada->Play();
}

// The heart goes with the near miss, but the alarm that it raised plays on until the table is cleared.
void CartelaZelvar::OnChecked() {
    ColorCard::OnChecked();
    if (!IsFilar()) coracao->SetActive(false);
}

void CartelaZelvar::ShowPremio(int code) {
    DebugPrint(fmt::format("ShowPremio p={} pausado={}", code, ToInvariant(inPause())));
    if (inPause()) return QueuePremio(code, kQueuePeriod);
    // A bigger prize made meanwhile takes the place of this one.
    const PatternId id = PrizeOfBanner(code);
    if (!Rules().IsPayable(id)) return;
    const bool jackpot = code == kBannerAcumulado;
    const char* sound = SoundOf(id, jackpot);
    const float length = SoundPrizeManager::PrizeSoundLength(sound);
    // The pause lasts as long as the sound, so a banner asked for meanwhile is queued.
    AddPause(length);
    SoundPrizeManager::PlayPrizeSound(sound);
    if (id == Full) DebugPrint(jackpot ? "saiu Acumulado" : "saiu Bingo");
    // The jackpot is shown as it stands, whatever the bet; another prize that pays 10 shows 50 at
    // a bet of 5.
    const int amount = jackpot ? Rules().acumulado : Table()[id].pays * Rules().aposta;
    banners.Show(*this, {.prize = code, .modo = jackpot ? 1 : 0, .amount = amount});
}

}  // namespace vorandel
