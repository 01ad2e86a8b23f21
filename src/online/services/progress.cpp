/*
 * Applies each gain to the local prefs first, then adds the same amount under its key in
 * PlayFabDataManager.
 */
#include "online/services/progress.h"

#include "foundation/prefs.h"
#include "online/services/playfab_data_manager.h"

namespace vorandel::Progress {

void AddExperience(float amount) {
    Prefs::AddExperience(amount);
    PlayFabDataManager::AddValue(kExperienceKey, amount);
}

void AddScore(int points) {
    Prefs::AddScore(points);
    PlayFabDataManager::AddValue(kScoreKey, points);
}

}  // namespace vorandel::Progress
