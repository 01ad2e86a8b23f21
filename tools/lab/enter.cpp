// `Driver::Enter`: the way from wherever the game stands to a scene.

#include "engine/scene/catalog.h"
#include "engine/scene/time.h"
#include "foundation/screens/game_screen_manager.h"
#include "lab/driver.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/login/sign_up_manager.h"
#include "online/services/playfab_manager.h"

namespace vorandel::lab {
namespace {

constexpr double kSecondsBetweenLooks = 0.1;
// A pop-up may open a moment after the one before it has closed.
constexpr double kQuietSeconds = 0.3;

// The best answer first: take what is offered, go on, or else leave.
constexpr std::string_view kAnswers[] = {"guest",         "buttonCollect",  "btCollect",      "collect",  "spinButton",
                                         "collectButton", "buttonContinue", "continueButton", "buttonOK", "confirm",
                                         "close",         "closeAd",        "buttonClose",    "no",       "cancel"};

// A login or a payment under way counts as busy even when there is nothing to press, so the caller
// waits it out instead of taking the lack of an answer for quiet.
bool IsBusy() {
    const bool isPaying = TopHUD::HasInstance() && TopHUD::instance().isPaying();
    return !PlayFabManager::IsLoggedIn() || LoginManager::IsOpen() || isPaying ||
           GameScreenManager::GetScreensOpenedCount() > 0;
}

// The control that answers whatever is in front, if it can be pressed yet.
std::optional<Vec2> Answer() {
    if (!LoginManager::IsOpen() && GameScreenManager::GetScreensOpenedCount() == 0) return std::nullopt;
    const std::vector<SeenControl> pressable = Sight::Take().Pressable();
    const auto named = [&](std::string_view name) {
        const auto found = std::ranges::find(pressable, name, &SeenControl::name);
        return found != pressable.end() ? found->point : std::nullopt;
    };
    // While the sign-up still shows the default picture, the avatar control goes before the listed
    // answers. When it can't be pressed, the list takes over.
    const bool needsAvatar =
        SignUpManager::IsOpen() && SignUpManager::instance().avatarPic->sprite == AvatarSelector::defaultAvatar();
    if (const auto point = needsAvatar ? named("avatar") : std::nullopt) return point;
    for (const std::string_view name : kAnswers) {
        if (const auto point = named(name)) return point;
    }
    return std::nullopt;
}

// Taps and waits until nothing has been busy for `kQuietSeconds`. Each busy look moves `lastBusy`
// on, so a pop-up that opens 0.2 s after the last one starts the quiet time again. The patience
// covers the whole run of pop-ups, not each of them.
void AnswerEverything(Driver& driver) {
    const double start = Time::RealNow();
    for (double lastBusy = start; Time::RealNow() - lastBusy < kQuietSeconds;) {
        if (Time::RealNow() - start > Driver::kPatienceSeconds) {
            throw std::runtime_error("can't get past this screen\n" + driver.State());
        }
        if (IsBusy()) {
            lastBusy = Time::RealNow();
            if (const auto point = Answer()) driver.Tap(*point);
        }
        driver.Wait(kSecondsBetweenLooks);
    }
}

}  // namespace

void Driver::Enter(std::string_view scene) {
    const int index = AppState<Catalog>().SceneIndex(scene);
    // Refuses an unknown name before anything is tapped.
    if (index < 0) throw std::runtime_error("there is no scene " + std::string(scene));
    AnswerEverything(*this);
    // Scene 0 of the catalog is the lobby.
    const bool toLobby = index == 0;
    if (toLobby && LoadingPanel::IsMenuScene()) return;

    if (toLobby) {
        LoadingPanel::instance().LoadMenu();
        // Answers what opens on arrival and waits for quiet again. For another scene it is enough
        // that the loading panel has closed.
        AnswerEverything(*this);
    } else {
        LoadingPanel::instance().LoadScene(std::string(scene), {}, false);
        WaitFor([] { return !LoadingPanel::IsOpen(); }, "the scene to load");
    }
}

}  // namespace vorandel::lab
