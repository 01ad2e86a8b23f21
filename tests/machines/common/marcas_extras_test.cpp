/*
 * Takes a panel of ten marks, ten icons and three buttons through its offers. Show gets one flag
 * per slot; the marks then light up over time, and once they are done the free slots swap their
 * mark for an icon and the buttons come on. Hide breaks this off. Time moves through Pass, so the
 * expected counts follow from multiples of kMarkInterval.
 */
#include "machines/common/marcas_extras.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "support/bare_scene.h"

namespace vorandel {
namespace {

constexpr int kMarks = 10;

struct MarcasExtrasTest : testing::Test, BareScene {
    MarcasExtrasTest() {
        for (int slot = 0; slot < kMarks; ++slot) {
            Node& mark = panelNode.AddChild("mark");
            // Only the marks are spread out, 30 apart; the icons get no position here, so finding
            // them on their marks later shows that the panel moved them.
            mark.position = {static_cast<float>(slot) * 30, 0};
            panel.marcas.push_back(&mark);
            panel.gatinhos.push_back(&panelNode.AddChild("icon"));
        }
        for (int button = 0; button < 3; ++button) panel.btns.push_back(&panelNode.AddChild("bt").Add<Button>());
        // Starts inactive, so that the tests can see Show activate it.
        panelNode.SetActive(false);
    }

    bool Lit(int slot) const { return panel.marcas[slot]->activeSelf(); }
    bool IconShown(int slot) const { return panel.gatinhos[slot]->activeSelf(); }
    // True only if all the buttons can be pressed; false means that at least one can't, not that
    // all are off.
    bool ButtonsOn() const {
        for (const Button* button : panel.btns) {
            if (!button->interactable) return false;
        }
        return true;
    }

    // Must stay declared before panel: members are initialised in order of declaration, and panel
    // is added to this node.
    Node& panelNode = NewNode("pnMarcasExtras");
    MarcasExtras& panel = panelNode.Add<MarcasExtras>();
};

// Builds the ten flags that Show takes: {2, 7} gives true at 2 and 7 and false elsewhere.
std::vector<bool> FreeAt(std::initializer_list<int> slots) {
    std::vector<bool> free(kMarks, false);
    for (const int slot : slots) free[static_cast<std::size_t>(slot)] = true;
    return free;
}

TEST_F(MarcasExtrasTest, LightsItsMarksOneByOneAndThenPutsTheFreeBallsIconsInTheirPlaces) {
    panel.Show(FreeAt({2, 7}));
    EXPECT_TRUE(panelNode.activeSelf());
    EXPECT_FALSE(ButtonsOn());
    // The first mark lights without a wait, so those due at 0, 1, 2, 3 and 4 intervals make five.
    // The extra half keeps the check clear of the moment when a mark changes.
    Pass(MarcasExtras::kMarkInterval * 4.5);
    EXPECT_EQ(panel.MarksShown(), 5);
    EXPECT_TRUE(Lit(4));
    EXPECT_FALSE(Lit(5));
    EXPECT_FALSE(ButtonsOn()) << "nothing is sold while the marks light up";

    // This makes 10.5 intervals in all, past the tenth mark, which is due at 9.
    Pass(MarcasExtras::kMarkInterval * 6);
    EXPECT_TRUE(panel.Lit());
    EXPECT_TRUE(ButtonsOn());
    for (int slot = 0; slot < kMarks; ++slot) {
        const bool free = slot == 2 || slot == 7;
        EXPECT_EQ(panel.isGratis(slot), free) << slot;
        EXPECT_EQ(IconShown(slot), free) << slot;
        EXPECT_EQ(Lit(slot), !free) << slot;
        EXPECT_EQ(panel.gatinhos[slot]->position, panel.marcas[slot]->position) << slot;
    }
    EXPECT_EQ(panel.gratis(), (std::vector{2, 7}));
    EXPECT_EQ(panel.gatos(), (std::vector{0, 1, 3, 4, 5, 6, 8, 9}));
    // Slots just outside 0 to 9 are answered with false.
    EXPECT_FALSE(panel.isGratis(-1));
    EXPECT_FALSE(panel.isGratis(kMarks));
}

TEST_F(MarcasExtrasTest, AnotherOfferForgetsTheLastOnesFreeBalls) {
    panel.Show(FreeAt({0}));
    Pass(2);
    panel.Hide();
    EXPECT_FALSE(panelNode.activeSelf());
    panel.Show(FreeAt({}));
    EXPECT_FALSE(panel.isGratis(0));
    EXPECT_FALSE(IconShown(0));
    EXPECT_FALSE(Lit(1)) << "the marks light up afresh";
    Pass(2);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(IconShown(0));
}

TEST_F(MarcasExtrasTest, HidingItMidwayStopsTheMarksAndLeavesNothingToPress) {
    panel.Show(FreeAt({9}));
    Pass(MarcasExtras::kMarkInterval * 3.5);
    panel.Hide();
    // Activated by hand, so that marks could go on lighting if Hide had merely hidden the node;
    // the count has to stay at the four due at 0, 1, 2 and 3 intervals.
    panelNode.SetActive(true);
    Pass(2);
    EXPECT_EQ(panel.MarksShown(), 4);
    EXPECT_FALSE(panel.Lit());
    EXPECT_FALSE(ButtonsOn());
    EXPECT_FALSE(IconShown(9));
}

TEST_F(MarcasExtrasTest, ThePeeksButtonAloneComesBack) {
    panel.Show(FreeAt({}));
    Pass(2);
    panel.onBt();
    EXPECT_FALSE(ButtonsOn());
    // After onBt has switched the buttons off, ativaFilar gives back btns[0] but not btns[1],
    // while reativa gives back the whole set.
    panel.ativaFilar();
    EXPECT_TRUE(panel.btns[0]->interactable);
    EXPECT_FALSE(panel.btns[1]->interactable);
    panel.reativa();
    EXPECT_TRUE(ButtonsOn());
    panel.desativaBotoesExtras();
    EXPECT_FALSE(ButtonsOn());
    panel.ativaBotoesExtras();
    EXPECT_TRUE(ButtonsOn());
}

}  // namespace
}  // namespace vorandel
