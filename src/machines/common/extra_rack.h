// The slots in which a game's extra balls come to rest, one a slot in the order of the sale: a ball that was bought
// shows lit, one that wasn't shows dimmed once the offer closes, and a slot whose ball comes free may wear a mark.
// A machine's drawer, fence or block holds one and fills it as its balls arrive.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"

namespace vorandel {

class Node;
class PathBall;

class ExtraRack {
public:
    std::vector<Vec2> slots;       // where each ball rests, in the balls' parent's space
    std::vector<PathBall*> balls;  // one a slot
    Node* freeMark = nullptr;      // where a machine marks the slot of a free ball; it moves to that slot
    // How the machine shows one of its balls at a place with a number: among the balls that it puts away at a reset.
    std::function<void(PathBall& ball, Vec2 position, int number)> place;

    // The slots filled, which is also the next one to fill.
    int Filled() const { return filled_; }
    bool Full() const { return filled_ >= std::ssize(slots); }

    // Into the next slot, lit; nothing once the rack is full.
    PathBall* Put(int number);
    // Into the next slot, dimmed: a ball that the player didn't buy.
    PathBall* PutUnbought(int number);
    // The mark goes to `slot`'s place and shows.
    void MarkFree(int slot);
    // Every slot empty and the mark hidden, for the next offer.
    void Clear();

private:
    int filled_ = 0;
};

}  // namespace vorandel
