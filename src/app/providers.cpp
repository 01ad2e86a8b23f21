/*
 * Registers simulated sign-in, adverts, reviews and purchases as services and connects each one's
 * prompt to the sheet that shows it. The ProviderFaults object comes first because adverts,
 * reviews and the store share it.
 */
#include "app/providers.h"

#include "engine/core/assets.h"
#include "online/accounts/sign_in_sheet.h"
#include "online/shop/sheets/advert_sheet.h"
#include "online/shop/sheets/payment_sheet.h"
#include "online/shop/sheets/review_sheet.h"
#include "platform/device.h"
#include "platform/preference_store.h"
#include "platform/providers/simulated_review.h"
#include "platform/providers/simulated_sign_in.h"

namespace vorandel {

void InstallProviders(Services& services) {
    PreferenceStore& preferences = Service<PreferenceStore>();
    const LocalIssuer& issuer = Service<LocalIssuer>();
    const Device& device = Service<Device>();
    const ProviderFaults& faults = services.Emplace<ProviderFaults>();

    services.Emplace<SimulatedSignIn>(services, preferences, issuer, device).onPrompt.Connect(SignInSheet::Prompt);
    services.Emplace<Adverts, SimulatedAdverts>(faults).onPrompt.Connect(AdvertSheet::Prompt);
    services.Emplace<AppReview, SimulatedReview>(faults).onPrompt.Connect(ReviewSheet::Prompt);

    // Without the catalogue file the store is given an empty text.
    const std::string prices = AppState<Assets>().ReadText(SimulatedStore::kCatalogFile).value_or("");
    auto& store = services.Emplace<SimulatedStore>(prices, preferences, issuer, device, faults);
    // One object under two types: the game asks for InAppStore, while SimulatedStore remains its
    // owner's entry.
    services.Lend<InAppStore>(store);
    store.onPrompt.Connect(PaymentSheet::Prompt);
    // Polls the store at the end of every world step.
    World::Current().onStepEnd.Connect([&store] { store.Poll(); });
}

}  // namespace vorandel
