/*
 * Makes one set of particles beside this node and, if `mover` is set, steps it towards a second
 * node until it arrives. `DrawPart` only starts the `showPart` routine, which does its work across
 * many waits. `part` is the state they share with `DestroyParticles`: while it holds a node, no
 * new set is made.
 */
#include "machines/legacy/farvelum3/particulas.h"

#include <cmath>
#include <numbers>

#include "engine/core/debug_log.h"
#include "engine/core/geometry.h"
#include "engine/motion/particle_system.h"

namespace vorandel {
namespace {

// The picture's half height in units: the particles were drawn for a view 2.5 units high.
constexpr float kHalfViewHeight = kPictureSize.y / 2 / kUnit;
constexpr float kDrawnForHalfHeight = 2.5f;

float WorldRotation(const Node& node) {
    const Vec2 right = node.WorldTransform().right;
    return std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void Particulas::DrawPart(Node& startPos, Node& endPos, bool isCoin, bool autoDestroy) {
    StartRoutine(showPart(startPos, endPos, isCoin, autoDestroy), "showPart");
}

Routine Particulas::showPart(Handle<Node> startPos, Handle<Node> endPos, bool isCoin, bool autoDestroy) {
    if (part || !startPos) co_return;
    speed = isCoin ? kCoinSpeed : kXpSpeed;
    delay = kMoveDelay;
    const Builder& look = isCoin ? pCoins : pXp;
    Node& parent = node().parent() ? *node().parent() : node();
    Node& made = parent.Instantiate(isCoin ? "coins" : "xp", look ? look : Builder([](Node&) {}));
    made.tag = "clone";
    made.SetWorldPosition(startPos->WorldPosition());
    // The difference is the local rotation that leaves the particles turned as `startPos` is in
    // the world: 90 degrees under a parent at 30 gives 60.
    made.rotation = WorldRotation(*startPos) - WorldRotation(parent);
    part = made;
    if (autoDestroy) {
        for (ParticleSystem* system : made.GetAllInChildren<ParticleSystem>(true)) {
            if (system->style.duration == 0) system->Stop();
        }
    }
    made.scale = Uniform(kHalfViewHeight / kDrawnForHalfHeight);
    if (mover) {
        // Either node may go during a wait, so both handles are tested before a step. The end's
        // position is read afresh, so a moving target is followed.
        while (part && endPos && Distance(part->WorldPosition(), endPos->WorldPosition()) > kArrived * kUnit) {
            part->SetWorldPosition(MoveTowards(part->WorldPosition(), endPos->WorldPosition(), speed * kUnit));
            co_await Seconds(delay);
        }
    }
    co_await Seconds(kLingerSeconds);
    // Without `autoDestroy`, `part` stays held and blocks later calls until `DestroyParticles` is
    // called.
    if (autoDestroy && part) DestroyParticles();
}

void Particulas::DestroyParticles() {
    if (!part) {
        DebugPrint("DestroyParticles failed part null");
        return;
    }
    part->Destroy();
    part = {};
}

}  // namespace vorandel
