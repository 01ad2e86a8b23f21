/*
 * Plays the whole application through a Driver, pressing controls as a player would, either on
 * good data to collect samples or under an attack to see whether the player can still get on.
 * GatherSamples makes the first kind of tour and returns the title data, user data, preferences
 * and pictures that attacks start from. TourUnder makes the second on a copy of the sample folder.
 * Both use the Tour class, whose LogIn must succeed before the visits, and which adds to counts
 * that its caller owns. An exception means that the game left the player stuck.
 */
#include "lab/hostile/tour.h"

#include <nlohmann/json.hpp>

#include "bingo/outcome/stats_parameters.h"
#include "engine/core/assets.h"
#include "engine/core/build_info.h"
#include "engine/draw/bitmap.h"
#include "engine/scene/catalog.h"
#include "engine/scene/time.h"
#include "foundation/bingo_config.h"
#include "foundation/machine_list.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/sign_up_manager.h"
#include "online/services/playfab_manager.h"
#include "online/shop/force_version_manager.h"
#include "online/shop/promo_config.h"
#include "online/shop/store_info.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/downloads/simulated_downloads.h"
#include "platform/temp_folder.h"
#include "slot/grimsel_config.h"

namespace vorandel::lab {
namespace {

constexpr double kSecondsBetweenLooks = 0.25;
// With a quarter of a second between looks, 8 looks give a control two seconds to appear.
constexpr int kLooksForAControl = 8;
// A bonus game may follow a bonus game.
constexpr double kLongestRoundSeconds = 600;
// Loading a screen's art costs as much as the rest of the tour, so only one stop in so many is drawn.
constexpr int kStopsPerFrame = 12;
constexpr float kFrameScale = 0.25f;
// No absence, one just longer than a day, and one just longer than a week, so that daily and
// weekly changes fall due.
constexpr int kHoursAway[] = {0, 25, 8 * 24};

constexpr std::string_view kPay = "pay";
// Each list is a chain of controls, pressed in turn from the menu, where one press is expected to
// bring up the next control.
const std::vector<std::string_view> kErrands[] = {
    {"ranking", "lastCurrentWeek"}, {"avatar"}, {"gift"}, {"collect"}, {"buyCoins", "pack1/ButtonBuy", kPay}};

// Keeps references only, so the driver, the mutator and the counts must outlive it.
class Tour {
public:
    Tour(Driver& driver, Mutator& chance, TourCounts& counts) : driver_(driver), chance_(chance), counts_(counts) {}

    // False when the title data has locked this version out, or the backend takes no name for the new account.
    bool LogIn() {
        // Whatever the login shows is closed unseen otherwise.
        driver_.Wait(1 + chance_.Below(3));
        Stop();
        try {
            driver_.Enter("Menu");
        } catch (const std::runtime_error&) {
            // These two refusals are proper outcomes of spoilt data; any other failure to reach
            // the menu is thrown on. The ticket is checked last, and only with the sign-up open,
            // because that check sends a request and switches the tampering off.
            if (IsLockedOut() || (SignUpManager::IsOpen() && IsTicketRefused())) return false;
            throw;
        }
        ++counts_.lobbies;
        return true;
    }

    void VisitLobby() {
        for (const auto& errand : kErrands) {
            driver_.Enter("Menu");
            for (const std::string_view control : errand) {
                // The rest of the chain depends on this control, so one that doesn't appear ends
                // the errand and not the tour.
                if (!PressSoon(control)) break;
                // Adds 1 for a press of kPay and 0 for any other control, so this counts presses,
                // not completed purchases.
                counts_.payments += control == kPay;
            }
            driver_.Wait(kSecondsBetweenLooks);
            Stop();
        }
    }

    void VisitMachines() {
        for (const std::string_view machine : kGames) {
            if (!AppState<Catalog>().HasScene(machine)) continue;
            driver_.Enter(machine);
            if (chance_.OneIn(2)) PressSoon("btApostaMax");
            // A machine that is already busy on arrival is played out as it is. An idle one is
            // played only if its play button could be pressed.
            if (!IsIdle() || PressSoon("btJoga")) PlayOut();
            Stop();
        }
        driver_.Enter("Menu");
    }

private:
    static bool IsLockedOut() {
        return ForceVersionManager::IsOlder(AppState<BuildInfo>().version, BingoConfig::Instance().ForceVersion);
    }

