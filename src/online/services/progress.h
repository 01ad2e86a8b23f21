// The one way to earn experience and score in play. As with `Coins`, each call changes the stored figure and notes the
// same change in the batch in one step, so the two can't drift apart. It refreshes nothing on screen.
#pragma once

namespace vorandel::Progress {

void AddExperience(float amount);
void AddScore(int points);

}  // namespace vorandel::Progress
