/*
 * Checks the small parts that machine cabinets share, each built by hand on bare nodes or through
 * its own builder instead of inside a machine. The plaque, the settings panel and the badge are
 * driven through their methods and switches and then read back through node activity, labels,
 * sound voices and Prefs. The triangle grid is plain arithmetic and needs no scene, so its test
 * does without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "lab/driver.h"
#include "machines/common/count_badge.h"
#include "machines/common/machine_settings.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/placa_acumulado.h"

namespace vorandel {
namespace {

// The driver is a member, so each test gets a new one, and Scene() can be used as soon as the test
// body starts.
class CabinetPartsTest : public testing::Test {
protected:
    Node& Scene() { return World::Current().ActiveScene(); }

    lab::Driver driver;
};

TEST_F(CabinetPartsTest, APlaqueSwapsTheRuleForTheAmountAndSoundsOnlyWhenItChanges) {
    Node& node = Scene().AddChild("plaque");
    auto& plaque = node.Add<PlacaAcumulado>();
    plaque.sndLiga = &node.Add<AudioSource>("tessaron/offer");
    plaque.sndDesliga = &node.Add<AudioSource>("tessaron/offer_close");
    plaque.painelScroll = &node.AddChild("marquee");
    plaque.Vidro = &node.AddChild("glass");
    plaque.txtAcumulado = &node.AddChild("amount").Add<Text>();

    plaque.desligaAcumulado();
    EXPECT_TRUE(plaque.sndDesliga->voices().empty()) << "the first switch-off leaves the plaque as it was built";
    plaque.ligaAcumulado();
    // The second call finds the plaque already on and must stay silent, which leaves one voice.
    plaque.ligaAcumulado();
    EXPECT_EQ(plaque.sndLiga->voices().size(), 1U);
    EXPECT_FALSE(plaque.painelScroll->activeSelf());
    EXPECT_FALSE(plaque.Vidro->activeSelf());
    EXPECT_TRUE(plaque.txtAcumulado->enabled());
    plaque.atualizaAcumulado("150.000");
    EXPECT_EQ(plaque.txtAcumulado->text, "150.000");
    plaque.desligaAcumulado();
    EXPECT_TRUE(plaque.painelScroll->activeSelf());
    EXPECT_FALSE(plaque.txtAcumulado->enabled());
}

TEST_F(CabinetPartsTest, TheSettingsPanelSwitchesTheGamesOwnSettings) {
    cfgScreen* panel = nullptr;
    Prefs::SetSoundOn(true);
    Prefs::SetMusicOn(false);
    // The lambda wires the switches while the object is being built. The preferences are set
    // beforehand, so that the finished panel shows them.
    World::Current().ActiveScene().Instantiate("cfg", [&panel](Node& root) {
        panel = &root.Add<cfgScreen>();
        panel->tTurbo = &kit::Switch(root, "tTurbo", {0, 100});
        panel->tFX = &kit::Switch(root, "tFX");
        panel->tMusic = &kit::Switch(root, "tMusic", {0, -100});
    });
    EXPECT_TRUE(panel->tFX->isOn());
    EXPECT_FALSE(panel->tMusic->isOn());
    panel->tFX->SetIsOn(false);
    panel->tTurbo->SetIsOn(false);
    EXPECT_FALSE(Prefs::GetSoundOn());
    EXPECT_FALSE(Prefs::GetTurbo());
    // This switch was not touched, so its setting must have survived the other two changes.
    EXPECT_FALSE(Prefs::GetMusicOn());
    EXPECT_FALSE(BoolPrefs::GetBool("playfx") || BoolPrefs::GetBool("turbo")) << "no keys of its own";
}

TEST_F(CabinetPartsTest, TheBuiltSettingsPanelIsHiddenAndReadsTheSettingsEachTimeThatItIsShown) {
    cfgScreen& settings = AddMachineSettings(Scene(), "tessaron/settings", {});
    EXPECT_FALSE(settings.node().activeSelf());
    Prefs::SetTurbo(false);
    settings.setActive(true);
    EXPECT_FALSE(settings.tTurbo->isOn());
    settings.tTurbo->SetIsOn(true);
    EXPECT_TRUE(Prefs::GetTurbo());

    settings.setActive(false);
    // Changed while the panel is hidden, so the switch can be right just if showing the panel
    // reads the setting again.
    Prefs::SetSoundOn(false);
    settings.setActive(true);
    EXPECT_FALSE(settings.tFX->isOn());
    EXPECT_FALSE(settings.playFX);
}

TEST_F(CabinetPartsTest, ABadgeCountsTheCardsThatHoldAPrizeAndShowsFromTwo) {
    Node& tile = Scene().AddChild("tile");
    auto& badge = tile.Add<CountBadge>();
    badge.raio = &tile.AddChild("light");
    badge.bolinhaX = &tile.AddChild("badge");
    badge.txtX = &badge.bolinhaX->Add<Text>();
    // The count then runs 0, 1, 2, 1, 0. The light is on from 1, and the badge appears at 2 with
    // "x2". Going back to 1 changes neither the text nor the badge, and at 0 the light goes out,
    // while hiding the badge takes reset().
    badge.reset();
    badge.ligaLinha();
    EXPECT_TRUE(badge.raio->activeSelf());
    EXPECT_FALSE(badge.bolinhaX->activeSelf());
    badge.ligaLinha();
    EXPECT_TRUE(badge.bolinhaX->activeSelf());
    EXPECT_EQ(badge.txtX->text, "x2");
    badge.removeVezes();
    EXPECT_EQ(badge.txtX->text, "x2") << "it keeps its count until it is put away";
    badge.removeVezes();
    EXPECT_FALSE(badge.raio->activeSelf());
    badge.reset();
    EXPECT_FALSE(badge.bolinhaX->activeSelf());
}

TEST(TriangleGrid, CountsRowByRowFromTheApexAndCentresEachRow) {
    // Rows hold 1 to 5 cells, 15 in all, so row 2 starts at cell 1 + 2 = 3. Columns are 40 apart
    // and rows 30: the last row lies at 60 - 4 * 30 = -60 and spans -80 to 80.
    constexpr TriangleGrid grid{{40, 30}};
    EXPECT_EQ(grid.Count(), 15);
    EXPECT_EQ(grid.RowOf(3), 2);
    EXPECT_EQ(grid.RowOf(14), 4);
    EXPECT_EQ(grid.Centre(0), (Vec2{0, 60}));
    EXPECT_EQ(grid.Centre(1), (Vec2{-20, 30}));
    EXPECT_EQ(grid.Centre(2), (Vec2{20, 30}));
    EXPECT_EQ(grid.Centre(10), (Vec2{-80, -60}));
    EXPECT_EQ(grid.Centre(14), (Vec2{80, -60}));
}

}  // namespace
}  // namespace vorandel
