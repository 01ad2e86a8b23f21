/*
 * Builds the three shared pop-ups: each function adds the screen component to the root, gives it a
 * dialog, and fills the pointers that the component's own code uses later. Those pointers must be
 * set before OnStart connects the buttons. Texts that Show writes start empty here, while fixed
 * ones are given in Portuguese, the language of the translation keys.
 */
#include "engine/ui/back_target.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/game_popup.h"
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"

namespace vorandel {
namespace {

// An emblem on the left of the dialog's content, and the returned text in a well beside it.
Text* AddStatement(const kit::Dialog& dialog, const Sprite& emblem) {
    constexpr float kEmblemWidth = 164;
    const Rect area = dialog.ContentRect();
    // The emblem's centre lies 82 - 8 = 74 to the right of the area's left edge; the well takes
    // what is left from 164 on.
    kit::Bob(AddImage(dialog.panel(), emblem, {area.min.x + kEmblemWidth / 2 - 8, area.Centre().y}).node());
    const Rect rest{area.min + Vec2{kEmblemWidth, 0}, area.max};
    Node& well = AddImage(dialog.panel(), "kit/well", rest.Centre(), rest.Size(), kWhite.WithAlpha(0.7f)).node();
    // The text area is 44 narrower and 24 lower than the well, which keeps wrapped lines off its
    // edges.
    return &AddText(well, "", kit::Wrapped(kit::Body(34)), {}, rest.Size() - Vec2{44, 24});
}

}  // namespace

void BuildGamePopup(Node& root) {
    auto& screen = root.Add<GamePopup>();
    auto dialog = kit::Dialog(screen, {620, 560}, {.title = "Parabéns!", .sound = "shared/reward"});
    Node& panel = dialog.panel();
    const Vec2 prize{0, 96};
    // Moved to first among the panel's children, ahead of what the dialog has already put there.
    kit::Rays(panel, prize, 400).SetSiblingIndex(0);
    kit::Bob(AddImage(panel, "kit/coins_5", prize, {276, 230}).node());
    kit::Sparkles(panel, prize, {420, 220});
    kit::Label(panel, "Você recebeu", kit::Body(), {0, -38}, {440, 36});
    screen.coinValue = &kit::CoinAmount(AddImage(panel, "kit/pill", {0, -102}, {440, 80}).node(), {}, {400, 66});
    screen.close = dialog.Button("close", "OK");
    PressOnBack(*screen.close);
    kit::CoinBurst(panel, prize).style.playOnEnable = true;
    kit::Confetti(*screen.screen).style.playOnEnable = true;
}

void BuildMessageManager(Node& root) {
    auto& screen = root.Add<MessageManager>();
    auto dialog =
        kit::Dialog(screen, {820, 420}, {.title = "Aviso", .layer = ScreenLayer::Question, .ribbonWidth = 480});
    screen.descriptionText = AddStatement(dialog, "kit/bell");
    screen.continueButton = dialog.Button("continueButton", "");
    auto& toggle = kit::Checkbox(dialog.panel(), "dontShowAgainToggle", "Não mostrar novamente", {0, -248}, 310);
    // The well is added to a finished checkbox, so it has to be moved to first child.
    AddImage(toggle.node(), "kit/well", {}, {340, 64}).node().SetSiblingIndex(0);
    screen.dontShowAgainToggle = &toggle;
}

void BuildYesNoMenu(Node& root) {
    auto& screen = root.Add<YesNoMenu>();
    auto dialog = kit::Dialog(screen, {780, 410}, {.title = "", .layer = ScreenLayer::Question});
    screen.title = dialog.title();
    screen.description = AddStatement(dialog, "kit/question");
    screen.no = dialog.Button("no", "NÃO", kit::Tone::Red);
    screen.yes = dialog.Button("yes", "SIM");
    screen.close = dialog.CloseButton();
}

}  // namespace vorandel
