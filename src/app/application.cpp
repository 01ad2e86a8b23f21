/*
 * Assembles the game in its constructor and then advances it one world step at a time. The
 * constructor registers the services, ties the preference store, downloads and backend to the
 * world's step signals, fills the catalog, settles an interrupted game and loads the first scene.
 * During a step the store settles the previous commit at the beginning and begins a new one at the
 * end, and the picture waits for the disk.
 */
#include "app/application.h"

#include "app/catalog.h"
#include "app/providers.h"
#include "app/storage_notices.h"
#include "bingo/game_left_under_way.h"
#include "engine/core/debug_log.h"
#include "engine/core/random.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "foundation/time_manager.h"
#include "online/services/online_services.h"
#include "platform/backend/backend_client.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/downloads/picture_downloads.h"
#include "platform/preference_store.h"
#include "slot/spin_under_way.h"

namespace vorandel {

void SettleWhatACrashCutShort() {
    SettleGameLeftUnderWay();
    SettleSpinLeftUnderWay();
}

Application::Application(const Settings& settings, const Host& host) {
    // Connected before any service is created, so that lines logged during their creation reach
    // the host too.
    if (host.log) AppState<DebugLog>().onLine.Connect(host.log);
    services_.Emplace<Random>(settings.seed);
    services_.Lend(host.device);
    services_.Lend(host.downloads);
    // InstallProviders looks up both the device and this store, so they have to be registered
    // before it runs.
    auto& store = services_.Emplace<PreferenceStore>(host.folder.PathOf(PreferenceStore::kFileName));
    InstallBackend(services_, settings.backend, host.folder.path(), settings.seed);
    ConnectOnlineServices();
    InstallProviders(services_);

    World& world = World::Current();
    services_.Emplace<Input>();
    // The last step's commit is settled first, so that what waited for it is sent in this step.
    world.onStepBegin.Connect([&store] { store.Settle(); });
    world.onStepBegin.Connect([&downloads = host.downloads] { downloads.Poll(); });
    world.onStepBegin.Connect([] { Service<BackendClient>().Poll(); });
    world.onStepEnd.Connect([&store] { store.BeginCommit(); });
    // Nothing is shown that a crash could still take back.
    world.onPicture.Connect([&store] { store.AwaitDisk(); });

    TimeManager::Init();
    FillCatalog(AppState<Catalog>());
    StorageNotices::instance().Watch(store);
    // In the first step, before anything is shown.
    SettleWhatACrashCutShort();
    // Index 0 is the scene that FillCatalog adds first, the menu, so the catalog has to be filled
    // by now.
    world.LoadScene(0);
}

void Application::Step() {
    // Service lookups name no application, so this one's services are made current before the
    // world runs.
    services_.MakeCurrent();
    World::Current().Step();
}

bool Application::Flush() { return services_.Find<PreferenceStore>()->Flush(); }

void Application::AwaitDisk() { services_.Find<PreferenceStore>()->AwaitDisk(); }

}  // namespace vorandel
