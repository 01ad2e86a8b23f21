// On the daily wheel's pointer: ticks each time that its collider meets a peg.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/motion/collider.h"

namespace vorandel {

class RoletaSnd final : public Component {
public:
    AudioSource* sndRol = nullptr;
    AudioClip roleta;

private:
    void OnCreate() override {
        node().Get<Collider>()->onEnter.Connect(*this, [this](Collider&) { sndRol->PlayOneShot(roleta); });
    }
};

}  // namespace vorandel
