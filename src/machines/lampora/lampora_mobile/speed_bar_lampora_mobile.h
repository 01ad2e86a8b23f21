// Shows the draw's speed as a row of rising bars, and says so while turbo overrides it.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "foundation/prefs.h"

namespace vorandel {

class SpeedBarLamporaMobile final : public Component {
public:
    std::vector<Image*> bars;  // one for each speed, and all lit at first
    AudioSource* blip = nullptr;
    Node* turboSign = nullptr;  // optional

    void setSpeed(int speed) {
        for (int bar = 0; bar < std::ssize(bars); ++bar) bars[bar]->color.a = bar <= speed ? 1 : kUnlit;
        blip->pitch = 1 + kPitchStep * static_cast<float>(speed);
        blip->Play();
    }

private:
    static constexpr float kUnlit = 0.16f;
    static constexpr float kPitchStep = 0.125f;

    void OnUpdate() override {
        if (turboSign) turboSign->SetActive(Prefs::GetTurbo());
    }
};

}  // namespace vorandel
