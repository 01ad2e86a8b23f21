// The lab's hold on accounts: a second device, the weekly score and the sign-in providers.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

void RunOnOtherDevice(ScriptLine& line);
void EarnScore(ScriptLine& line);
void AddSignInFault(ScriptLine& line);

}  // namespace vorandel::lab
