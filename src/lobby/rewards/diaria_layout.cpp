/*
 * Builds the daily bonus pop-up: a row of calendar leaves, a movable spotlight and the collect
 * button. Texts are left empty and the marks unsorted here, since Diaria fills them and picks the
 * due day when it is shown.
 */
#include "foundation/kit/kit.h"
#include "lobby/rewards/diaria.h"

namespace vorandel {
namespace {

constexpr float kDaySpacing = 208;
constexpr float kDaysY = 6;
constexpr const char* kTreasures[Diaria::kDays] = {"kit/coins_1", "kit/coins_2", "kit/coins_3", "kit/coins_4",
                                                   "kit/coins_6"};

TextStyle Caption(Font font, float size) { return {.font = font, .size = size, .outlineColor = Rgb(0x4a0618)}; }

// A leaf of a calendar, which is red on the day that can be collected.
void BuildDay(Diaria& popup, Node& panel, int day) {
    // The whole-number division centres the row. With five days, day 0 lies at -2 * 208 = -416,
    // day 2 at 0 and day 4 at 416.
    const Vec2 at{static_cast<float>(day - Diaria::kDays / 2) * kDaySpacing, kDaysY};
    Button& leaf = AddButton(panel, "dia" + std::to_string(day + 1), "daily/leaf_due", at);
    // The leaf's look follows its interactable flag, so Diaria marks the due day just by enabling
    // that one button.
    leaf.disabledSprite = "daily/leaf";
    leaf.disabledTint = kWhite;
    Node& node = leaf.node();
    AddImage(node, kTreasures[day], {0, 2}, {162, 135});
    popup.dias[day] = &leaf;
    popup.txtDia[day] = &AddText(node, "", Caption(Font::Heavy, 30), {0, 95}, {150, 40});
    popup.txtValor[day] = &AddText(node, "", Caption(Font::Counter, 50), {0, -101}, {150, 56});
    popup.collectedMarks[day] = &AddImage(node, "daily/collected", {44, -34}).node();
}

}  // namespace

void BuildDiaria(Node& root) {
    auto& popup = root.Add<Diaria>();
    kit::Dialog dialog(popup, {1170, 620}, {.title = "Bônus diário", .sound = "daily/bonus"});
    Node& panel = dialog.panel();
    kit::Label(panel, "Volte todos os dias e ganhe cada vez mais!", kit::Body(), {0, 208}, {900, 40});
    for (int day = 0; day < Diaria::kDays; ++day) BuildDay(popup, panel, day);

    // Starts under the panel; Diaria::UpdateUI moves it into the due leaf, behind its other
    // children.
    popup.spotlight = &panel.AddChild("spotlight");
    kit::Rays(*popup.spotlight, {0, -4}, 230);
    kit::Sparkles(*popup.spotlight, {}, {200, 290}, 12);
    popup.btCollect = dialog.Button("btCollect", "Coletar");
}

}  // namespace vorandel
