/*
 * Lays out avatar pictures, the chooser's buttons and the two profile dialogs. The small builders
 * return the widgets whose content changes later, and the dialog builders store them in the screen
 * components. Ring, badge and highlight sizes are all derived from the picture's diameter, so one
 * number scales the group. The choices are created without a position and placed by a separate
 * pass that needs the full list.
 */
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/profile/avatar_view.h"
#include "lobby/profile/player_perfil_popup.h"
#include "lobby/top_bar/player_level.h"
#include "online/login/username_helper.h"

namespace vorandel {
namespace {

// The ring is 1.125 times the picture's diameter: a picture of 160 gets a ring of 180.
constexpr float kRingScale = 180.0f / 160;
constexpr float kChoiceDiameter = 124;
// A choice with its ring is 139.5 wide, so neighbours in a row stand 8.5 apart.
constexpr Vec2 kChoicePitch{148, 160};

// A round badge on the lower right of a picture.
void AddBadge(Node& parent, const Sprite& face, const Sprite& icon, float pictureDiameter) {
    // On a picture of 170 the badge is 61.2 wide and centred at (64.6, -64.6), just outside the
    // circle's rim.
    const float size = pictureDiameter * 0.36f;
    Node& badge = AddImage(parent, face, Vec2{0.38f, -0.38f} * pictureDiameter, Uniform(size)).node();
    AddImage(badge, icon, {0, size * 0.035f}, Uniform(size * 0.58f));
}

// One of the profile's three figures; returns its value.
Text& AddFigure(Node& panel, float x, const Sprite& icon, const std::string& caption) {
    Node& well = AddImage(panel, "kit/well", {x, -68}, {258, 104}).node();
    // Icons of different shapes fit the same square without being stretched.
    AddImage(well, icon, {-86, 0}, Uniform(62)).keepAspect = true;
    kit::Label(well, caption, kit::Small(20), {34, 26}, {164, 26});
    return AddText(well, "", kit::Counter(44), {34, -15}, {164, 52});
}

}  // namespace

Image& AddAvatar(Node& parent, Vec2 at, float diameter) {
    // Callers replace this sprite later; the ring is a separate child and stays as it is.
    Image& picture = AddImage(parent, AvatarSelector::defaultAvatar(), at, Uniform(diameter));
    AddImage(picture.node(), "avatars/frame", {}, Uniform(diameter * kRingScale));
    return picture;
}

AvatarButton AddAvatarButton(Node& parent, Vec2 at, float diameter) {
    // Sized to the ring, not the picture, so the button covers the frame as well.
    Button& button = AddButton(parent, "avatar", {}, at, Uniform(diameter * kRingScale));
    Image& picture = AddAvatar(button.node(), {}, diameter);
    AddBadge(button.node(), "kit/round_green", "kit/icon_pencil", diameter);
    return {&button, &picture};
}

Button& AddAvatarChoice(Node& grid, int index, const Sprite& sprite) {
    Button& button = AddButton(grid, "avatar" + std::to_string(index), {}, {}, Uniform(kChoiceDiameter * kRingScale));
    AddAvatar(button.node(), {}, kChoiceDiameter).sprite = sprite;
    Node& selected = button.node().AddChild("selected");
    // The highlight is 170.5 wide against the ring's 139.5, so it extends beyond the ring on every
    // side.
    AddImage(selected, "avatars/chosen", {}, Uniform(kChoiceDiameter * 220 / 160));
    AddBadge(selected, "kit/round_green", "kit/icon_check", kChoiceDiameter);
    // Hidden until `AvatarSelector::SelectAvatar` finds it by the name "selected"; the two names
    // must match.
    selected.SetActive(false);
    return button;
}

// Two centred rows.
void ArrangeAvatarChoices(const std::vector<Button*>& choices) {
    const int count = static_cast<int>(choices.size());
    // An odd choice goes to the upper row: 13 are split into 7 and 6.
    const int upper = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        // Each row is centred on its own. Seven columns run from -3 to 3 and six from -2.5 to 2.5,
        // so the lower row sits half a pitch inward.
        const bool isUpper = i < upper;
        const float column =
            isUpper ? float(i) - float(upper - 1) / 2 : float(i - upper) - float(count - upper - 1) / 2;
        // The rows lie 80 above and 80 below the grid's origin.
        choices[i]->node().position = Vec2{column, isUpper ? 0.5f : -0.5f} * kChoicePitch;
    }
}

void BuildAvatarSelector(Node& root) {
    auto& screen = root.Add<AvatarSelector>();
    // The width has to hold a row of seven: 888 between the outer centres plus a highlight of
    // 170.5 makes 1058.5.
    kit::Dialog dialog(screen, {1130, 570}, {.title = "Escolha seu avatar"});
    screen.grid = &dialog.panel().AddChild("grid", {0, 34});
    screen.confirm = dialog.Button("confirm", "Confirmar");
    screen.close = dialog.CloseButton("close");
}

void BuildPlayerPerfilPopup(Node& root) {
    constexpr Vec2 kAvatarAt{-274, 112};
    auto& screen = root.Add<PlayerPerfilPopup>();
    kit::Dialog dialog(screen, {920, 580}, {.title = "Perfil"});
    Node& panel = dialog.panel();

    // Shares its centre with the avatar below, so the two must move together.
    kit::Rays(panel, kAvatarAt, 290);
    const AvatarButton avatar = AddAvatarButton(panel, kAvatarAt, 170);
    screen.avatar = avatar.button;
    screen.picture = avatar.picture;

    kit::Label(panel, "Seu nome", kit::Left(kit::Small(22)), {-24, 196}, {200, 28});
    screen.renameStatus = &AddText(panel, "", kit::Right(kit::Body(22)), {170, 196}, {280, 28});
    // Limits the length in the field; whether a name is acceptable is left to the backend.
    screen.inputNickname =
        &kit::InputField(panel, "inputNickname",
                         {.at = {92, 146}, .size = {448, 66}, .characterLimit = UsernameHelper::kLongestNickname});
    screen.renameConfirm = &kit::IconButton(panel, "renameConfirm", "kit/icon_check",
                                            {.at = {364, 146}, .size = 70, .tone = kit::Tone::Green});
    screen.playerLevel = &BuildPlayerLevel(panel, {134, 56}, 520);

    // The wells are 258 wide and 272 apart, which leaves gaps of 14. Their values are empty until
    // the popup is shown.
    screen.coins = &AddFigure(panel, -272, "kit/coin_large", "Moedas");
    screen.xp = &AddFigure(panel, 0, "kit/star", "Pontos da semana");
    screen.rank = &AddFigure(panel, 272, "ranking/trophy", "Posição");
    screen.logout = dialog.Button("logout", "Sair da conta", kit::Tone::Plum);
    screen.close = dialog.CloseButton("close");
}

}  // namespace vorandel
