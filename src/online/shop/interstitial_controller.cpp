/*
 * Keeps one advert object for the whole app and passes the requests to load, query and show it on
 * to that object.
 */
#include "online/shop/interstitial_controller.h"

#include "engine/core/services.h"
#include "foundation/logg.h"
#include "lobby/settings/publisher.h"
#include "platform/providers/adverts.h"

namespace vorandel::InterstitialController {
namespace {

constexpr std::string_view kTag = "InterstitialController";

// Built at first use. The id has to be declared before the advert, because members are initialized
// in that order and the advert is created from it.
struct State {
    std::string interstitialId = Publisher::Load().interstitialId;
    std::shared_ptr<Advert> interstitial = Service<Adverts>().Create(AdFormat::Interstitial, interstitialId);
};

}  // namespace

void RequestInterstitial() {
    const State& state = AppState<State>();
    Logg::Log(kTag, "RequestInterstitial id=" + state.interstitialId);
    state.interstitial->Load();
}

bool IsInterstitialLoaded() { return AppState<State>().interstitial->IsLoaded(); }

void ShowInterstitial() {
    if (IsInterstitialLoaded()) AppState<State>().interstitial->Show();
}

}  // namespace vorandel::InterstitialController