    bool IsTicketRefused() {
        // Tampering has to stop first, or the answer could itself be spoilt. It isn't switched
        // back on, which does no harm to a login that is about to be given up.
        Service<BackendFaults>().tamper = nullptr;
        std::optional<BackendErrorCode> code;
        Service<BackendClient>().Call("GetTime", {}, {}, [&code](const BackendError& error) { code = error.code; });
        driver_.Wait(kSecondsBetweenLooks);
        // Without an error the optional stays empty, and an empty optional never equals a code, so
        // a call that succeeds gives false.
        return code == BackendErrorCode::InvalidSessionTicket;
    }

    // The menu counts as idle too, because a random tap in PlayOut may lead out of the machine,
    // where the bet button never shows.
    bool IsIdle() const { return driver_.CanPress("btApostaPlus") || LoadingPanel::IsMenuScene(); }

    bool PressSoon(std::string_view control) {
        // The wait belongs to the loop's step, so it follows a failed look but is skipped after a
        // press.
        for (int look = 0; look < kLooksForAControl; ++look, driver_.Wait(kSecondsBetweenLooks)) {
            if (!driver_.CanPress(control)) continue;
            driver_.Press(control);
            return true;
        }
        return false;
    }

    // Presses anything but the top bar until the next round could begin.
    void PlayOut() {
        // A tap every half second allows some 1200 taps before the limit of 600 seconds is
        // reached.
        const double start = Time::RealNow();
        for (; !IsIdle(); driver_.Wait(2 * kSecondsBetweenLooks)) {
            if (Time::RealNow() - start > kLongestRoundSeconds) {
                throw std::runtime_error("the round doesn't end\n" + driver_.State());
            }
            std::vector<SeenControl> controls = Sight::Take().Pressable();
            std::erase_if(controls, [](const SeenControl& seen) {
                return seen.control->node().IsInside(TopHUD::instance().node());
            });
            // Nothing may be pressable while something is still moving, and AnyOf needs at least
            // one element to choose from.
            if (!controls.empty()) driver_.Tap(*chance_.AnyOf(controls).point);
        }
        ++counts_.rounds;
    }

    void Stop() {
        // Hostile texts needn't fit, but they must be laid out.
        for (Text* text : Sight::Take().texts) text->Overflows();
        // This is a chance of one in 12 at each stop, not every twelfth stop, so a short tour may
        // draw nothing.
        if (!chance_.OneIn(kStopsPerFrame)) return;
        driver_.Picture(kFrameScale);
        ++counts_.frames;
    }

