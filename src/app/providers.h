// Picks the outside providers. Each is a local stand-in here, shown on a sheet of the game's own.
#pragma once

namespace vorandel {

class Services;

// Adds sign-in, the store, adverts and the review sheet. Needs the device, the preferences and the backend's issuer.
void InstallProviders(Services& services);

}  // namespace vorandel
