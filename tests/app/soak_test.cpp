#include "lab/soak/soak.h"

#include <gmock/gmock.h>

#include "engine/scene/catalog.h"
#include "foundation/machine_list.h"
#include "lab/script.h"

namespace vorandel::lab {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

void ExpectCovered(SoakReport report, const std::vector<std::string>& things) {
    ASSERT_EQ(report.violation, "") << "vorandel-lab soak gives the script for " << report.Json();
    for (const std::string& thing : things) EXPECT_GT(report.covered[thing], 0) << thing;
}

TEST(Soak, TheWholeGameKeepsItsBooksUnderFaultsAndCrashes) {
    const SoakReport report = Soak({.hours = 0.75});
    ExpectCovered(report, {"games", "level-up rewards", "daily bonuses", "purchases", "quiet logins"});
    EXPECT_GT(report.faults, 0);
    EXPECT_GT(report.restarts, 0);
}

TEST(Soak, EveryBingoMachineKeepsItsBooksAndNeverSticks) {
    std::vector<std::string> built(kBingos.begin(), kBingos.end());
    {
        const Driver driver;
        std::erase_if(built, [](const std::string& scene) { return !AppState<Catalog>().HasScene(scene); });
    }
    for (const std::string& scene : built) {
        SCOPED_TRACE(scene);
        ExpectCovered(Soak({.games = 80, .scene = scene, .calm = true}),
                      {"bingo wins", "draws skipped", "celebrations stopped", "extra balls"});
    }
}

TEST(Soak, TheSlotKeepsItsBooksAndNeverSticks) {
    ExpectCovered(Soak({.games = 400, .scene = "Grimsel", .calm = true}),
                  {"strawberry games", "cauldron games", "double games", "slot jackpots"});
}

struct Planted {
    std::string defect;
    std::string complaint;
};

TEST(Soak, FindsAPlantedDefectAndItsScriptFailsInTheSameWay) {
    const Planted plants[] = {
        {"double-payment", "the balance is"},
        {"dead-button btJoga", "stuck: the player can't start a game"},
        {"dead-button yes", "stuck: the player can't get to the lobby"},
        {"leak", "the objects of leftover keep growing"},
    };
    for (const auto& [defect, complaint] : plants) {
        SCOPED_TRACE(defect);
        const SoakReport report =
            Soak({.hours = 4, .scene = "Grimsel", .calm = defect == "leak", .setUp = {"plant " + defect}});
        ASSERT_THAT(report.violation, HasSubstr(complaint));

        Driver driver({.settings = {.seed = report.seed}});
        EXPECT_THAT([&] { RunScript(driver, report.script); },
                    testing::ThrowsMessage<std::runtime_error>(EndsWith(report.violation)));
    }
}

}  // namespace
}  // namespace vorandel::lab
