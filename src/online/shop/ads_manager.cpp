/*
 * Initializes the advert service at start and sets the publisher's test devices right after that
 * call, not in its callback.
 */
#include "online/shop/ads_manager.h"

#include "engine/core/debug_log.h"
#include "lobby/settings/publisher.h"
#include "platform/providers/adverts.h"

namespace vorandel {

void AdsManager::OnStart() {
    Adverts& adverts = Service<Adverts>();
    adverts.Initialize([] { DebugPrint("MobilesAds.Initialize successful"); });
    adverts.SetTestDeviceIds(Publisher::Load().deviceIds);
}

}  // namespace vorandel
