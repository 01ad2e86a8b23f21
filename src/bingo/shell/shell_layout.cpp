/*
 * Builds the node trees of the button bar, the dialog for missing coins and the dialog for
 * automatic play, and hands their controls to the screen components through pointers. The
 * components hold the behaviour; what is set here is place, look, captions and what is visible at
 * first. On the bar, the automatic counter and the offer buttons share places with ordinary
 * controls, and GivesWayTo hides those while the other group is active.
 */
#include <numbers>

#include "bingo/shell/auto_config_screen.h"
#include "bingo/shell/button_hud.h"
#include "bingo/shell/no_funds_screen.h"
#include "engine/draw/placement.h"
#include "engine/motion/animator.h"
#include "engine/ui/back_target.h"
#include "foundation/kit/kit.h"
#include "foundation/localization_manager.h"

namespace vorandel {
namespace {

using kit::Tone;

constexpr Vec2 kBarCentre{0, -308};
constexpr float kRowY = -3;
constexpr float kRowHeight = 76;
constexpr float kBigHeight = 88;

// From one x to another, on the bar's one row.
Button& AddBarButton(Node& parent, std::string name, std::string key, float left, float right, Tone tone,
                     float textSize, float height = kRowHeight) {
    // The two edges become a centre and a width: 216 to 628 gives a button 412 wide around 422.
    return kit::Button(
        parent, std::move(name), std::move(key),
        {.at = {(left + right) / 2, kRowY}, .size = {right - left, height}, .tone = tone, .textSize = textSize});
}

// A dark window with a caption over a number; returns the number.
Text& AddReadout(Node& parent, std::string key, Vec2 at, float width) {
    // The caption and the number are children of the window, so their places are relative to its
    // centre.
    Node& window = AddImage(parent, "shell/readout", at, {width, kRowHeight}).node();
    kit::Label(window, std::move(key), kit::Small(17), {0, 22}, {width - 24, 20});
    return AddText(window, "", kit::Counter(48), {0, -10}, {width - 24, 48});
}

// Builds the cancel and buy pair over the stretch of the play button, from 216 to 628, and leaves
// it hidden.
void AddOfferButtons(ButtonHUD& hud) {
    Node& group = hud.node().AddChild("botoesExtras");
    auto& buttons = group.Add<BotoesExtras>();
    // What is left of the play button between the two mustn't take a press.
    group.AddChild("shield", {430, kRowY}, {400, kBigHeight}).Add<PointerTarget>();
    // Eight units stay open between the two buttons, from 372 to 380; the shield, from 230 to 630,
    // covers that gap.
    buttons.cancel = &AddBarButton(group, "cancel", "", 216, 372, Tone::Red, 25, kBigHeight);
    buttons.buy = &AddBarButton(group, "buy", "", 380, 628, Tone::Gold, 32, kBigHeight);

    Node& caption = kit::Caption(*buttons.buy).node();
    // The caption moves to the left part of the button, from -104 to -22, to leave room for the
    // price tag, which begins at -16.
    caption.position.x = -63;
    caption.size.x = 82;
    Node& tag = AddImage(buttons.buy->node(), "shell/readout", {47, 3}, {126, 56}).node();
    buttons.price = &group.Add<pnExtraNovo>();
    buttons.price->txtEPrice = &kit::CoinAmount(tag, {}, {112, 42});
    buttons.price->txtEPrice->text.clear();  // a celebration can bring the group up before there is a price
    group.SetActive(false);
    hud.botoesExtras = &buttons;
}

void AddAutoPanel(ButtonHUD& hud) {
    Node& panel = hud.node().AddChild("painelAuto");
    auto& counter = panel.Add<PainelAuto>();
    // The window spans -132 to 32, just where btApostaMax stands, and the stop button below takes
    // the exact place of btAuto.
    counter.txtRestante = &AddReadout(panel, "JOGADAS", {-50, kRowY}, 164);
    // PainelAuto::setRestante shows this sign and blanks the number when the games are endless, so
    // both can share the window.
    counter.infinito = &AddImage(panel, "shell/infinity", {-50, kRowY - 11}).node();
    hud.btCancelaAuto = &AddBarButton(panel, "btCancelaAuto", "PARAR AUTO", 40, 204, Tone::Red, 23);
    panel.SetActive(false);
    hud.painelAuto = &counter;
}

// Hides a control for as long as another node stands in its place.
class GivesWayTo final : public Visual {
public:
    // Keeps a reference, so the other node has to live as long as this visual is arranged.
    explicit GivesWayTo(const Node& other) : other_(other) {}

