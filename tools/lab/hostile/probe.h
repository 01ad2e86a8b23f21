// The quick way to the code that reads outside data: the online services, the records, the outcome engine and the
// picture cache, on a backend in memory and without a scene.
#pragma once

#include "lab/hostile/attack.h"

namespace vorandel::lab {

void ProbeUnder(Attack& attack, bool printLog);

}  // namespace vorandel::lab
