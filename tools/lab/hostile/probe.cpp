/*
 * Builds a fresh set of services around one attack and drives a single route through the code that
 * reads the kind of data being spoilt. ProbeUnder is the way in: it installs the services, loads
 * any preferences, calls OnLaunch and then picks the route by the attack's kind. The routes find
 * the services through global lookups, so they need ProbeUnder's Services object to be alive.
 * Random choices come from the attack's mutator, which also seeds the game's own generator, so a
 * case can be repeated.
 */
#include "lab/hostile/probe.h"

#include <iostream>

#include "app/application.h"
#include "app/providers.h"
#include "bingo/outcome/machine_raffle_managers.h"
#include "bingo/rules/machines.h"
#include "bingo/rules/round_rules.h"
#include "engine/core/assets.h"
#include "engine/core/build_info.h"
#include "engine/core/debug_log.h"
#include "foundation/bingo_config.h"
#include "foundation/image_downloader.h"
#include "foundation/prefs.h"
#include "foundation/time_manager.h"
#include "lab/machine_rules.h"
#include "online/login/login_handler.h"
#include "online/services/coins.h"
#include "online/services/legacy/playfab_account.h"
#include "online/services/legacy/playfab_inventory.h"
#include "online/services/online_services.h"
#include "online/services/playfab_data_manager.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_title_data.h"
#include "online/shop/force_version_manager.h"
#include "online/shop/promo_config.h"
#include "online/shop/purchase_manager.h"
#include "online/shop/store_info.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_setup.h"
#include "platform/downloads/simulated_downloads.h"
#include "platform/providers/simulated_store.h"
#include "platform/simulated_device.h"
#include "slot/grimsel_config.h"

