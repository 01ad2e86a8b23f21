// Keeps what a bonus game covers from being drawn while the game is shown, so that the picture isn't painted twice.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace vorandel {

class Canvas;

class MachineCover final : public Component {
public:
    Handle<Canvas> covered;    // of the machine, disabled while a game is shown
    std::vector<Node*> games;  // that cover it, this one among them

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorandel
