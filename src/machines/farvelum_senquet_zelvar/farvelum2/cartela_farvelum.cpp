/*
 * Turns each pattern that the rules report into lights, a sound and a hold on the draw. OnMade
 * does the work in that order, looking up the sound by pattern and the hold by tier. From there
 * playing_ carries the newest sound's name to the methods that report, stop or forget the
 * celebration.
 */
#include "machines/farvelum_senquet_zelvar/farvelum2/cartela_farvelum.h"

#include <stdexcept>

#include "engine/core/debug_log.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "machines/common/sound_prize_manager.h"

namespace vorandel {
namespace {

using enum PatternId;

// Some patterns share a sound. As PlayPrizeSound starts none that is still playing, a second line
// made during the first one's sound adds its pause but no new sound.
constexpr std::pair<PatternId, const char*> kSounds[] = {
    {Linha1, "line"},
    {Linha2, "line"},
    {Linha3, "line"},
    {V, "v"},
    {V2, "v2"},
    {Cruz, "cross"},
    {Triangulo, "triangle"},
    {Piramide, "triangle"},
    {Grade, "grid"},
    {Quadrado, "square"},
    {M, "m"},
    {W, "w"},
    {Dupla, "double"},
    {Mira, "target"},
    {Almost, "double_triangle"},
    {Perimetro, "perimeter"},
    {Full, "bingo"},
};

}  // namespace

const char* CartelaFarvelum::SoundOf(PatternId id) {
    for (const auto& [prize, sound] : kSounds) {
        if (prize == id) return sound;
    }
    throw std::out_of_range("the card has no such prize");
}

float CartelaFarvelum::PauseOf(PatternId id) {
    // A tier of 6 holds the draw for one second, a tier of 7 for as long as its clip lasts.
    return kFarvelum2Card[id].level <= kHighestSmallTier ? kSmallPrizePause
                                                         : SoundPrizeManager::PrizeSoundLength(SoundOf(id));
}

void CartelaFarvelum::Reset() {
    ColorCard::Reset();
    playing_ = nullptr;
}

bool CartelaFarvelum::IsPlayingPremioAnimation() const {
    return ColorCard::IsPlayingPremioAnimation() || (playing_ && SoundPrizeManager::IsPlaying(playing_));
}

void CartelaFarvelum::StopPremioAnimation() {
    ColorCard::StopPremioAnimation();
    if (playing_) SoundPrizeManager::StopPrizeSound(playing_);
    playing_ = nullptr;
}

void CartelaFarvelum::OnMade(const PatternRule& rule, CellSet cells) {
    ShowWon(rule, cells);
    if (rule.id != Full) {
        ShowOutline(rule);
    } else {
        // The full card shows its glow alone, ends every pause at once, and holds the draw for its own sound alone.
        escondeLinhas();
        linhas.at(Full)->SetActive(true);
        // Comes before the AddPause at the end, or it would cancel the full card's own hold as
        // well.
        UnPause();
        ResetMiniPatterns();
        coracao->SetActive(false);
        if (playing_) SoundPrizeManager::StopPrizeSound(playing_);
        txtBingo->text = Localized(Rules().WonJackpot() ? "ACUMULADO" : "BINGO!");
        txtBingoValor->text = FormatterUtils::ToStringNumber(Rules().Prize());
    }
    if (rule.id == Mira) DebugPrint("Fez mira");
    playing_ = SoundOf(rule.id);
    SoundPrizeManager::PlayPrizeSound(playing_);
    AddPause(PauseOf(rule.id));
}

}  // namespace vorandel
