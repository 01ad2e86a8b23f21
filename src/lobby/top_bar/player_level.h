// The level bar: the player's level on a star, and the way to the next one.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/scene/node.h"

namespace vorandel {

class PlayerLevel final : public Component {
public:
    Text* txtPct = nullptr;
    Text* txtLvl = nullptr;
    Image* sldLevel = nullptr;

    // Shows the stored experience.
    void UpdateUI();
    void UpdateXp(float experience);
};

// The star overhangs the left end of `width`.
PlayerLevel& BuildPlayerLevel(Node& parent, Vec2 at, float width);

}  // namespace vorandel
