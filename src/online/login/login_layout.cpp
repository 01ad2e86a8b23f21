/*
 * Builds the node trees of the title screen and the sign-up dialog, and hands their widgets to
 * LoginManager, LoginFirstScreen and SignUpManager through public pointers. Here things are only
 * created and placed; what a click or a typed name does is up to those components. They use the
 * pointers without setting them, so a widget that is added or renamed has to be assigned here too.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/layout.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"
#include "lobby/profile/avatar_view.h"
#include "online/login/login_first_screen.h"
#include "online/login/login_manager.h"
#include "online/login/sign_up_manager.h"
#include "online/login/username_helper.h"

namespace vorandel {
namespace {

LoginFirstScreen& BuildFirstScreen(Node& parent) {
    Node& node = parent.AddChild("loginFirstScreen");
    // LoginFirstScreen::OnCreate dereferences all three buttons, so each must be assigned below.
    auto& first = node.Add<LoginFirstScreen>();
    first.guest = &kit::Button(node, "guest", "Jogar como convidado",
                               {.at = {0, -128}, .size = {470, 92}, .icon = "kit/icon_play", .textSize = 34});
    Node& plate = AddImage(node, "kit/plate", {0, -197}, {190, 32}, kit::kDarkPlum).node();
    kit::Label(plate, "ou entre com", kit::Body(22, kit::kCream), {}, {170, 30});
    // The two provider buttons mirror each other around x = 0. At 228 wide and centred on -118 and
    // 118, they leave a gap of 8 between them.
    first.facebook =
        &kit::Button(node, "facebook", "Facebook",
                     {.at = {-118, -254}, .size = {228, 68}, .tone = kit::Tone::Blue, .icon = "login/friends"});
    first.google =
        &kit::Button(node, "google", "Google",
                     {.at = {118, -254}, .size = {228, 68}, .tone = kit::Tone::Red, .icon = "login/joystick"});
    kit::Label(node, "Jogo gratuito com moedas virtuais.", kit::Small(18), {0, -312}, {340, 24});
    kit::Label(node, "Não há prêmios em dinheiro.", kit::Small(18), {0, -335}, {340, 24});
    return first;
}

}  // namespace

void BuildLoginManager(Node& root) {
    // Rays, logo and sparkles share this point, so they move together.
    constexpr Vec2 kLogoAt{0, 116};
    auto& screen = root.Add<LoginManager>();
    // LoginManager starts, restarts and stops the title music through this pointer.
    screen.music = &root.Add<AudioSource>("login/title", true);
    SoundManager::RegisterMusic(*screen.music);
    Node& ui = screen.BuildRoot(ScreenLayer::Login);
    AddImage(ui, "login/backdrop");
    kit::Rays(ui, kLogoAt, 720, kit::kGold.WithAlpha(0.4f));
    kit::Bob(AddImage(ui, "logos/vorandel", kLogoAt).node());
    kit::Sparkles(ui, kLogoAt, {680, 280});
    screen.loginFirstScreen = &BuildFirstScreen(ui);
}

void BuildSignUpManager(Node& root) {
    // The avatar column is centred on x = -240 and the name column on x = 150, with both headings
    // at height 148. The name field, 420 wide, spans -60 to 360 and so clears the avatar, which
    // ends at -150.
    constexpr Vec2 kAvatarAt{-240, 14};
    constexpr float kNameX = 150;
    auto& screen = root.Add<SignUpManager>();
    kit::Dialog dialog(screen, {880, 520}, {.title = "Boas-vindas!"});
    Node& panel = dialog.panel();

    kit::Rays(panel, kAvatarAt, 330);
    kit::Label(panel, "Escolha seu avatar", kit::Heading(28), {kAvatarAt.x, 148}, {300, 40});
    const AvatarButton avatar = AddAvatarButton(panel, kAvatarAt, 180);
    screen.avatar = avatar.button;
    screen.avatarPic = avatar.picture;

    kit::Label(panel, "Escolha seu nome", kit::Heading(28), {kNameX, 148}, {400, 40});
    // The limit comes from UsernameHelper, so that the field follows its longest nickname if that
    // changes.
    screen.nicknameInputField = &kit::InputField(panel, "nicknameInputField",
                                                 {.at = {kNameX, 62},
                                                  .size = {420, 72},
                                                  .placeholder = "Seu nome",
                                                  .characterLimit = UsernameHelper::kLongestNickname});
    kit::Label(panel, "Use letras e números. É assim que você aparece no ranking.", kit::Wrapped(kit::Small(24)),
               {kNameX, -26}, {400, 70});
    screen.confirm = dialog.Button("confirm", "Confirmar");
}

}  // namespace vorandel
