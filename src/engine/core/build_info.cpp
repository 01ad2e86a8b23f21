/*
 * Takes both values from macros set when the program is compiled.
 */
#include "engine/core/build_info.h"

namespace vorandel {

BuildInfo::BuildInfo() : version(VORANDEL_VERSION), development(VORANDEL_DEVELOPMENT) {}

}  // namespace vorandel