    Driver& driver_;
    Mutator& chance_;
    TourCounts& counts_;
};

std::vector<std::string> SamplePictures(const std::string& folder) {
    std::vector<std::string> pictures;
    for (const auto& [width, height] : {std::pair(1, 1), {48, 48}, {90, 17}}) {
        Bitmap bitmap(width, height);
        std::uint32_t color = 0;
        // The step changes all four bytes, so neighbours differ: the first pixel is 0x01030507 and
        // the second 0x02060A0E. The sum is unsigned and may wrap round.
        for (std::uint32_t& pixel : bitmap.pixels) pixel = color += 0x01030507;
        bitmap.SavePng(folder + "/sample.png");
        pictures.push_back(ReadFile(folder + "/sample.png").value());
        pictures.push_back(bitmap.EncodeJpeg());
    }
    return pictures;
}

// Makes one entry for each type in the pack, which must offer kName and GetResourcesJson.
template <class... Records>
TextMap BuiltInRecords() {
    return {{std::string(Records::kName), Records::GetResourcesJson()}...};
}

}  // namespace

Samples GatherSamples(const std::string& dataFolder) {
    Samples samples{.dataFolder = dataFolder, .pictures = SamplePictures(dataFolder)};
    DriverOptions options;
    options.settings.dataFolder = dataFolder;
    Driver driver(options);
    samples.titleData = BuiltInRecords<BingoConfig, GrimselConfig, StatsParameters, StoreInfo>();
    samples.titleData[std::string(PromoConfig::kName)] = Attack::Promotions();

    // A promotion of another name, so that a picture is cached and those of the cases are still unseen.
    PromoConfig promotions{.promos = {{.image = std::string(Attack::kPictureAddress) + "seen", .name = "seen"}}};
    driver.downloads().files[promotions.promos[0].image] = samples.pictures.back();
    Service<EmbeddedBackend>().SetTitleData(std::string(PromoConfig::kName), ToJson(promotions));

    // Some are stored only for a moment, such as a payment or the values of a visit. The longest form has most to
    // spoil.
    const auto length = [](const PreferenceStore::Value& value) {
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value).size() : 0;
    };
    driver.onStep.Connect([&, steps = 0]() mutable {
        // The counter lives in the lambda, and the store is looked at once in each second of game
        // time.
        if (++steps % kStepsPerSecond != 0) return;
        const PreferenceStore& store = Service<PreferenceStore>();
        for (const std::string& key : store.KeysStartingWith("")) {
            // The rivals' avatars would outnumber everything else.
            if (key.find("AvatarRemote") != key.npos && samples.preferences.size() % 16 != 0) continue;
            auto& kept = samples.preferences[key];
            // A new key starts with an empty value of length 0. A text is replaced only by one at
            // least as long: 40 characters outlast a later 12. Values that aren't texts all have
            // length 0, so the latest of them is kept.
            if (length(*store.Find(key)) >= length(kept)) kept = *store.Find(key);
        }
    });

    Mutator chance{Random()};
    TourCounts counts;
    Tour tour(driver, chance, counts);
    tour.LogIn();
    tour.VisitLobby();
    tour.VisitMachines();
    // Samples from a tour without a purchase or a round would lack what those leave behind, and
    // nothing later would show it.
    if (counts.payments == 0 || counts.rounds == 0) throw std::runtime_error("the tour has lost its way");
    // The second login fetches the user data that the tour itself has written, which the first
    // login could not hold yet.
    driver.Restart();
    driver.Enter("Menu");
    samples.userData = PlayFabManager::loginData()->userData;
    // These reach the backend only after a longer stay, or a visit to the settings.
    samples.userData.insert({{"StatisticsBingoMath", Prefs::GetStatisticsBingoMath()},
                             {"Letra", "1"},
                             {"musicvol", "0.5"},
                             {"turbo_on", "True"},
                             {"LastTimeRoleta", Prefs::GetDiaria()},
                             {"lastTimeWatchedVideo", Prefs::GetDiaria()}});
    return samples;
}

void TourUnder(Attack& attack, TourCounts& counts, bool printLog) {
    // Declared before the driver, which works in this folder, and so destroyed after it.
    const TempFolder folder;
    // Spoilt preferences need a player who has some, so that kind never starts afresh; in the
    // others one case in five does.
    const bool isNewPlayer = attack.kind != DataKind::Preferences && attack.mutator.OneIn(5);
    // A copy, so that what this case writes doesn't change the samples of the next one.
    if (!isNewPlayer) std::filesystem::copy(attack.samples.dataFolder, folder.path());

    DriverOptions options{.printLog = printLog, .onLaunch = [&attack] { attack.OnLaunch(); }};
    options.settings.dataFolder = folder.path();
    options.settings.seed = attack.mutator.Below(std::numeric_limits<int>::max());
    Driver driver(options);
    // The clock moves before the login, so that the login already sees the absence.
    driver.device().Advance(std::chrono::hours{attack.mutator.AnyOf(kHoursAway)});

    Tour tour(driver, attack.mutator, counts);
    if (!tour.LogIn()) return;
    attack.OnLoggedIn();
    tour.VisitLobby();
    tour.VisitMachines();
}

}  // namespace vorandel::lab
