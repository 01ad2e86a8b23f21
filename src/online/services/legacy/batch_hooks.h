// For a machine that would drive the batch itself. None does: the batch follows the scenes.
#pragma once

#include "online/services/playfab_data_manager.h"

namespace vorandel {

inline void OnLoadGameScene() { PlayFabDataManager::InitSession(); }
inline void OnUnloadGameScene() { PlayFabDataManager::EndSession(); }
inline void OnChangeData() { PlayFabDataManager::WriteData(); }

}  // namespace vorandel
