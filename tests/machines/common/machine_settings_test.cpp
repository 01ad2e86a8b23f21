#include "machines/common/machine_settings.h"

#include <gtest/gtest.h>

#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

// The machines whose cabinets have a settings panel of their own.
class CabinetSettings : public BingoFixture, public testing::WithParamInterface<const char*> {
protected:
    CabinetSettings() : BingoFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Machines, CabinetSettings, testing::Values("Tessaron", "Corimba", "Zelvar"));

TEST_P(CabinetSettings, TheGearOpensTheCabinetsSettingsAndTheCrossClosesThem) {
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    driver.Press("btCfg");
    driver.Press("tTurbo");
    EXPECT_TRUE(BoolPrefs::GetBool("turbo"));
    driver.Press("btFechaCfg");
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    EXPECT_TRUE(driver.CanPress("btJoga"));
}

TEST_P(CabinetSettings, TheBackKeyClosesThePanelBeforeItAsksToLeave) {
    driver.Press("btCfg");
    driver.Key("back");
    EXPECT_FALSE(driver.CanPress("tTurbo"));
    EXPECT_FALSE(YesNoMenu::IsOpen());
    driver.Key("back");
    EXPECT_TRUE(YesNoMenu::IsOpen());
}

}  // namespace
}  // namespace vorandel
