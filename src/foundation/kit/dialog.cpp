/*
 * Builds the frame of a pop-up while the constructor runs: the screen's root, a scrim, the panel
 * with its opening sound and, if asked for, a ribbon. Content then goes on the panel within
 * `ContentRect`, whose margins depend on whether a ribbon was made. Buttons are remembered,
 * because the row is laid out anew with each one added.
 */
#include "foundation/kit/dialog.h"

#include "engine/ui/back_target.h"
#include "engine/ui/layout.h"
#include "foundation/kit/effects.h"
#include "foundation/sound_manager.h"

namespace vorandel::kit {
namespace {

// The ribbon stands out above the panel, so the panel sits a little low.
constexpr Vec2 kPanelPosition{0, -14};
constexpr float kSideMargin = 56;
constexpr float kRibbonMargin = 86;
constexpr float kButtonMargin = 138;
// The row's upper edge is at 82 + 76 / 2 = 120, so `kButtonMargin` leaves 18 between it and the
// content.
constexpr float kButtonRowHeight = 82;  // of its middle, above the panel's lower edge
constexpr Vec2 kButtonSize{250, 76};
constexpr float kButtonGap = 24;

// Runs in the member initialiser, since `panel_` is a reference. The scrim is added before the
// panel, so that it lies behind.
Node& BuildPanel(Node& root, Vec2 size) {
    Scrim(root);
    Node& panel = AddImage(root, "kit/panel", kPanelPosition, size).node();
    PopIn(panel);
    return panel;
}

}  // namespace

Veil& Scrim(Node& parent) { return parent.AddChild("scrim").Add<Veil>(kScrimColor); }

Dialog::Dialog(Screen& screen, Vec2 size, const DialogOptions& options)
    : panel_(BuildPanel(screen.BuildRoot(options.layer), size)) {
    auto& sound = panel_.Add<AudioSource>(options.sound);
    sound.playOnEnable = true;
    SoundManager::ConfigAudio(sound);
    // `title_` stays null here, and `ContentRect` then uses the narrower side margin at the top.
    if (!options.title) return;
    // A panel 700 wide gets a ribbon of 570; one of 1240 is held to 620.
    const float width = options.ribbonWidth > 0 ? options.ribbonWidth : std::clamp(size.x - 130, 320.0f, 620.0f);
    title_ = &Ribbon(panel_, *options.title, {0, size.y / 2 - 20}, width);
}

// The space for buttons is left out even when there are none. With the origin at its centre, a
// titled panel of 800 by 600 leaves (-344, -162) to (344, 214).
Rect Dialog::ContentRect() const {
    const Rect all = panel_.LocalRect();
    return {all.min + Vec2{kSideMargin, kButtonMargin},
            all.max - Vec2{kSideMargin, title_ ? kRibbonMargin : kSideMargin}};
}

Text* Dialog::Paragraph(std::string key) const {
    const Rect area = ContentRect();
    return &Label(panel_, std::move(key), Wrapped(Body(32)), area.Centre(), area.Size());
}

vorandel::Button* Dialog::Button(std::string name, std::string key, Tone tone, const Sprite& icon) {
    const float count = static_cast<float>(buttons_.size() + 1);
    // Two buttons and their gap must fit the content's width: a panel 500 wide has 388, so each
    // gets 182.
    const float width = std::min(kButtonSize.x, (ContentRect().Size().x - kButtonGap) / 2);
    auto& button = kit::Button(panel_, std::move(name), std::move(key),
                               {.size = {width, kButtonSize.y}, .tone = tone, .icon = icon});
    buttons_.push_back(&button.node());
    // Centres the row: two buttons of 250 stand at -137 and 137, and a third moves them to -274, 0
    // and 274.
    Vec2 at{-(count - 1) * (width + kButtonGap) / 2, panel_.LocalRect().min.y + kButtonRowHeight};
    for (Node* node : buttons_) {
        node->position = at;
        at.x += width + kButtonGap;
    }
    return &button;
}

vorandel::Button* Dialog::CloseButton(std::string name) const {
    // The centre is 24 inside both edges, so a button of 72 reaches 12 beyond them.
    const Vec2 corner = panel_.LocalRect().max - Uniform(24);
    auto& button = IconButton(panel_, std::move(name), "kit/icon_cross", {.at = corner, .size = 72, .tone = Tone::Red});
    PressOnBack(button);
    return &button;
}

}  // namespace vorandel::kit
