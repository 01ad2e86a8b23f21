// A cauldron and its number, shown by animators with an integer parameter "state". The cauldron game's own scene flips
// through pictures instead and has neither.
#pragma once

#include "engine/audio/audio_source.h"

namespace vorandel {

class CaldeiraControl final : public Component {
public:
    enum State { CauldronOpening = 1, PumpkinIdle, PumpkinOpening };

    // Opens the pot, to the sound of the scene's object "caldCam". A cauldron that wasn't picked stays shut.
    void play();

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<AudioSource> snd_;
    bool abobora_ = false;
};

class CaldeiraNumControl final : public Component {
public:
    bool bonus = false;  // the animator is left alone

    void setValor(int v, bool isBonus);

private:
    void OnStart() override { state_ = 0; }
    void OnUpdate() override;

    int state_ = 0;
};

}  // namespace vorandel
