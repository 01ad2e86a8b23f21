// The sounds that every scene shares, and the player's sound settings applied to audio sources. Its node outlives the
// scenes, so it also hosts fades and delayed actions that must go on after their screen is gone.
#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace vorandel {

class SoundManager : public SingletonPersistanceAuto<SoundManager> {
public:
    // Paga: the coin count of a payment, which loops until it is stopped.
    static void PlayPaga() { instance().paga->Play(); }
    static void StopPaga() { instance().paga->Stop(); }
    static void PlayWin1() { instance().win1->Play(); }
    static void PlayWin2() { instance().win2->Play(); }
    static void PlayClick() { instance().click->Play(); }

    // From now on the source follows the music settings, not the switch of the sound effects. A builder may call it.
    static void RegisterMusic(AudioSource& source);
    // The stored volume, or 0 while music is off.
    static float MusicVolume();

    // Each sets volumes from the settings: of one source, of all on and below a node (inactive ones too), and of all.
    static void ConfigAudio(AudioSource& source);
    static void ConfigAudios(Node& node);
    static void ConfigAllAudios();

    AudioSource* paga = nullptr;
    AudioSource* win1 = nullptr;
    AudioSource* win2 = nullptr;
    AudioSource* click = nullptr;

private:
    void OnCreate() override;
};

}  // namespace vorandel
