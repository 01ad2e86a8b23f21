// Where Senquet's balls go. A drawn ball comes in at one of three mouths under the sun disc, runs along the chute over
// the pyramid and drops into its place: the pyramid fills from its base up, each course from the middle outward, so
// that no ball falls through another. An extra ball runs down the right-hand side and along the ledge into its slot,
// which fill from the left, so that it passes only empty ones.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"

namespace vorandel::senquet {

// The left mouth, the middle one under the disc, the right one; balls come in by turns.
inline constexpr std::array<Vec2, 3> kEntries = {{{-190, 146}, {0, 146}, {190, 146}}};
inline constexpr float kChuteY = 146;
// The courses of the pyramid, from its base: eight balls, then seven, down to three at the top.
inline constexpr int kCourses = 6;
inline constexpr int kBaseCourse = 8;
inline constexpr float kBaseY = -26;
inline constexpr float kCoursePitch = 28;
inline constexpr float kBallPitch = 34;
// The ledge of the extra balls.
inline constexpr int kSlots = 9;
inline constexpr float kLedgeY = -84;
inline constexpr float kFirstSlotX = -160;
inline constexpr float kSlotPitch = 40;
inline constexpr float kSideX = 197;  // the right-hand side, beyond the pyramid's base, behind the pylon

// The resting places, in the order in which they fill.
std::vector<Vec2> RestingPlaces();
// Each drawn ball's path, from its entry into its resting place.
std::vector<std::vector<Vec2>> Paths(int balls);
constexpr Vec2 SlotPlace(int slot) { return {kFirstSlotX + kSlotPitch * static_cast<float>(slot), kLedgeY}; }
// An extra ball's path, from its entry into its slot.
std::vector<Vec2> ExtraPath(int slot);

}  // namespace vorandel::senquet
