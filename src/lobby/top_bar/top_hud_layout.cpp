/*
 * Builds the nodes of the top bar and hands TopHUD the pointers that it works with at run time.
 * Some parts share a place and take turns: the shop and menu buttons, and the win meter and the
 * logo. The layout only sets which of them is hidden at first; TopHUD::UpdateUI chooses
 * afterwards. The level bar has to exist before `xpIcon` is taken from it.
 */
#include "engine/ui/layout.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/effects.h"
#include "lobby/top_bar/top_hud.h"

namespace vorandel {
namespace {

constexpr float kRowY = 326;

// The win meter's caption belongs to an amount. Words such as "JOGAR" have the meter to themselves.
class WinCaption final : public Visual {
public:
    // The value's place at this moment is remembered as the place for amounts, so the text must
    // already stand there when the component is added.
    WinCaption(Text& caption, Text& value) : caption_(caption), value_(value), amountX_(value.node().position.x) {}

    // The kind of content is read from the text itself, so whoever writes to the win text needs to
    // tell nobody.
    void Arrange(Placement&) override {
        // "1.250" holds only digits and dots, so the caption shows and the value stands at its own
        // place, 36 in this bar; "JOGAR" hides the caption and moves to 0. An empty text counts as
        // an amount, while a minus sign or a comma makes it words.
        const bool isAmount = value_.text.find_first_not_of("0123456789.") == std::string::npos;
        caption_.SetEnabled(isAmount);
        value_.node().position.x = isAmount ? amountX_ : 0;
    }

private:
    Text& caption_;
    Text& value_;
    float amountX_;
};

void BuildCoinMeter(TopHUD& hud, Node& row) {
    // The meter reaches 134 to either side of its middle, so the coin at -130 and the plus button
    // at 130 sit on its two ends.
    Node& meter = AddImage(row, "lobby/meter", {-308, 0}, {268, 52}).node();
    hud.txtCreditos = &AddText(meter, "0", kit::Counter(38), {0, 0}, {196, 0});
    hud.coinIcon = &AddImage(meter, "kit/coin", {-130, 0}, Uniform(60)).node();
    hud.plusCoins =
        &kit::IconButton(meter, "plusCoins", "kit/icon_plus", {.at = {130, -1}, .size = 58, .tone = kit::Tone::Green});
}

void BuildWinMeter(TopHUD& hud, Node& row) {
    hud.winPanel = &AddImage(row, "lobby/meter", {20, 0}, {276, 52}).node();
    Text& caption = kit::Label(*hud.winPanel, "GANHO", kit::Small(16), {-88, 0}, {66, 0});
    TextStyle digits = kit::Counter(38);
    digits.color = kWhite;
    digits.bottomColor = kit::kGreen;
    digits.outlineColor = digits.shadowColor = kit::kNight;
    hud.txtGanho = &AddText(*hud.winPanel, "0", digits, {36, 0}, {170, 0});
    hud.winPanel->Add<WinCaption>(caption, *hud.txtGanho);
    // The logo covers nearly the same stretch of the row as the win panel, -114 to 114 against
    // -118 to 158, which is why only one of them may show at a time.
    hud.logo = &AddImage(row, "logos/vorandel", {0, -22}, {228, 114}).node();
}

void BuildParticles(TopHUD& hud, Node& ui) {
    // The particles hang on the screen's root rather than on the icons, so TopHUD places them at
    // the icons' world positions. At 22 coins a second, each living 0.9 seconds at most, about 20
    // are in the air at once.
    hud.particlesCoins = &ui.AddChild("particlesCoins")
                              .Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/coin"},
                                                                 .rate = 22,
                                                                 .life = {0.6f, 0.9f},
                                                                 .size = {22, 36},
                                                                 .speed = {90, 220},
                                                                 .direction = {170, 370},
                                                                 .flip = {1, 3},
                                                                 .gravity = {0, -420}});
    // These come as a burst of 12 for each play, and TopHUD never stops them.
    hud.particlesXp = &ui.AddChild("particlesXp")
                           .Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                              .colors = {kit::kGold, Rgb(0x7fdcff), kWhite},
                                                              .additive = true,
                                                              .burst = 12,
                                                              .life = {0.4f, 0.7f},
                                                              .size = {18, 34},
                                                              .speed = {50, 130},
                                                              .endScale = 0.3f});
}

}  // namespace

void BuildTopHUD(Node& root) {
    auto& hud = root.Add<TopHUD>();
    Node& ui = hud.BuildRoot(ScreenLayer::TopBar);
    AddImage(ui, "lobby/top_bar", {0, 318});
    Node& row = ui.AddChild("row", {0, kRowY}, {kPictureSize.x, TopHUD::kHeight});
    row.Add<PointerTarget>();

    // Both buttons are made from the same options and so lie exactly on top of each other; only
    // the tone and the icon change in between.
    kit::ButtonOptions corner{.at = {-558, -1}, .size = {148, 56}, .tone = kit::Tone::Gold, .icon = "kit/icon_cart"};
    hud.buyCoins = &kit::Button(row, "buyCoins", "Loja", corner);
    corner.tone = kit::Tone::Plum;
    corner.icon = "kit/icon_home";
    hud.menu = &kit::Button(row, "menu", "Menu", corner);

    BuildCoinMeter(hud, row);
    BuildWinMeter(hud, row);
    hud.playerLevel = &BuildPlayerLevel(row, {382, 0}, 324);
    // The icon is the node that holds the level's text, so the experience sparkles start where the
    // level number stands.
    hud.xpIcon = hud.playerLevel->txtLvl->node().parent();
    hud.config = &kit::IconButton(row, "config", "kit/icon_gear", {.at = {596, -1}, .size = 60});
    BuildParticles(hud, ui);
    hud.playerLevel->UpdateUI();
    hud.buyCoins->node().SetActive(false);
    hud.logo->SetActive(false);
}

}  // namespace vorandel
