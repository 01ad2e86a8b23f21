// Checks on addresses, which may come from the backend or from other players.
#pragma once

#include <string_view>

namespace vorandel {

// True when the address starts with `scheme` ("https://") in any case, has something after it, and holds no control
// character.
bool HasScheme(std::string_view url, std::string_view scheme);

// What may be handed to the desktop.
inline bool IsOpenableLink(std::string_view url) { return HasScheme(url, "https://") || HasScheme(url, "mailto:"); }

// What may be downloaded.
inline bool IsWebAddress(std::string_view url) { return HasScheme(url, "https://") || HasScheme(url, "http://"); }

}  // namespace vorandel
