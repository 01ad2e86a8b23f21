// Keeps what a bonus game covers from being drawn while the game is shown, so that the picture isn't painted twice, and
// holds the machine's music, which would clash with the game's own.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;
class Canvas;

class MachineCover final : public Component {
public:
    Handle<Canvas> covered;    // of the machine, disabled while a game is shown
    std::vector<Node*> games;  // that cover it, this one among them

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<AudioSource>> held_;  // music that was playing, to start again
};

}  // namespace vorandel
