/*
 * Builds the node trees of the ranking table and of the winners' podium, and hands the screens
 * pointers to the parts they fill in later. Rows and podium steps are both UILeaderboardItem
 * components, but with different parts: the first three places get a prize text, and a place
 * number exists only in the lower table rows. Names and scores start empty and are written by
 * UILeaderboardItem::UpdateUI. The order in which rows and steps are appended is their place, so
 * it must be kept.
 */
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/kit/kit.h"
#include "lobby/profile/avatar_view.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "lobby/ranking/leaderboard_winners.h"
#include "lobby/ranking/ui_leaderboard_item.h"

namespace vorandel {
namespace {

// At a pitch of 65, a height of 60 leaves a gap of 5 between rows.
constexpr Vec2 kRowSize{712, 60};
// Half a row shows at the lower edge, which says that the table scrolls.
constexpr float kRowPitch = 65;

// Place 2 of "medal" gives "ranking/medal_2"; a picture has to exist for each place asked for.
std::string PictureOf(const std::string& name, int place) { return "ranking/" + name + "_" + std::to_string(place); }

// `slot` counts from 1, down from the top of the list.
UILeaderboardItem& AddRow(Node& list, int slot) {
    const bool hasPrize = slot <= UILeaderboardItem::kPrizePlaces;
    // Heights are measured from the middle of the list. With 21 slots the list is 1365 high, so
    // slot 1 sits at 682.5 - 32.5 = 650 and slot 21 at -650.
    const Vec2 at{0, list.size.y / 2 - (static_cast<float>(slot) - 0.5f) * kRowPitch};
    Node& row = AddImage(list, hasPrize ? "kit/row_gold" : "kit/row", at, kRowSize).node();
    auto& item = row.Add<UILeaderboardItem>();
    item.background = &AddImage(row, "kit/plate", {}, kRowSize - Uniform(4));
    item.myselfColor = Rgb(0x2fc030, 0.6f);
    // Clear, so that a stranger's row shows the picture beneath and only the player's own row is
    // tinted green.
    item.otherColor = kClear;
    if (hasPrize) {
        AddImage(row, PictureOf("medal", slot), {-316, -1}, {46, 56});
        AddImage(row, "kit/pill", {88, 0}, {150, 44});
        // A row gets either coinValue or txtRank, and the other pointer stays null. Code that
        // handles rows in general has to test for that.
        item.coinValue = &kit::CoinAmount(row, {88, 0}, {136, 32});
    } else {
        item.txtRank = &AddText(row, "", kit::Counter(36), {-316, 0}, {60, 48});
    }
    item.picImg = &AddAvatar(row, {-250, 0}, 48);
    // Names start at x = -208 in both kinds of row. A width of 214 ends at 6, before the pill that
    // begins at 13; a width of 360 ends at 152, before the score that begins at 170.
    const float nameWidth = hasPrize ? 214 : 360;
    item.txtName = &AddText(row, "", kit::Left(kit::Strong(26)), {-208 + nameWidth / 2, 0}, {nameWidth, 40});
    item.txtName->mayBeCut = true;
    item.txtScore = &AddText(row, "", kit::Right(kit::Body(23, kit::kCream)), {254, 0}, {168, 40});
    return item;
}

void BuildTable(LeaderboardPanel& screen, Node& panel) {
    Node& well = AddImage(panel, "kit/well", {158, -26}, {744, 500}).node();
    // The window is 500 - 14 = 486 high, which holds about seven and a half rows of 65.
    Node& view = well.AddChild("scrollRect", {}, well.size - Uniform(14));
    view.Add<Mask>();
    // The slot after the twentieth is reserved for the player's own row, and the list is made tall
    // enough to include it.
    constexpr int kOwnSlot = LeaderboardPanel::DisplayCount + 1;
    Node& list = view.AddChild("parentPlayers", {}, {kRowSize.x, kOwnSlot * kRowPitch});
    for (int slot = 1; slot < kOwnSlot; ++slot) screen.listPlayers.push_back(&AddRow(list, slot));
    // Kept apart from listPlayers, so that list holds just the best twenty.
    screen.outsidePlayerRank = &AddRow(list, kOwnSlot);
    screen.scrollRect = &view.Add<ScrollView>();
    screen.scrollRect->content = &list;
    screen.scrollRect->vertical = true;
}

// Measures of one podium step: its centre across the screen, the height of its block and the size
// of the face above it.
struct PodiumStep {
    float x;
    float height;
    float avatarDiameter;
};

// In order of place: the first in the middle, the second to the left, the third to the right.
// Steps 290 apart and 280 wide leave a gap of 10.
constexpr PodiumStep kPodium[] = {{0, 190, 150}, {-290, 160, 126}, {290, 140, 126}};

UILeaderboardItem& AddPodiumStep(Node& parent, int place) {
    constexpr float kFloor = -226, kWidth = 280;
    const PodiumStep& step = kPodium[place - 1];
    Node& node = parent.AddChild("place" + std::to_string(place), {step.x, kFloor});
    auto& item = node.Add<UILeaderboardItem>();
    // The factor is above one half, so the face clears the block. For the first place it is
    // centred 190 + 93 = 283 above the floor, and its lower edge is 18 above the step.
    const Vec2 face{0, step.height + step.avatarDiameter * 0.62f};
    item.background = &AddGlow(node, "kit/glow", face, Uniform(step.avatarDiameter * 2.8f));
    item.myselfColor = kit::kGreen;
    item.otherColor = kit::kAmber.WithAlpha(0.35f);
    AddImage(node, PictureOf("podium", place), {0, step.height / 2}, {kWidth, step.height});
    AddImage(node, "ranking/laurel", face, Uniform(step.avatarDiameter * 1.56f));
    item.picImg = &AddAvatar(node, face, step.avatarDiameter);
    AddImage(node, PictureOf("medal", place), {0, step.height + 4});
    if (place == 1) kit::Bob(AddImage(node, "ranking/crown", face + Vec2{0, step.avatarDiameter / 2 + 30}).node(), 4);

    // Text follows the height of the block, shifted down by 16. On the lowest step the middle is
    // 54, so the score is centred at 37 and its box ends at 23, just above the prize pill, whose
    // top is at 16.
    const float middle = step.height / 2 - 16;
    item.txtName = &AddText(node, "", kit::Strong(28), {0, middle + 12}, {kWidth - 50, 36});
    item.txtName->mayBeCut = true;
    item.txtScore = &AddText(node, "", kit::Body(21, kit::kCream), {0, middle - 17}, {kWidth - 50, 28});
    AddImage(node, "kit/pill", {0, -8}, {190, 48});
    item.coinValue = &kit::CoinAmount(node, {0, -8}, {170, 38});
    return item;
}

}  // namespace

void BuildLeaderboardPanel(Node& root) {
    // The side column is 280 wide and ends at -238, which leaves 24 before the table's well at
    // -214.
    constexpr float kSideX = -378;
    auto& screen = root.Add<LeaderboardPanel>();
    kit::Dialog dialog(screen, {1160, 640}, {.title = "Ranking Atual"});
    Node& panel = dialog.panel();
    screen.title = dialog.title();

    kit::Rays(panel, {kSideX, 140}, 300);
    kit::Bob(AddImage(panel, "ranking/trophy", {kSideX, 140}).node(), 4);
    kit::Label(panel, "Jogue para somar pontos. Os três primeiros da semana ganham moedas!",
               kit::Wrapped(kit::Body(22)), {kSideX, -6}, {280, 84});
    screen.remainTimeText = &AddText(panel, "", kit::Wrapped(kit::Body(22, kit::kGold)), {kSideX, -86}, {280, 56});
    screen.lastCurrentWeek = &kit::Button(panel, "lastCurrentWeek", "Semana Passada",
                                          {.at = {kSideX, -164}, .size = {280, 68}, .tone = kit::Tone::Blue});
    screen.lastWeekShowButtonText = &kit::Caption(*screen.lastCurrentWeek);
    screen.findMe = &kit::Button(panel, "findMe", "Onde estou?",
                                 {.at = {kSideX, -240}, .size = {280, 68}, .icon = "kit/icon_person"});
    BuildTable(screen, panel);
    screen.close = dialog.CloseButton("close");
}

void BuildLeaderboardWinners(Node& root) {
    auto& screen = root.Add<LeaderboardWinners>();
    Node& ui = screen.BuildRoot(ScreenLayer::PopUp);
    ui.Add<AudioSource>("ranking/winners").playOnEnable = true;
    AddImage(ui, "login/stage");
    kit::Rays(ui, {0, 60}, 760, kit::kGold.WithAlpha(0.55f));
    Node& podium = ui.AddChild("podium");
    kit::PopIn(podium);
    for (int place = 1; place <= UILeaderboardItem::kPrizePlaces; ++place) {
        // Appended from place 1 upwards, because PopulateLastTimeWinners takes index 0 for the
        // first place.
        screen.winners.push_back(&AddPodiumStep(podium, place));
    }
    kit::Ribbon(ui, "Vencedores da semana passada", {0, 286}, 820);
    kit::Confetti(ui).style.playOnEnable = true;

    // Both buttons share one spot, since the screen hides one of them: a winner sees Collect and
    // then Continue, others see just Continue.
    constexpr Vec2 kButtonAt{0, -312}, kButtonSize{300, 74};
    screen.buttonContinue = &kit::Button(ui, "buttonContinue", "Continuar", {.at = kButtonAt, .size = kButtonSize});
    screen.buttonCollect =
        &kit::Button(ui, "buttonCollect", "Coletar", {.at = kButtonAt, .size = kButtonSize, .icon = "kit/coin"});
    screen.coinBurst = &kit::CoinBurst(ui, kButtonAt, 48);
}

}  // namespace vorandel
