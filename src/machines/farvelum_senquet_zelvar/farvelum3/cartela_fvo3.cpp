/*
 * Turns the card reports into sprites, sounds and pauses. A counted ball goes through check, which
 * marks its cell and hands the report to Show; Show sends each event to setmelado or OnMade.
 * OnMade starts the sound, whose length pauses the draw unless told otherwise, and then the
 * flashing routine, which runs for as long as that pause lasts. The list of started sounds links
 * Celebrate with the animation query and the stop, and Reset empties it for the next game.
 */
#include "machines/farvelum_senquet_zelvar/farvelum3/cartela_fvo3.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "bingo/bingo.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "machines/common/sound_prize_manager.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/letras_farvelum3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/mini_premio_frv3.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/pedra_farvelum3.h"

namespace vorandel {
namespace {

using enum Rect5x5Pattern;

// The full card lights its mini table and border by this index rather than by the event's tier, so
// the enum value of Cheia must be a valid index into miniPremio and bordas.
constexpr int kFullTier = static_cast<int>(Cheia);

struct PrizeSound {
    Rect5x5Pattern id;
    const char* sound;
};
// Apart from Letra, whose name is built from its letter, a pattern that reaches SoundOf without a
// row here makes it throw.
constexpr PrizeSound kSounds[] = {
    {QuatroCantos, "corners"}, {DuasLinhas, "double"},   {Cruz, "cross"},
    {Quadrado, "square"},      {Xadrez, "chequer"},      {TresLinhas, "three_lines"},
    {Velha, "tictactoe"},      {Perimetro, "perimeter"}, {QuatroLinhas, "four_lines"},
    {Bingo, "bingo"},          {Cheia, "full"},          {Farvelum, "farvelum"},
};
constexpr const char* kJackpotSound = "jackpot";

}  // namespace

void CartelaFvo3::BindRules(CardRules& rules) {
    // Rules() casts statically to Rect5x5Rules, so the type is checked once here, before the base
    // class takes the rules.
    if (!dynamic_cast<Rect5x5Rules*>(&rules)) throw std::logic_error("a 5x5 card was given rules of another card");
    Cartela::BindRules(rules);
}

// Bets 0 to 4 map straight to backgrounds, 5 to 9 go through the same five again, and five larger
// bets are listed singly. So 7 gives 2 and 25 gives 2, while 10 gives -1.
int CartelaFvo3::FundoOf(int bet) {
    if (bet >= 0 && bet <= 4) return bet;
    if (bet >= 5 && bet <= 9) return bet - 5;
    switch (bet) {
        case 15: return 0;
        case 20: return 1;
        case 25: return 2;
        case 50: return 3;
        case 100: return 4;
        default: return -1;
    }
}

std::string CartelaFvo3::SoundOf(Rect5x5Pattern id, bool jackpot, int letter) {
    if (id == Cheia && jackpot) return kJackpotSound;
    if (id == Letra) return fmt::format("letter_{}", letter);
    for (const PrizeSound& sound : kSounds) {
        if (sound.id == id) return sound.sound;
    }
    throw std::out_of_range("the card has no such prize");
}

// The centre holds no number.
void CartelaFvo3::setNum(int index, int number) {
    Cartela::setNum(index, index == rect5x5::kFreeCentre ? 0 : number);
    pedras.at(static_cast<std::size_t>(index))->setNum(number);
}

void CartelaFvo3::setAposta(int bet) {
    txtAposta->text = FormatterUtils::ToStringNumber(bet);
    // A bet without a background, or an index past the sprites the scene supplied, leaves the
    // current sprite in place; the bet text changes either way.
    if (const int fundoIndex = FundoOf(bet); fundoIndex >= 0 && fundoIndex < std::ssize(fundos)) {
        fundo->sprite = fundos[static_cast<std::size_t>(fundoIndex)];
    }
}

void CartelaFvo3::check(const CardReport& report) {
    if (!report.counted) return;
    // The last marked cell is read only on a hit, as a ball that is not on this card marks nothing
    // new.
    if (report.hit) pedras[static_cast<std::size_t>(Rules().LastMarked())]->marca();
    Show(report);
    txtGanho->text = FormatterUtils::ToStringNumber(getPremio());
    Bingo::instance().UpdateGanhoUI();
    SyncAll();
}

void CartelaFvo3::SyncAll() {
    for (PedraFarvelum3* pedra : pedras) pedra->sync();
    for (MiniPremioFrv3* mini : miniPremio) mini->sync();
    for (FadeBorda* borda : bordas) borda->sync();
}

// Also reached through ShowRefresh, which repeats the events without marking a cell or rewriting
// the winnings text.
void CartelaFvo3::Show(const CardReport& report) {
    bool made = false;
    for (const CardEvent& event : report.events) {
        if (event.kind == CardEvent::Kind::NearMiss) {
            setmelado(event);
        } else {
            OnMade(event);
            made = true;
        }
    }
    CopyFromRules();
    if (made) DebugPrint(fmt::format("Alterou {}", Rules().BallsChecked()));
    // The test for a sound already playing keeps later balls from restarting it while the card
    // stays near its top prizes.
    if (sndSuspense && IsFilar() && !Rules().IsFull() && !sndSuspense->IsPlaying()) sndSuspense->Play();
    if (sndSuspense && Rules().IsFull()) sndSuspense->Stop();
}

// One new colour a near win. The bingo's and the full card's show on the magician at the centre.
void CartelaFvo3::setmelado(const CardEvent& nearMiss) {
    // The colour is taken once and used for both the cell and the mini table, so the two match.
    // Without a colour source every near win is grey.
    const int colour = cores ? cores->getCorMelada() : PedraFarvelum3::cinza;
    pedras.at(static_cast<std::size_t>(Rect5x5Rules::ShownOn(nearMiss)))
        ->setMelado(nearMiss.value, nearMiss.tier, colour);
    miniPremio.at(static_cast<std::size_t>(nearMiss.tier))->setMelada(nearMiss.cell, colour);
}

void CartelaFvo3::Celebrate(const std::string& sound, bool pauses) {
    SoundPrizeManager::PlayPrizeSound(sound);
    // Each name is kept once, however often it plays, and stays listed after it ends, until Reset.
    if (std::ranges::find(playing_, sound) == playing_.end()) playing_.push_back(sound);
    if (pauses) AddPause(SoundPrizeManager::PrizeSoundLength(sound));
}

void CartelaFvo3::OnMade(const CardEvent& made) {
    const auto id = static_cast<Rect5x5Pattern>(made.pattern);
    const int letter = Rules().letter;
    switch (id) {
        case Cheia:
            Celebrate(SoundOf(id, Rules().WonJackpot(), letter));
            ShowOverlay(id, true);
            ligaBloco(made.cells, kFullTier);
            FlyStar();
            return;
        // Qualified because Bingo is also the name of the type that check calls.
        case Rect5x5Pattern::Bingo: FlyStar(); break;
        // Four lines play their sound without adding a pause, so unless another pause is running
        // the cells go straight to their finished look.
        case QuatroLinhas: Celebrate(SoundOf(id, false, letter), false); return mostraLinhas();
        case TresLinhas:
        case DuasLinhas: Celebrate(SoundOf(id, false, letter)); return mostraLinhas();
        case Letra:
            if (letrasF) letrasF->setFeita(letter);
            Celebrate(SoundOf(id, false, letter));
            ligaBloco(made.cells, made.tier);
            if (letter >= 0 && letter < std::ssize(Letras)) Letras[static_cast<std::size_t>(letter)]->SetActive(true);
            return;
        case Farvelum:
            // The whole word: its fanfare over the letter's, once.
            Celebrate(SoundOf(id, false, letter), false);
            return;
        case Perimetro:
            // The corners and the outer lines lie on the perimeter, so their overlay and ribbons
            // give way to its own.
            ShowOverlay(QuatroCantos, false);
            linhas[0]->SetActive(false);
            linhas[4]->SetActive(false);
            break;
        default: break;
    }
    // Shared by the bingo, the perimeter and the patterns without a case. The sound comes first
    // because its pause must already be running when ligaBloco starts the flashing.
    Celebrate(SoundOf(id, false, letter));
    ShowOverlay(id, true);
    ligaBloco(made.cells, made.tier);
}

// Enabling the star starts its flight over.
void CartelaFvo3::FlyStar() {
    if (!zoom) return;
    // Switched off first, since a star still on from the bingo would not be enabled anew when the
    // card fills.
    zoom->SetActive(false);
    zoom->SetActive(true);
}

void CartelaFvo3::ShowOverlay(Rect5x5Pattern id, bool shown) {
    // Patterns without an overlay are passed over silently.
    if (const auto overlay = overlays.find(id); overlay != overlays.end()) overlay->second->SetActive(shown);
}

bool CartelaFvo3::IsShown(Rect5x5Pattern id) const {
    const auto overlay = overlays.find(id);
    return overlay != overlays.end() && overlay->second->activeSelf();
}

bool CartelaFvo3::IsLineShown(int line) const { return linhas.at(static_cast<std::size_t>(line))->activeSelf(); }

// Only the cell of the ball that made the pattern stops blinking on the tier's mini table.
void CartelaFvo3::ligaBloco(CellSet cells, int tier) {
    for (const int cell : cells) pedras[static_cast<std::size_t>(cell)]->setFeito();
    miniPremio.at(static_cast<std::size_t>(tier))->setFeito(Rules().LastMarked());
    bordas.at(static_cast<std::size_t>(tier))->node().SetActive(true);
    StartRoutine(animaLinha(cells));
}

void CartelaFvo3::mostraLinhas() {
    CellSet cells;
    for (int line = 0; line < std::ssize(rect5x5::kLinhas); ++line) {
        const CellSet lineCells = rect5x5::kLinhas[static_cast<std::size_t>(line)];
        const bool complete = (lineCells - Rules().Marked()).Empty();
        linhas[static_cast<std::size_t>(line)]->SetActive(complete);
        if (complete) cells |= lineCells;
    }
    StartRoutine(animaLinha(cells));
}

// The pattern flashes red and black while it holds the draw.
Routine CartelaFvo3::animaLinha(CellSet cells) {
    cells.Remove(rect5x5::kFreeCentre);
    // The pause is tested once per red and black cycle of 0.4 seconds, so the flashing can run on
    // for up to that long after the pause ends.
    while (inPause()) {
        for (const int cell : cells) pedras[static_cast<std::size_t>(cell)]->setVermelho();
        co_await Seconds(kFlashSeconds);
        for (const int cell : cells) pedras[static_cast<std::size_t>(cell)]->setPreto();
        co_await Seconds(kFlashSeconds);
    }
    for (const int cell : cells) pedras[static_cast<std::size_t>(cell)]->setFeito();
}

bool CartelaFvo3::IsPlayingPremioAnimation() const {
    return Cartela::IsPlayingPremioAnimation() ||
           std::ranges::any_of(playing_, [](const std::string& sound) { return SoundPrizeManager::IsPlaying(sound); });
}

void CartelaFvo3::StopPremioAnimation() {
    Cartela::StopPremioAnimation();
    // The names stay in the list, so a second call is harmless and Reset can clear them
    // afterwards.
    for (const std::string& sound : playing_) SoundPrizeManager::StopPrizeSound(sound);
}

void CartelaFvo3::Reset() {
    // Has to precede the clearing of playing_, which names the sounds to stop.
    StopPremioAnimation();
    Cartela::Reset();
    // Stops the flashing before the cells are restored below; a routine left waiting would wake
    // and paint them as made in the next game.
    StopAllRoutines();
    playing_.clear();
    if (sndSuspense) sndSuspense->Stop();
    for (PedraFarvelum3* pedra : pedras) pedra->normaliza();
    for (MiniPremioFrv3* mini : miniPremio) mini->fullReset();
    for (FadeBorda* borda : bordas) borda->node().SetActive(false);
    for (Node* line : linhas) line->SetActive(false);
    for (const auto& [id, overlay] : overlays) overlay->SetActive(false);
    for (Node* letter : Letras) letter->SetActive(false);
    if (zoom) zoom->SetActive(false);
    txtGanho->text = "0";
}

}  // namespace vorandel
