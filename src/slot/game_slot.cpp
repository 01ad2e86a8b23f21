/*
 * Starts loading the no-funds screen asynchronously as soon as the slot starts.
 */
#include "slot/game_slot.h"

#include "bingo/shell/no_funds_screen.h"
#include "foundation/resources_helper.h"

namespace vorandel {

void GameSlot::OnStart() { StartRoutine(ResourcesHelper::LoadingManagerAsync<NoFundsScreen>()); }

}  // namespace vorandel
