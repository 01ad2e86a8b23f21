/*
 * Fills the slots in order through `filled_`, which serves as both count and next index, and shows
 * the balls through the machine's `place`.
 */
#include "machines/common/extra_rack.h"

#include "engine/scene/node.h"
#include "machines/common/path_ball.h"

namespace vorandel {

PathBall* ExtraRack::Put(int number) {
    if (Full()) return nullptr;
    // A rack with fewer balls than slots throws here, before anything has moved.
    PathBall& ball = *balls.at(filled_);
    place(ball, slots[filled_], number);
    ++filled_;
    return &ball;
}

PathBall* ExtraRack::PutUnbought(int number) {
    PathBall* ball = Put(number);
    if (ball) ball->Dim();
    return ball;
}

void ExtraRack::MarkFree(int slot) {
    if (!freeMark) return;
    freeMark->position = slots.at(slot);
    freeMark->SetActive(true);
}

void ExtraRack::Clear() {
    filled_ = 0;
    for (PathBall* ball : balls) ball->node().SetActive(false);
    if (freeMark) freeMark->SetActive(false);
}

}  // namespace vorandel
