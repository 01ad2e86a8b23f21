/*
 * Lays out three account dialogs: the offer to link a guest's account, the question whether to
 * move an account to this device, and the simulated sign-in. Each function adds its screen
 * component to the given root, builds a dialog around it and stores the controls in the screen's
 * fields. Nothing here reacts to a press, apart from tying the back action to a button; the
 * screens own the behaviour.
 */
#include "engine/ui/back_target.h"
#include "engine/ui/layout.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "online/accounts/guest_linking.h"
#include "online/accounts/guest_panel.h"
#include "online/accounts/sign_in_sheet.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/simulated_sheet.h"
#include "online/login/username_helper.h"

namespace vorandel {

void BuildGuestPanel(Node& root) {
    constexpr Vec2 kPictureAt{-226, 34};
    // Labels 420 wide and centred on 164 run from -46 to 374, which stays right of the picture's
    // centre and inside the panel's half width of 440.
    constexpr float kTextX = 164;
    auto& screen = root.Add<GuestPanel>();
    kit::Dialog dialog(screen, {880, 520}, {.title = "Salve seu progresso"});
    Node& panel = dialog.panel();
    // Added before the picture, so the rays shine from behind it.
    kit::Rays(panel, kPictureAt, 340);
    kit::Bob(AddImage(panel, "accounts/safe_progress", kPictureAt).node());
    kit::Label(panel, "Conecte sua conta para levar suas moedas e seu nível a qualquer aparelho.",
               kit::Wrapped(kit::Body()), {kTextX, 108}, {420, 120});
    kit::Label(panel, "Conecte e ganhe", kit::Heading(28), {kTextX, 8}, {420, 40});
    // The amount comes from GuestLinking, so the promise on the panel follows the reward set
    // there. It is written once, when the panel is built.
    kit::CoinAmount(panel, {kTextX, -56}, {300, 72}).text =
        FormatterUtils::ToStringNumber(GuestLinking::GetRewardLinkLogin);
    screen.facebookLink = dialog.Button("facebookLink", "Facebook", kit::Tone::Blue, "login/friends");
    screen.googleLink = dialog.Button("googleLink", "Google", kit::Tone::Red, "login/joystick");
    screen.close = dialog.CloseButton("close");
}

void BuildUniqueDeviceLinkingPanel(Node& root) {
    auto& screen = root.Add<UniqueDeviceLinkingPanel>();
    kit::Dialog dialog(screen, {800, 570}, {.title = "Conta em outro aparelho"});
    AddImage(dialog.panel(), "accounts/devices", {0, 108});
    kit::Label(dialog.panel(),
               "Esta conta só pode ser usada em um aparelho por vez. Quer jogar neste? O outro será desconectado.",
               kit::Wrapped(kit::Body()), {0, -62}, {660, 120});
    screen.no = dialog.Button("no", "Cancelar", kit::Tone::Red);
    screen.confirm = dialog.Button("confirm", "Jogar aqui");
    screen.close = dialog.CloseButton("close");
}

void BuildSignInSheet(Node& root) {
    auto& screen = root.Add<SignInSheet>();
    kit::Dialog dialog = SimulatedSheet(screen, {740, 540}, "Login simulado");
    Node& panel = dialog.panel();
    // Built empty: the text has to be set before the sheet can tell which provider it stands for.
    screen.provider = &AddText(panel, "", kit::Heading(34), {0, 150}, {620, 48});
    // The limit is taken from UsernameHelper, so the field can't accept a name longer than the
    // longest nickname defined there.
    screen.signInName = &kit::InputField(panel, "signInName",
                                         {.at = {0, 66},
                                          .size = {480, 72},
                                          .placeholder = "Seu nome",
                                          .characterLimit = UsernameHelper::kLongestNickname});
    kit::Label(panel, "Nenhuma conta real é usada. O mesmo nome sempre abre a mesma conta do jogo.",
               kit::Wrapped(kit::Small(24)), {0, -44}, {560, 90});
    screen.cancel = dialog.Button("cancel", "Cancelar", kit::Tone::Plum);
    // This dereferences screen.cancel, so it has to follow the assignment. Going back then counts
    // as pressing Cancelar.
    PressOnBack(*screen.cancel);
    screen.signIn = dialog.Button("signIn", "Entrar");
}

}  // namespace vorandel
