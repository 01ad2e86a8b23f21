// The one full-screen advert: loaded at login and when a bingo machine opens, shown on the way back to the lobby.
#pragma once

namespace vorandel::InterstitialController {

// Loads another even when one is loaded.
void RequestInterstitial();
bool IsInterstitialLoaded();
// Does nothing unless one is loaded.
void ShowInterstitial();

}  // namespace vorandel::InterstitialController
