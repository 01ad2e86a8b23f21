// One of the strawberries that the strawberry game and the double-or-nothing both grow.
#pragma once

#include "slot/bonus/bonus_stage.h"

namespace vorandel {

class Berry final : public Component {
public:
    Flipbook* flipbook = nullptr;
    Text* label = nullptr;  // on a ribbon, hidden at first
    Frames idleFrames;
    bool aberto = false;  // opened

    // It glances about and blinks, out of step with its neighbours.
    void Idle();
    void ShowLabel(std::string text);

private:
    void OnStart() override { Idle(); }
};

// A button named "morango" and its number, with a `Berry`.
Button* BuildBerry(BonusStage& stage, Node& parent, Vec2 at, float scale);

}  // namespace vorandel
