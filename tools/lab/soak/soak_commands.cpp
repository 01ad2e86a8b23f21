/*
 * Carries out the script lines for the audit, the proofs, scene loading, the account take-over and
 * the planted defects. Each command takes its words from the ScriptLine and works on the driver
 * found there or on the running application. An audit line has to come before any proof. Planted
 * defects are hooked to the driver's signals, so they show during later steps and touches, not in
 * the line that plants them.
 */
#include "lab/soak/soak_commands.h"

#include <functional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "foundation/prefs.h"
#include "lab/soak/audit.h"
#include "lab/soak/probes.h"
#include "lobby/loading/loading_panel.h"
#include "online/accounts/playfab_link.h"
#include "online/services/coins.h"

namespace vorandel::lab {
namespace {

// A win that has just been moved to the balance is credited once more.
void PlantDoublePayment(Driver& driver) {
    // Compares with the step before: at a balance of 100 and a win of 40, a balance of 140 means
    // the win has been moved, and 40 more are credited. The balance is then read again, so the
    // extra coins aren't taken for another payment.
    driver.onBeforeStep.Connect([balance = 0, win = 0]() mutable {
        if (win > 0 && Prefs::GetCreditos() - balance == win) Coins::Credit(win);
        balance = Prefs::GetCreditos();
        win = Prefs::GetGanhoCache();
    });
}

void PlantDeadButton(Driver& driver, std::string name) {
    driver.onTouch.Connect([name = std::move(name)](Vec2 point) {
        // The name is compared with the node found at the touched point, not with its parents.
        const Node* node = Input::NodeAt(point);
        if (node && node->name == name) node->Get<Button>()->onClick.DisconnectAll();
    });
}

Routine Endless() {
    co_await WaitUntil([] { return false; });
}

// Every scene leaves an object, a routine that never ends, or 2 MiB behind.
void PlantLeak(Driver& driver, const std::string& what) {
    // Static, so that the blocks stay allocated after this function and the driver are gone.
    static std::vector<std::vector<char>> kept;
    std::function<void()> leave;
    if (what == "objects") {
        leave = [] { World::Current().PersistentRoot().AddChild("leftover"); };
    } else if (what == "routines") {
        leave = [keeper = Handle<Node>()]() mutable {
            // The handle is empty at first, and again once its node is gone, so a new keeper is
            // made when needed.
            if (!keeper) keeper = World::Current().PersistentRoot().AddChild("keeper");
            keeper->GetOrAdd<Component>().StartRoutine(Endless());
        };
    } else if (what == "memory") {
        leave = [] { kept.emplace_back(std::size_t{2} << 20, 'x'); };
    } else {
        throw std::invalid_argument("unknown word: " + what);
    }
    // An empty handle means that the last scene is gone, so something is left behind once per
    // change of scene, and also at the very first step.
    driver.onBeforeStep.Connect([leave, scene = Handle<Node>()]() mutable {
        if (!scene) leave();
        scene = World::Current().ActiveScene();
    });
}

}  // namespace

void StartAudit(ScriptLine& line) { line.driver.audit = std::make_shared<Audit>(line.driver); }

void Prove(ScriptLine& line) {
    Driver& driver = line.driver;
    Require(driver.audit != nullptr, "this needs an audit line first");
    const std::string what = line.Word();
    if (what == "play") {
        ProveCanPlay(driver);
    } else if (what == "leave") {
        ProveCanLeave(driver);
        // The books are checked at rest only after the player has been shown to get out.
        driver.audit->CheckAtRest();
    } else if (what == "settled") {
        driver.audit->CheckSettled();
    } else {
        throw std::invalid_argument("unknown word: " + what);
    }
}

void LoadScene(ScriptLine& line) {
    const std::string scene = line.Word();
    LoadingPanel::instance().LoadScene(scene, {});
    // The wait also ends when the panel closes without the scene, so the caller has to look at
    // where the player is.
    line.driver.WaitFor([&] { return World::Current().IsSceneLoaded(scene) || !LoadingPanel::IsOpen(); }, scene);
}

void TakeAccountOver(ScriptLine&) { PlayFabLink::Link("another-device_Game"); }

void Plant(ScriptLine& line) {
    const std::string what = line.Word();
    if (what == "double-payment") return PlantDoublePayment(line.driver);
    if (what == "dead-button") return PlantDeadButton(line.driver, line.Word());
    // A bare "leak" leaves objects.
    if (what == "leak") return PlantLeak(line.driver, line.AtEnd() ? "objects" : line.Word());
    throw std::invalid_argument("unknown word: " + what);
}

}  // namespace vorandel::lab
