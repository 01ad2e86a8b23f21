// The script lines that the soak adds, so that `drive` can replay all that it does and checks.
#pragma once

#include "lab/script.h"

namespace vorandel::lab {

void StartAudit(ScriptLine& line);
void Prove(ScriptLine& line);
void LoadScene(ScriptLine& line);
void TakeAccountOver(ScriptLine& line);
// A defect put in on purpose, to show that the soak finds it. It outlasts restarts.
void Plant(ScriptLine& line);

}  // namespace vorandel::lab