    void Arrange(Placement& placement) override {
        // Hiding by placement leaves the control's own active flag alone, so code that switches
        // the control on or off isn't overruled when the other node goes away.
        if (other_.activeSelf()) placement.hidden = true;
    }

private:
    const Node& other_;
};

}  // namespace

ButtonHUD& BuildButtonHUD(Node& parent, ButtonBar kind) {
    Node& bar = AddImage(parent, "shell/bar", kBarCentre).node();
    bar.name = "ButtonHUD";
    bar.Add<PointerTarget>();
    auto& hud = bar.Add<ButtonHUD>();

    // btNumera and btLines share one place. The kind of bar decides which is switched off, but
    // both pointers are set either way.
    hud.btNumera = &AddBarButton(bar, "btNumera", "NOVOS\nNÚMEROS", -628, -476, Tone::Blue, 21);
    hud.btLines = &AddBarButton(bar, "btLines", "", -628, -476, Tone::Blue, 23);
    hud.textLines = &kit::Caption(*hud.btLines);
    (kind == ButtonBar::Slot ? hud.btNumera : hud.btLines)->node().SetActive(false);

    hud.txtAposta = &AddReadout(bar, "APOSTA", {-304, kRowY}, 176);
    hud.btApostaMinus = &kit::IconButton(bar, "btApostaMinus", "kit/icon_minus", {.at = {-430, kRowY}, .size = 72});
    hud.btApostaPlus = &kit::IconButton(bar, "btApostaPlus", "kit/icon_plus", {.at = {-178, kRowY}, .size = 72});
    hud.btApostaMax = &AddBarButton(bar, "btApostaMax", "APOSTA\nMÁXIMA", -132, 32, Tone::Gold, 22);

    // Six units wider than btAuto on every side, so that it shows as a rim around the button. It
    // starts hidden.
    hud.autoOutline = &AddGlow(bar, "kit/outline", {122, kRowY}, {176, kRowHeight + 12}, kit::kGreen).node();
    kit::Pulse(*hud.autoOutline, 1.03f);
    hud.autoOutline->SetActive(false);
    hud.btAuto = &AddBarButton(bar, "btAuto", "AUTO", 40, 204, Tone::Plum, 30);

    hud.btJoga = &AddBarButton(bar, "btJoga", "", 216, 628, Tone::Green, 48, kBigHeight);
    hud.txtJoga = &kit::Caption(*hud.btJoga);
    // hud is itself a reference, so the capture refers to the component and stays valid after this
    // function returns.
    const auto showPlay = [&hud] { hud.txtJoga->text = Localized("JOGAR"); };
    // The button was built with an empty key, so its caption is filled here and again whenever the
    // localized texts are updated.
    showPlay();
    LocalizationManager::instance().onUpdateLocalizedTexts.Connect(hud, showPlay);

    AddAutoPanel(hud);
    AddOfferButtons(hud);
    // The panels have to be built by now, because each visual takes the node it gives way to.
    hud.btApostaMax->node().Add<GivesWayTo>(hud.painelAuto->node());
    hud.btAuto->node().Add<GivesWayTo>(hud.painelAuto->node());
    hud.btJoga->node().Add<GivesWayTo>(hud.botoesExtras->node());
    return hud;
}

void BuildNoFundsScreen(Node& root) {
    auto& screen = root.Add<NoFundsScreen>();
    auto dialog = kit::Dialog(screen, {880, 440}, {.title = "Sem moedas", .sound = "shared/error"});
    Node& panel = dialog.panel();

    const Vec2 iconAt{-278, 30};
    AddGlow(panel, "kit/glow", iconAt, Uniform(300), kit::kAmber.WithAlpha(0.35f));
    Image& icon = AddImage(panel, "shell/empty_purse", iconAt);
    screen.icone = &icon.node().Add<Animator>();
    // One animator state for each picture, under the name by which it is played. Both sway alike.
    for (const auto& [state, picture] : {std::pair{"Creditos", "shell/empty_purse"}, {"Extra", "shell/extra_ball"}}) {
        const auto sway = [&icon, sprite = Sprite(picture)](float progress) {
            icon.sprite = sprite;
            // The sine is zero at both ends of the cycle, so the loop closes without a jump; the
            // tilt peaks at 5 a quarter of the way through and at -5 at three quarters.
            icon.node().rotation = 5 * std::sin(2 * std::numbers::pi_v<float> * progress);
        };
        screen.icone->AddState(state, {.length = 2.2f, .loop = true, .pose = sway});
    }

    Node& well = AddImage(panel, "kit/well", {106, 30}, {556, 216}, kWhite.WithAlpha(0.7f)).node();
    screen.textMessage = &AddText(well, "", kit::Wrapped(kit::Body(34)), {}, {510, 190});

    constexpr float kY = -138;
    screen.buttonBuyCoins = &kit::Button(
        panel, "buttonBuyCoins", "COMPRAR MOEDAS",
        {.at = {-214, kY}, .size = {340, 76}, .tone = Tone::Gold, .icon = "kit/icon_cart", .textSize = 26});
    // OK spans 44 to 384, while the pair below spans -20 to 384. They overlap, so the screen has
    // room for OK or for the pair, not for both at once.
    screen.buttonOK = &kit::Button(panel, "buttonOK", "OK", {.at = {214, kY}, .size = {340, 76}});
    screen.buttonNo = &kit::Button(panel, "buttonNo", "NÃO", {.at = {78, kY}, .size = {196, 76}, .tone = Tone::Red});
    screen.butttonYes = &kit::Button(panel, "buttonYes", "SIM", {.at = {286, kY}, .size = {196, 76}});
    // Back is tied to OK and to No, but not to Yes or to buying.
    PressOnBack(*screen.buttonOK);
    PressOnBack(*screen.buttonNo);
}

void BuildAutoConfigScreen(Node& root) {
    auto& screen = root.Add<AutoConfigScreen>();
    auto dialog = kit::Dialog(screen, {840, 520}, {.title = "Jogo automático"});
    screen.buttonClose = dialog.CloseButton("buttonClose");

    Node& extras = AddImage(dialog.panel(), "kit/well", {0, 92}, {728, 180}, kWhite.WithAlpha(0.7f)).node();
    kit::Bob(AddImage(extras, "shell/extra_ball", {-274, 0}, Uniform(150)).node(), 4);
    kit::Label(extras, "Bolas extras a comprar por jogada", kit::Body(), {76, 54}, {530, 36});
    screen.buttonMinusExtraBalls =
        &kit::IconButton(extras, "buttonMinusExtraBalls", "kit/icon_minus", {.at = {-146, -22}, .size = 72});
    Node& window = AddImage(extras, "shell/readout", {-42, -22}, {120, 76}).node();
    screen.txtQntBolasExtras = &AddText(window, "", kit::Counter(60), {}, {100, 64});
    screen.buttonPlusExtraBalls =
        &kit::IconButton(extras, "buttonPlusExtraBalls", "kit/icon_plus", {.at = {62, -22}, .size = 72});
    screen.toggleAll = &kit::Checkbox(extras, "toggleAll", "Todas", {242, -22}, 190);

    Node& games = AddImage(dialog.panel(), "kit/well", {0, -108}, {728, 190}, kWhite.WithAlpha(0.7f)).node();
    kit::Label(games, "Escolha quantas jogadas para começar", kit::Body(), {0, 58}, {680, 36});
    Vec2 at{-280, -24};
    // The stored number is one less than the label: the button that reads 10 carries 9, and 99
    // reads 100. kEndlessPlays gets a picture instead of a label.
    for (const int plays : {9, 24, 49, 99, kEndlessPlays}) {
        const bool endless = plays == kEndlessPlays;
        const std::string label = endless ? "" : std::to_string(plays + 1);
        Button& button = kit::Button(games, endless ? "playsEndless" : "plays" + label, "",
                                     {.at = at, .size = {128, 92}, .textSize = 42});
        // Set directly, with an empty key above, because a number isn't a text to look up for
        // translation.
        kit::Caption(button).text = label;
        if (endless) AddImage(button.node(), "shell/infinity", {0, 4}, {80, 45});
        screen.buttonsPlays.push_back({&button, plays});
        // Buttons 128 wide at steps of 140 leave gaps of 12, and the five centres run from -280 to
        // 280.
        at.x += 140;
    }
}

}  // namespace vorandel