namespace vorandel::lab {
namespace {

// More than the longest chain of requests.
constexpr int kPolls = 8;
constexpr int kBets[] = {1, 10, 200};
constexpr auto kIgnore = [](const auto&...) {};

// No application loop runs here, so these polls are what delivers the answers. Going round several
// times lets a request that is sent from a callback be answered in a later round.
void Settle() {
    for (int poll = 0; poll < kPolls; ++poll) {
        Service<BackendClient>().Poll();
        Service<PictureDownloads>().Poll();
        Service<SimulatedStore>().Poll();
    }
}

bool LogIn() {
    PlayFabManager::LoginGuest("device");
    Settle();
    return PlayFabManager::IsLoggedIn();
}

// Follows the order of a real round: deal, start, extras, finish. The bet is drawn anew at each
// step, so a round may start at 1 and finish at 200.
void PlayBingo(Mutator& chance) {
    LamporaRaffleManager engine;
    engine.SetCards(DealCards({}, SharedRandom()));
    engine.StartRaffle(chance.AnyOf(kBets), 1);
    for (int extra = 0; extra < 2; ++extra) engine.RaffleExtra(chance.AnyOf(kBets));
    engine.FinishGame(chance.AnyOf(kBets));
}

// What follows a login, and a visit to a machine.
void UseAccount(Attack& attack) {
    // A login that fails on spoilt answers is an acceptable end. The login data is dereferenced
    // next, so this route stops here, though for answers AskForTheRest still runs.
    if (!LogIn()) return;
    LoginHandler(*PlayFabManager::loginData()).RetrieveDataFromLogin();
    attack.OnLoggedIn();
    PlayFabDataManager::FlushData();
    PlayFabDataManager::InitSession();
    Coins::Debit(1);
    PlayBingo(attack.mutator);
    Coins::Credit(attack.mutator.AnyOf(kBets));
    for (const std::string& key : {kExperienceKey, kJackpotKey, kScoreKey}) PlayFabDataManager::AddValue(key, 1);
    PlayFabDataManager::EndSession();
    // GatherSamples gives this address to its own promotion, so loaded preferences may already
    // know the picture.
    ImageDownloader::GetPic(std::string(Attack::kPictureAddress) + "seen");
    Settle();
    Prefs::DateToString(Prefs::GetLastTimeWatchedVideo(TimeManager::GetTime()));
}

// The calls that the game makes seldom, or not at all.
void AskForTheRest() {
    // The requests go out together and share the one Settle at the end. Their results are dropped,
    // since what counts is that the answers are read without a failure.
    PlayFabManager::RetrieveUserNickname(kIgnore);
    PlayFabManager::RetrieveUserAvatar(kIgnore);
    PlayFabTitleData::RetrieveTitleData(kIgnore, kIgnore);
    PlayFabInventory::RetrieveInventory();
    PlayFabInventory::RetrieveCurrency(kCoinsKey, kIgnore);
    PlayFabAccount::CheckEmailVerification(kIgnore);
    Settle();
}

void UseRecords(Mutator& chance) {
    LogIn();
    PlayFabTitleData::titleData() = PlayFabManager::loginData()->titleData;
    // Below leaves out its limit, so a draw of 0 gives level 1 and a draw of 49 gives level 50.
    const int level = 1 + chance.Below(50);
    const BingoConfig& bingo = BingoConfig::Instance();
    ForceVersionManager::IsOlder(AppState<BuildInfo>().version, bingo.ForceVersion);
    JackpotShare(bingo.JackpotMultiplier, MaxBetForLevel(bingo.LevelApostaMaxima, level));
    const GrimselConfig& slot = GrimselConfig::Instance();
    slot.ScoreForSpin(slot.GetMaxBidPerLevel(level));
    slot.ExperienceForSpin(slot.GetMaxBidPerLevel(level), level);
    for (const PromoData& promo : PromoConfig::Instance().promos) ImageDownloader::GetPic(promo.image);
    for (const StoreItem& item : StoreInfo::Instance().items) Service<SimulatedStore>().FindProduct(item.id);
    // MachineRows holds the bingo machines only; the slot's record is exercised by the calls on
    // GrimselConfig above.
    FindMachineRules(chance.AnyOf(MachineRows()).name)
        .sim({.games = 2, .bet = chance.AnyOf(kBets), .extras = 3, .seed = SharedRandom().Next()});
}

void UseReceipts(Attack& attack) {
    LogIn();
    PurchaseManager& purchases = PurchaseManager::instance();
    purchases.InitializePurchasing();
    attack.OnLoggedIn();
    Settle();
}

void UsePictures() {
    // The cast throws if the service isn't the simulated one that ProbeUnder installs. Settling
    // between the two calls lets the download finish before the cache is asked for the same
    // address.
    for (const auto& [address, bytes] : dynamic_cast<SimulatedDownloads&>(Service<PictureDownloads>()).files) {
        ImageDownloader::GetPic(address);
        Settle();
        ImageDownloader::GetCachedPic(address);
    }
}

}  // namespace

void ProbeUnder(Attack& attack, bool printLog) {
    Services services;
    if (printLog) AppState<DebugLog>().onLine.Connect([](std::string_view line) { std::cerr << line << '\n'; });
    services.Emplace<Assets>(attack.samples.assets);
    services.Emplace<Random>(attack.mutator.Below(std::numeric_limits<int>::max()));
    auto& store = services.Emplace<PreferenceStore>();
    services.Emplace<Device, SimulatedDevice>();
    services.Emplace<PictureDownloads, SimulatedDownloads>();
    // The seed of the samples' backend, so that the player gets the id that their preferences name.
    InstallBackend(services, {}, "", 1);
    InstallProviders(services);
    ConnectOnlineServices();
    PlayFabManager::SetupTitleID();
    // The other kinds start with an empty store, like a new player. The samples must be in place
    // before OnLaunch, so that the attack finds them there.
    if (attack.kind == DataKind::Preferences) {
        for (const auto& [key, value] : attack.samples.preferences) store.Set(key, value);
    }

    attack.OnLaunch();
    // There is no default case, so that a compiler can warn when a new kind has no route.
    switch (attack.kind) {
        case DataKind::Answers: UseAccount(attack); return AskForTheRest();
        case DataKind::Title: return UseRecords(attack.mutator);
        case DataKind::Preferences: SettleWhatACrashCutShort(); return UseAccount(attack);
        case DataKind::Receipts: return UseReceipts(attack);
        case DataKind::Pictures: return UsePictures();
    }
}

}  // namespace vorandel::lab
