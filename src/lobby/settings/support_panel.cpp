/*
 * Shows how to reach support and opens a mail that is already addressed. OpenSupportEmail builds a
 * mailto link, hands it to Device and starts WatchingMail, which waits to learn whether a program
 * took it and shows the address if none did. Show fills the address and version, which are empty
 * until then.
 */
#include "lobby/settings/support_panel.h"

#include <fmt/format.h>

#include "engine/core/build_info.h"
#include "engine/ui/layout.h"
#include "foundation/anim_utils.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/kit/dialog.h"
#include "foundation/kit/effects.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/popups/message_manager.h"
#include "foundation/sound_manager.h"
#include "lobby/settings/publisher.h"
#include "online/services/playfab_manager.h"
#include "platform/device.h"

namespace vorandel {
namespace {

// An opener that is still at work after this long has found a program, which it waits for.
constexpr float kMailOpenerPatience = 30;

}  // namespace

void SupportPanel::OnStart() {
    close->onClick.Connect(this, &SupportPanel::OnClickClose);
    buttonSendFeedback->onClick.Connect(this, &SupportPanel::OnButtonSendFeedback);
}

void SupportPanel::Show() {
    GameScreen::Show();
    emailText->text = Publisher::Load().supportEmail;
    SetTextVersion();
}

void SupportPanel::SetTextVersion() {
    // A missing or unreadable build number counts as 0, so the text then ends in "Build 0".
    const int build = ParseInt(AppState<Assets>().ReadText("config/BuildInfo.txt").value_or("")).value_or(0);
    textVersion->text = fmt::format("{} {} Build {}", Localized("Versão"), AppState<BuildInfo>().version, build);
}

void SupportPanel::OpenSupportEmail() {
    const Publisher publisher = Publisher::Load();
    const LoginData* session = PlayFabManager::loginData();
    const std::string subject = Localized("Contato") + " " + publisher.productName;
    // The version is left blank without a panel and the id without a login, so the mail can be
    // written either way.
    const std::string body =
        fmt::format("{} {} {} {} :\n", Localized("Sobre o jogo"), publisher.productName,
                    HasInstance() ? Existing()->textVersion->text : "", session ? session->playfabId : "");
    const std::optional<int> link = Service<Device>().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", publisher.supportEmail, MyEscapeURL(subject), MyEscapeURL(body)));
    // The routine can go on after this method returns, so it takes its own copies of the link's
    // number and the address.
    instance().StartRoutine(WatchingMail(link, publisher.supportEmail), "WatchingMail");
}

Routine SupportPanel::WatchingMail(std::optional<int> link, std::string address) {
    // Empty means not known yet. Without a link there is nothing to ask about, so the answer is
    // false at once.
    std::optional<bool> opened = link ? std::nullopt : std::optional(false);
    // Tests whether there is an answer, not whether it is true. `*link` is read only while
    // `opened` is empty, which implies that there is a link.
    const auto hasEnded = [&] { return opened || (opened = Service<Device>().WasOpened(*link)); };
    co_await ExecutingUntil(hasEnded, {}, kMailOpenerPatience);
    // An answer still empty after the wait is not equal to false, so no message appears then.
    if (opened == false) {
        MessageManager::instance().Show(Localized("Nenhum programa de e-mail abriu. Escreva para:") + "\n" + address);
    }
}

std::string SupportPanel::MyEscapeURL(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    // Works on bytes, so a letter of two bytes in UTF-8 gives two escapes: "ç" becomes "%C3%A7".
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // Where char is signed, such a byte is negative; the cast brings it into 0 to 255,
            // which fits two hex digits.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

void SupportPanel::OnButtonSendFeedback() {
    SoundManager::PlayClick();
    AnimUtils::Focus(buttonSendFeedback->node());
    OpenSupportEmail();
}

void SupportPanel::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

void BuildSupportPanel(Node& root) {
    auto& support = root.Add<SupportPanel>();
    kit::Dialog dialog(support, {720, 560}, {.title = "Suporte"});
    Node& panel = dialog.panel();
    kit::Bob(AddImage(panel, "lobby/envelope", {0, 126}).node(), 4);
    kit::Label(panel, "Dúvidas ou sugestões? Fale com a gente!", kit::Body(), {0, 22}, {600, 40});
    Node& well = AddImage(panel, "kit/well", {0, -46}, {540, 64}).node();
    support.emailText = &AddText(well, "", kit::Body(30, kit::kGold), {}, {500, 44});
    support.buttonSendFeedback = &kit::Button(panel, "buttonSendFeedback", "Enviar e-mail",
                                              {.at = {0, -140}, .size = {360, 76}, .icon = "kit/icon_mail"});
    support.textVersion = &AddText(panel, "", kit::Small(), {0, -216}, {560, 30});
    support.close = dialog.CloseButton();
}

}  // namespace vorandel
