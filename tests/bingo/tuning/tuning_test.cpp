/*
 * Exercises the development tools, an overlay with engine figures and an editor for the raffle
 * settings, through a driver that launches the app with the development flag on or off. The Tuning
 * fixture launches a development build for each test. Edits go through the editor's fields and its
 * save button, and the results are read back from the shared StatsParameters and the preferences.
 */
#include <gtest/gtest.h>

#include "bingo/outcome/stats_parameters.h"
#include "bingo/tuning/raffle_settings.h"
#include "engine/core/build_info.h"
#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lab/script.h"

namespace vorandel {
namespace {

constexpr Vec2 kEmptyPlace{0, 350};

lab::DriverOptions Build(bool development) {
    return {.onLaunch = [development] { AppState<BuildInfo>().development = development; }};
}

bool IsEditorOpen() { return World::Current().IsSceneLoaded(RaffleSettings::kScene); }

TEST(TuningTools, AreAbsentFromOtherBuilds) {
    lab::Driver driver(Build(false));
    // Long enough to open the editor in a development build, where anything over 3 seconds does.
    driver.Tap(kEmptyPlace, 4);
    EXPECT_FALSE(IsEditorOpen());
    EXPECT_FALSE(driver.CanPress("debugButton"));
}

class Tuning : public testing::Test {
protected:
    void OpenEditor() {
        driver.Enter("Menu");
        driver.Press("debugButton");
        driver.Press("raffleSettingsButton");
    }

    void Fill(std::string_view field, std::string_view text) {
        driver.Press(field);
        driver.Type(text);
    }

    lab::Driver driver{Build(true)};
};

TEST_F(Tuning, TheOverlayFollowsTheRunningEngineAcrossScenes) {
    driver.Enter("Menu");
    driver.Press("debugButton");
    // The question marks stand until an engine has run; one play in a machine's scene then fills
    // them in, and the overlay stays up across the change of scene.
    driver.Until("Ganho: ? / Gasto: ? GlobalBalance: ");
    driver.Enter("Lampora");
    driver.Press("btJoga");
    driver.Until("/ Gasto: 1 GlobalBalance: ");
    EXPECT_FALSE(driver.Sees("Modo: ?"));
    driver.Press("debugButton");
    EXPECT_FALSE(driver.Sees("Taxa: "));
}

TEST_F(Tuning, APressOfMoreThanThreeSecondsOpensOneEditor) {
    driver.Tap(kEmptyPlace, 3);
    EXPECT_FALSE(IsEditorOpen());
    // Holding for more than twice the needed time must still open one editor, not a second after
    // another 3 seconds.
    driver.Tap(kEmptyPlace, 7);
    EXPECT_EQ(World::Current().FindAll<RaffleSettings>().size(), 1u);
    EXPECT_FALSE(driver.CanPress("debugButton"));

    driver.Press("exitButton");
    EXPECT_FALSE(IsEditorOpen());
    driver.Tap(kEmptyPlace, 3.1);
    ASSERT_TRUE(IsEditorOpen());

    World::Current().LoadScene(0);
    driver.UntilPressable("debugButton");
}

TEST_F(Tuning, SavesPercentagesAndCoinsAndClearsTheEdits) {
    const std::string untouched = ToJson(StatsParameters::Instance());
    OpenEditor();
    // Saving without an edit must give back identical JSON, so showing and reading the fields may
    // not round any value.
    driver.Press("saveButton");
    EXPECT_EQ(ToJson(StatsParameters::Instance()), untouched);

    // Rates are typed as percentages, with a decimal comma accepted, and stored as fractions: 87,5
    // becomes 0.875 and 7 becomes 0.07. Amounts such as 42 are stored as typed.
    Fill("maxRate", "87,5");
    Fill("farvelumPrizes.raffleExtra", "7");
    Fill("luckMode.gamesAmount", "42");
    for (const int coins : {5000, 300}) {
        Fill("credits", std::to_string(coins));
        driver.Press("saveButton");
        EXPECT_EQ(Prefs::GetCreditos(), coins);
        RunScript(driver, "wait 2\nagree");
    }
    EXPECT_EQ(StatsParameters::Instance().MaxRate, 0.875);
    EXPECT_EQ(StatsParameters::Instance().FarvelumPrizesProbabilities.RaffleExtra[0], 0.07);
    EXPECT_EQ(StatsParameters::Instance().LuckMode.GamesAmount, 42);
    EXPECT_NE(World::Current().Find<RaffleSettings>()->inputFieldJson->text.find(": 42"), std::string::npos);
    driver.CheckTexts();

    driver.Press("clearDataButton");
    EXPECT_EQ(ToJson(StatsParameters::Instance()), untouched);
}

TEST_F(Tuning, BadInputIsReportedAndNeverReachesTheEngines) {
    OpenEditor();
    // A copy, not a reference, since the saves below change the shared instance.
    const StatsParameters before = StatsParameters::Instance();
    Fill("maxRate", "50");
    // A readable but negative range refuses the whole save, so the valid 50 typed before it is not
    // stored either.
    Fill("maxPrizesRange", "-1");
    driver.Press("saveButton");
    EXPECT_TRUE(driver.Sees("Nothing was saved"));
    EXPECT_EQ(ToJson(StatsParameters::Instance()), ToJson(before));

    // Text that is no number stops the save at its field instead: maxRate, which comes before it,
    // is stored as 0.5, while badMode.gamesAmount after it keeps its old value.
    Fill("maxPrizesRange", "many");
    Fill("badMode.gamesAmount", "77");
    driver.Press("saveButton");
    EXPECT_TRUE(driver.Sees("Saved up to maxPrizesRange"));
    EXPECT_EQ(StatsParameters::Instance().MaxRate, 0.5);
    EXPECT_EQ(StatsParameters::Instance().BadMode.GamesAmount, before.BadMode.GamesAmount);
}

}  // namespace
}  // namespace vorandel
