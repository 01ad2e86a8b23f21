// The slot's sounds. Each operation plays one from its start, and does nothing outside the slot's scene.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

// A singleton, so that any part of the slot can play a sound by a static call without holding a
// reference. BuildSounds adds it and fills in its sources.
class GrimselSounds final : public Singleton<GrimselSounds> {
public:
    // The sources are components of the same node and aren't owned here. Play follows the pointer
    // without a test, so each one must be set before its operation is called.
    AudioSource* coin = nullptr;
    AudioSource* acumulado = nullptr;
    AudioSource* bonus = nullptr;
    AudioSource* premioNormal = nullptr;
    AudioSource* premioBaixo = nullptr;
    AudioSource* premioMedio = nullptr;
    AudioSource* premioAlto = nullptr;
    AudioSource* slot = nullptr;
    AudioSource* line = nullptr;
    AudioSource* win = nullptr;
    AudioSource* music = nullptr;
    AudioSource* error = nullptr;
    AudioSource* reelStop = nullptr;

    static void PlayCoin() { Play(&GrimselSounds::coin); }
    static void PlayAcumulado() { Play(&GrimselSounds::acumulado); }
    static void PlayBonus() { Play(&GrimselSounds::bonus); }
    static void PlayPremioNormal() { Play(&GrimselSounds::premioNormal); }
    static void PlayPremioBaixo() { Play(&GrimselSounds::premioBaixo); }
    static void PlayPremioMedio() { Play(&GrimselSounds::premioMedio); }
    static void PlayPremioAlto() { Play(&GrimselSounds::premioAlto); }
    static void PlaySlot() { Play(&GrimselSounds::slot); }
    static void PlayLine() { Play(&GrimselSounds::line); }
    static void PlayWin() { Play(&GrimselSounds::win); }
    static void PlayMusic() { Play(&GrimselSounds::music); }
    static void PlayError() { Play(&GrimselSounds::error); }
    static void PlayReelStop() { Play(&GrimselSounds::reelStop); }

    // WinSound::None plays nothing.
    static void PlayLineWin(WinSound sound);

private:
    // Makes this the instance that HasInstance reports; until then the static operations do
    // nothing.
    void OnCreate() override { Claim(); }
    // Takes the member rather than the source itself, so callers need no instance to name it.
    static void Play(AudioSource* GrimselSounds::*source);
};

}  // namespace vorandel
