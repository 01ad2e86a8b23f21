/*
 * Installs two callbacks: one answers configuration reads from the title data, the other uploads a
 * changed total and then raises its analytics event. The upload carries the new total, while the
 * event carries the change as well.
 */
#include "online/services/online_services.h"

#include "foundation/config_data.h"
#include "foundation/prefs.h"
#include "online/services/analytics_manager.h"
#include "online/services/playfab_prefs.h"
#include "online/services/playfab_title_data.h"

namespace vorandel {

void ConnectOnlineServices() {
    ConfigSource::SetRemote([](const std::string& name) { return PlayFabTitleData::ReadString(name); });
    Prefs::TotalChanged().Connect([](const std::string& key, const std::string& eventName, int amount, int total) {
        PlayFabPrefs::UploadPrefs(key, total);
        AnalyticsManager::Raise(eventName, "amount", amount, "total", total);
    });
}

}  // namespace vorandel
