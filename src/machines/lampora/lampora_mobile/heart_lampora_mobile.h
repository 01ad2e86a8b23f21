// The heart of a card that lacks one number to be full. It beats in jumps, like a sprite of three pictures.
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace vorandel {

class HeartLamporaMobile final : public Component {
    static constexpr std::array kBeat = {1.4f, 1.0f, 1.2f};
    static constexpr double kBeatSeconds = 0.2;

    void OnEnable() override {
        tm_ = 0;
        bate();
        InvokeRepeating("bate", kBeatSeconds, kBeatSeconds, [this] { bate(); });
    }
    void OnDisable() override { CancelInvoke(); }
    void bate() { node().scale = Uniform(kBeat[tm_++ % kBeat.size()]); }

    std::size_t tm_ = 0;
};

}  // namespace vorandel
