/*
 * Chooses the sound for the grade of a line's win, and plays any source through a pointer to
 * member, which is followed only when the scene's instance exists.
 */
#include "slot/grimsel_sounds.h"

namespace vorandel {

void GrimselSounds::PlayLineWin(WinSound sound) {
    switch (sound) {
        case WinSound::None: return;
        case WinSound::Normal: return PlayPremioNormal();
        case WinSound::Baixo: return PlayPremioBaixo();
        case WinSound::Medio: return PlayPremioMedio();
        case WinSound::Alto: return PlayPremioAlto();
        case WinSound::Bonus: return PlayBonus();
    }
}

void GrimselSounds::Play(AudioSource* GrimselSounds::*source) {
    if (HasInstance()) (instance().*source)->Play();
}

}  // namespace vorandel
