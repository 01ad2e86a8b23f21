// The pictures, names and lights that the machine, its pay table and its bonus games have in common.
#pragma once

#include "engine/motion/particle_system.h"
#include "slot/rules/jackpots.h"
#include "slot/rules/symbols.h"

namespace vorandel {

Sprite SpriteOfSymbol(SlotSymbol symbol);
Sprite PlaqueOfJackpot(SlotJackpot jackpot);
// A key of the texts.
const char* NameOfJackpot(SlotJackpot jackpot);

// They drift over the area for as long as it is active.
void AddFireflies(Node& parent, Vec2 at, Vec2 area, float perSecond);
// Waits for `Emit`, and the sparks stay behind when its node moves on. `scale` is of their size and their speed.
ParticleSystem& AddSparks(Node& parent, float scale = 1);

}  // namespace vorandel
