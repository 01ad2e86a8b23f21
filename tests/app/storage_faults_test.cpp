// Every write of a step's commit, struck in every way that a disk can strike it, through the steps that move coins.
// After a restart the game has the old state or the new, device and backend agree, and the audit's books, kept through
// the crash, find no coin twice and none lost.
#include "platform/storage_faults.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lab/script.h"
#include "lab/soak/audit.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_setup.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/preference_store.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

enum class Strike { Crash, Error, FullDisk, PowerCut };
constexpr std::pair<Strike, const char*> kStrikes[] = {{Strike::Crash, "crash"},
                                                       {Strike::Error, "error"},
                                                       {Strike::FullDisk, "full disk"},
                                                       {Strike::PowerCut, "power cut"}};

struct Scenario {
    const char* name;
    // Played undisturbed, with the audit watching from its start.
    const char* before;
    // Played while the strike may come.
    const char* during;
};

const Scenario kScenarios[] = {
    {"purchase", "audit\nenter Menu\ncoins 1000",
     "press buyCoins\nawait pack1/ButtonBuy\npress pack1/ButtonBuy\nawait pay\npress pay\nuntil Você recebeu\nwait 3"},
    {"bingo with extras", "audit\nenter Menu\ncoins 5000\nenter Lampora",
     "prize MW\npress btJoga\nawait buy\npress buy\nawait cancel\npress cancel\nawait btApostaPlus\nwait 3"},
    {"slot bonus", "audit\nenter Menu\ncoins 2000\nenter Grimsel",
     "reels 01230/99912/23501\npress btJoga\nuntil BONUS\nawait caldeira1\npress caldeira1\nwait 8"},
    {"daily bonus", "audit\nenter Menu\ncoins 1000\nclock both 25",
     "refocus\nawait btCollect\npress btCollect\nwait 4"},
    {"daily wheel", "audit\nenter Menu\ncoins 1000",
     "press collect\nawait spinButton\npress spinButton\nawait collectButton\npress collectButton\nwait 4"},
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// Every write in an optimised build; under the sanitizers, which are many times slower, a sample.
#ifdef NDEBUG
constexpr int kStride = 1;
#else
constexpr int kStride = 5;
#endif

// Thrown at the end of the step in which the process died.
struct Died {};

class StorageFaultsTest : public testing::TestWithParam<Scenario> {
protected:
    // The writes that the steps make when nothing strikes.
    int CountWrites(const Scenario& scenario) {
        const TempFolder folder;
        lab::Driver driver({.settings = {.dataFolder = folder.path()}});
        lab::RunScript(driver, scenario.before);
        const int first = faults_.writes();
        lab::RunScript(driver, scenario.during);
        return faults_.writes() - first;
    }

    // Empty when the books hold.
    std::string Play(const Scenario& scenario, Strike strike, int write) {
        const TempFolder folder;
        lab::Driver driver({.settings = {.dataFolder = folder.path()}});
        faults_.Clear();
        lab::RunScript(driver, scenario.before);
        const int at = faults_.writes() + write;
        switch (strike) {
            case Strike::Crash: faults_.CrashAt(at); break;
            case Strike::Error: faults_.Fail(StorageFaults::Failure::Error, at); break;
            case Strike::FullDisk: faults_.Fail(StorageFaults::Failure::Full, at, -1); break;
            case Strike::PowerCut: faults_.CutPowerAt(at); break;
        }
        const int crashesBefore = faults_.crashes();
        bool died = false;
        driver.onStep.Connect([&] {
            if (faults_.crashes() > crashesBefore && !std::exchange(died, true)) throw Died{};
        });
        try {
            lab::RunScript(driver, scenario.during);
        } catch (const Died&) {
            driver.audit->ForgetLastStep();
            ++tally_["died"];
        } catch (const std::exception&) {
            // A notice of the disk's trouble may stand in the player's way; the player stops there.
            ++tally_["stopped"];
        }
        faults_.Clear();
        try {
            // The disk empties again, and what waited in memory is saved.
            if (strike == Strike::FullDisk) driver.Wait(3);
            driver.Restart();
            lab::RunScript(driver, "enter Menu\nwait 20\nagree\nprove settled\npending 0");
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    StorageFaults faults_;
    std::map<std::string, int> tally_;
};

TEST_P(StorageFaultsTest, EveryWriteCanFailAndNoCoinCountsTwiceOrGoesMissing) {
    const Scenario& scenario = GetParam();
    const int writes = CountWrites(scenario);
    for (const auto& [strike, strikeName] : kStrikes) {
        for (int write = 1; write <= writes; write += kStride) {
            SCOPED_TRACE(testing::Message() << strikeName << " at write " << write);
            EXPECT_EQ(Play(scenario, strike, write), "");
            ++tally_[strikeName];
        }
    }
    std::cout << scenario.name << ": " << writes << " writes\n";
    for (const auto& [what, count] : tally_) std::cout << what << ": " << count << '\n';
}

INSTANTIATE_TEST_SUITE_P(Steps, StorageFaultsTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

// The backend applies a pack's coins, and the device can't store their confirmation: at the next start it must not send
// them again.
TEST(StorageFaults, APackIsCreditedOnceWhenItsConfirmationCannotBeStored) {
    StorageFaults faults;
    const TempFolder folder;
    lab::Driver driver({.settings = {.dataFolder = folder.path()}});
    lab::RunScript(driver,
                   "enter Menu\ncoins 1000\npress buyCoins\nawait pack1/ButtonBuy\npress pack1/ButtonBuy\nawait pay");
    bool struck = false;
    driver.onStep.Connect([&] {
        if (Prefs::GetCreditos() != 6000 || std::exchange(struck, true)) return;
        faults.StrikeOnly(std::string(PreferenceStore::kFileName));
        faults.Fail(StorageFaults::Failure::Full, faults.writes() + 1, -1);
    });
    lab::RunScript(driver, "press pay\nwait 5");
    ASSERT_TRUE(struck);
    driver.Restart();
    faults.Clear();
    lab::RunScript(driver, "enter Menu\nwait 20\nagree\nexpect creditos 6000\npending 0");
    EXPECT_EQ(Service<EmbeddedBackend>().CoinsOf(PlayFabManager::loginData()->playfabId), 6000);
}

}  // namespace
}  // namespace vorandel
