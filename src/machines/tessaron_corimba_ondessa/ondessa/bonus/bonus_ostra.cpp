/*
 * Runs one showing of the oyster game. OnEnable closes the oysters and keeps them inert until
 * prepara has dealt, started the countdown and set ready_. Each press then goes through round_,
 * which decides what it yields, until an empty oyster or an empty bar leads to endBonus. That
 * shows the rest and schedules fim, which reports the total. pausado_ holds up the countdown
 * alone, while ready_ and terminando_ bound the time in which oysters can be opened.
 */
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ostra.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/debug_log.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/formatter_utils.h"
#include "foundation/sound_manager.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

using namespace ondessa_bonus::oysters;

constexpr Color kOpened{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kMissed{1, 1, 1, 0.5f};

}  // namespace

void Ostra::fechaOstra() {
    ostra->sprite = ostras[0];
    btOstra->interactable = true;
    txtValor->text.clear();
    aberta_ = false;
}

void Ostra::abreOstra(int valor) {
    Show(valor, kOpened);
    aberta_ = true;
}

// Leaves aberta_ false, since that flag stands for the player's own picks and not for every shell
// shown open.
void Ostra::desativaOstra(int valor) { Show(valor, kMissed); }

void Ostra::Show(int valor, Color color) {
    btOstra->interactable = false;
    ostra->sprite = ostras[1];
    txtValor->text = std::to_string(valor);
    txtValor->SetColor(color);
}

void BonusOstra::OnStart() { SoundManager::ConfigAudios(node()); }

// The oysters close at once, but open only once their pearls are dealt.
void BonusOstra::OnEnable() {
    CancelInvoke();
    ready_ = terminando_ = pausado_ = reported_ = false;
    round_ = Round(Bed{});
    for (Ostra* ostra : ostras) {
        ostra->fechaOstra();
        // fechaOstra has just made the button live, so it is turned off again until the deal.
        ostra->btOstra->interactable = false;
    }
    txtTotal->text = "0";
    sldTempo->Set(ondessa_bonus::kSeconds);
    Invoke("prepara", ondessa_bonus::kDealSeconds, [this] { prepara(); });
}

// Whatever was still to come of this showing goes with it, the report too.
void BonusOstra::OnDisable() {
    CancelInvoke();
    ready_ = false;
}

void BonusOstra::prepara() {
    sndBGM->loop = true;
    sndBGM->Play();
    txtTotal->text = "0";
    alePremio();
    pausado_ = terminando_ = false;
    sldTempo->Set(ondessa_bonus::kSeconds);
    // Without this, a countdown already running would go on beside the new one and empty the bar
    // twice as fast.
    CancelInvoke("marcaTempo");
    InvokeRepeating("marcaTempo", 1, 1, [this] { marcaTempo(); });
    // Set last, so that playing() stays false until the pearls, the bar and the countdown are in
    // place.
    ready_ = true;
}

void BonusOstra::alePremio() {
    Deal(ondessa_bonus::oysters::Deal(controller ? controller->BonusDeal() : SharedRandom()));
    std::string dealt = "premios";
    for (const int premio : premios()) dealt += " " + std::to_string(premio);
    DebugPrint(dealt);
}

void BonusOstra::Deal(const Bed& bed) {
    round_ = Round(bed);
    // Closing also makes every button live again, so this is what opens the oysters to the player
    // after the deal.
    for (Ostra* ostra : ostras) ostra->fechaOstra();
}

void BonusOstra::abreOstra(int index) {
    if (!playing()) return;
    const std::optional<int> premio = round_.Open(index);
    if (!premio) return;
    if (*premio > 0) {
        playSnd(sndAbre[1]);
        ostras[index]->abreOstra(*premio);
        txtTotal->text = FormatterUtils::ToStringNumber(total());
    } else {
        // Opened before endBonus, which dims every oyster whose aberta_ is still false and would
        // otherwise treat this one as missed.
        ostras[index]->abreOstra(0);
        playSnd(sndAbre[0]);
        endBonus();
    }
}

void BonusOstra::marcaTempo() {
    // A tick that falls within a sound's pause is dropped, not made up later, so the player loses
    // no time to the sound.
    if (pausado_ || terminando_) return;
    if (sldTempo->value() > 0) {
        sldTempo->Set(sldTempo->value() - 1);
    } else {
        endBonus();
    }
}

// Once a showing.
void BonusOstra::endBonus() {
    if (terminando_) return;
    round_.End();
    for (int i = 0; i < kOysters; ++i) {
        if (!ostras[i]->aberta()) ostras[i]->desativaOstra(premios()[i]);
    }
    sndBGM->Stop();
    terminando_ = true;
    CancelInvoke("marcaTempo");
    Invoke("fim", ondessa_bonus::kEndSeconds, [this] { fim(); });
}

void BonusOstra::fim() {
    if (std::exchange(reported_, true)) return;
    // The total is read here, after the closing wait, so round_ has to stay untouched between
    // endBonus and this call.
    controller->recebeBonus(total(), kBonusOstras);
}

void BonusOstra::playSnd(const AudioClip& clip) {
    StartRoutine(pausa(clip.length()), "pausa");
    sndCtl->PlayOneShot(clip);
}

Routine BonusOstra::pausa(double seconds) {
    pausado_ = true;
    co_await Seconds(seconds);
    pausado_ = false;
}

}  // namespace vorandel
