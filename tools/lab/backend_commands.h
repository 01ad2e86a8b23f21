// The lab's hold on the backend: its trace, its faults, its clock and its coins.
#pragma once

#include <string>

#include "lab/script.h"

namespace vorandel::lab {

// Starts the file afresh. The action, run at each launch, has that application's exchanges written to it.
Action TraceTo(const std::string& path);

void AddFault(ScriptLine& line);
void MoveClock(ScriptLine& line);
void SetTitleData(ScriptLine& line);
void SetCoins(ScriptLine& line);
void ExpectCoinsAgree(ScriptLine& line);

}  // namespace vorandel::lab
