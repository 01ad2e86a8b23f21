// Coins or stars of experience that are made at one place and fly to another, such as the top bar's count. Nothing in
// the game asks for them: the top bar's own payment throws its coins.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/node.h"

namespace vorandel {

class Particulas final : public Component {
public:
    static constexpr float kCoinSpeed = 3;  // units a move
    static constexpr float kXpSpeed = 5;
    static constexpr double kMoveDelay = 0.001;  // seconds between moves
    static constexpr double kLingerSeconds = 3;
    static constexpr float kArrived = 0.01f;  // units from the end

    // Set by the scene: what each kind is made of.
    Builder pCoins;
    Builder pXp;
    bool mover = false;  // they fly to the end; otherwise they stay where they were made

    float speed = 1;
    double delay = kMoveDelay;
    Handle<Node> part;  // the particles in the air, if any

    // Makes the particles at `startPos` and flies them to `endPos`; with `autoDestroy` they stop coming and go after
    // a while. Nothing while some are in the air.
    void DrawPart(Node& startPos, Node& endPos, bool isCoin, bool autoDestroy);
    void DestroyParticles();

private:
    Routine showPart(Handle<Node> startPos, Handle<Node> endPos, bool isCoin, bool autoDestroy);
};

}  // namespace vorandel
