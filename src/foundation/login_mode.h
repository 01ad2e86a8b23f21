// How the player last logged in. The numbers are stored, so they never change.
#pragma once

namespace vorandel {

enum class LoginMode { None = 0, Guest = 1, Facebook = 2, Google = 3, GameCenter = 4 };

}  // namespace vorandel
