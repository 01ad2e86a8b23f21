/*
 * Screens are built here from nodes, images and texts, with the sizes of the parts derived from
 * the size asked for. Two small visuals go on working after the build: CaptionOutline matches a
 * caption's outline to its button's face, and IconBesideText keeps an icon next to a text that
 * changes. Inside this namespace the functions Button, Slider and InputField hide the classes of
 * the same name, hence the `vorandel::` before the types.
 */
#include "foundation/kit/controls.h"

#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"
#include "foundation/localized_text.h"

namespace vorandel::kit {
namespace {

struct ToneLook {
    const char* name;
    Color outline;
};
// In the order of `Tone`.
constexpr ToneLook kTones[] = {
    {"green", Rgb(0x0d5a16)}, {"gold", Rgb(0x7d3a06)}, {"red", Rgb(0x6d0a22)},
    {"plum", Rgb(0x35106a)},  {"blue", Rgb(0x0c3482)},
};

// The tone is the index, so a new Tone needs a row at the same place in the table: Red is 2 and
// finds "red".
const ToneLook& LookOf(Tone tone) { return kTones[static_cast<int>(tone)]; }

// `shape` is "button" or "round".
void Dress(vorandel::Button& button, const std::string& shape, Tone tone) {
    // Gold on "button" gives "kit/button_gold" and "kit/button_gold_pressed". The disabled picture
    // is one per shape, whatever the tone.
    const std::string prefix = "kit/" + shape + "_";
    button.image->sprite = prefix + LookOf(tone).name;
    button.pressedSprite = prefix + LookOf(tone).name + "_pressed";
    button.disabledSprite = prefix + "disabled";
    button.disabledTint = Rgb(0xc4bfcc);
}

// While a button wears its grey disabled face, its caption's outline is grey too rather than that of its tone. The
// button, a parent, has chosen its face for this frame by then.
class CaptionOutline final : public Visual {
public:
    CaptionOutline(const vorandel::Button& button, Text& caption) : button_(button), caption_(caption) {}

    // The tone's colour, kept here because the style's own colour is overwritten on each Arrange.
    Color outline;

    void Arrange(Placement&) override {
        // `disabledSprite` is tested first, or a button with neither sprite would match, empty
        // against empty.
        const bool grey =
            button_.image && button_.disabledSprite && button_.image->overrideSprite == button_.disabledSprite;
        caption_.style.outlineColor = caption_.style.shadowColor = grey ? kDisabled : outline;
    }

private:
    static constexpr Color kDisabled = Rgb(0x3b3348);

    const vorandel::Button& button_;
    Text& caption_;
};

// Keeps an icon just left of its node's text, and the two centred, as the text changes.
class IconBesideText final : public Visual {
public:
    // `text` and `icon` are held by reference; the icon is a child of the text's node, so its
    // position is relative to that node.
    IconBesideText(Text& text, Node& icon, float gap) : text_(text), icon_(icon), gap_(gap) {}

    void Arrange(Placement&) override {
        const float width = text_.Bounds().Size().x;
        // With an icon of 36, a gap of 6 and a text 100 wide, x is -74: the icon spans -92 to -56
        // and the text -50 to 50. Together they centre on -21, which the shift in PutIconBeside
        // cancels. An empty text puts the icon itself at -21, so it stands alone in the middle.
        icon_.position.x = text_.text.empty() ? -(icon_.size.x + gap_) / 2 : -(width + icon_.size.x) / 2 - gap_;
    }

private:
    Text& text_;
    Node& icon_;
    float gap_;
};

void PutIconBeside(Text& text, const Sprite& sprite, float side) {
    const float gap = side / 6;
    Node& node = text.node();
    // Room for the icon is taken from the text's width, and the node moves right by half of it, so
    // its right edge stays put. For a side of 36 that is 42 narrower and 21 to the right.
    node.size.x -= side + gap;
    node.position.x += (side + gap) / 2;
    Image& icon = AddImage(node, sprite, {}, Uniform(side));
    icon.keepAspect = true;
    icon.node().name = "icon";
    node.Add<IconBesideText>(text, icon.node(), gap);
}

// A nine-slice picture whose border grows with its height, so that round ends stay round.
Image& AddCapsule(Node& parent, const Sprite& sprite, Vec2 at, Vec2 size) {
    Image& image = AddImage(parent, sprite, at, size);
    image.borderScale = size.y / sprite.size().y;
    return image;
}

// One whole face of a switch, track and knob together, so that the toggle only has to choose
// between two nodes.
Node& AddSwitchSide(Node& parent, const Sprite& track, float knobX) {
    Node& side = AddImage(parent, track).node();
    AddImage(side, "kit/knob", {knobX, 0}, Uniform(54));
    return side;
}

}  // namespace

// Only a label with a key gets a LocalizedText; without one, nothing replaces the text that code
// sets.
Text& Label(Node& parent, std::string key, const TextStyle& style, Vec2 at, Vec2 size) {
    return key.empty() ? AddText(parent, "", style, at, size)
                       : AddLocalizedText(parent, std::move(key), style, at, size);
}

// Also works on a label made with an empty key, which gets its LocalizedText now.
void SetKey(Text& label, std::string key) { label.node().GetOrAdd<LocalizedText>().SetKey(std::move(key)); }

vorandel::Button& Button(Node& parent, std::string name, std::string key, const ButtonOptions& options) {
    const Vec2 size = options.size;
    vorandel::Button& button = AddButton(parent, std::move(name), "kit/button_green", options.at, size);
    // The border grows with the height only up to 1.25 times.
    button.image->borderScale = std::min(size.y / button.image->sprite.size().y, 1.25f);
    const TextStyle style = Strong(options.textSize > 0 ? options.textSize : size.y * 0.46f);
    // At the default 240 by 76, the text size is about 35 and the caption gets 202 by 64, clear of
    // the round ends.
    Text& caption = Label(button.node(), std::move(key), style, {0, size.y * 0.045f}, size - Vec2{size.y * 0.5f, 12});
    if (options.icon) PutIconBeside(caption, options.icon, size.y * 0.56f);
    // Comes after the caption is made, because SetTone looks it up, and replaces the green picture
    // given above.
    SetTone(button, options.tone);
    return button;
}

// The control must have a Text below it, since the result is a reference.
Text& Caption(const Control& control) { return *control.node().GetInChildren<Text>(true); }

void SetTone(vorandel::Button& button, Tone tone) {
    Dress(button, "button", tone);
    Text& caption = Caption(button);
    caption.style.outlineColor = caption.style.shadowColor = LookOf(tone).outline;
    // Reuses the keeper from an earlier call, so changing the tone again doesn't stack a second
    // one.
    auto* keeper = caption.node().Get<CaptionOutline>();
    if (!keeper) keeper = &caption.node().Add<CaptionOutline>(button, caption);
    // The keeper needs the new colour too, or its next Arrange would bring back the old tone.
    keeper->outline = LookOf(tone).outline;
}

// Has no caption, so it takes its faces from Dress directly and not from SetTone.
vorandel::Button& IconButton(Node& parent, std::string name, const Sprite& icon, const IconButtonOptions& options) {
    vorandel::Button& button = AddButton(parent, std::move(name), "kit/round_plum", options.at, Uniform(options.size));
    Dress(button, "round", options.tone);
    Image& image = AddImage(button.node(), icon, {0, options.size * 0.035f}, Uniform(options.size * 0.58f));
    image.keepAspect = true;
    image.node().name = "icon";
    return button;
}

Toggle& Switch(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.AddChild(std::move(name), at, {104, 48});
    auto& toggle = node.Add<Toggle>();
    toggle.offGraphic = &AddSwitchSide(node, "kit/switch_off", -28);
    toggle.onGraphic = &AddSwitchSide(node, "kit/switch_on", 28);
    // Set once both graphics are known, so that the switch starts with its off face and no
    // listener is called.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

Toggle& Checkbox(Node& parent, std::string name, std::string key, Vec2 at, float width) {
    constexpr float kSide = 44, kIndent = 56;
    Node& node = parent.AddChild(std::move(name), at, {width, kSide});
    auto& toggle = node.Add<Toggle>();
    // Positions count from the centre: at a width of 360 the box is centred on -158. The caption
    // is 304 wide around 28, so it runs from -124 to the right end.
    Node& box = AddImage(node, "kit/checkbox", {(kSide - width) / 2, 0}).node();
    toggle.onGraphic = &AddImage(box, "kit/checkbox_tick").node();
    toggle.SetIsOnWithoutNotify(false);
    Label(node, std::move(key), Left(Small(24)), {kIndent / 2, 0}, {width - kIndent, kSide});
    return toggle;
}

vorandel::Slider& Slider(Node& parent, std::string name, Vec2 at, float width) {
    constexpr float kKnob = 52, kTrackHeight = 26;
    Node& node = parent.AddChild(std::move(name), at, {width, kKnob});
    auto& slider = node.Add<vorandel::Slider>();
    slider.padding = kKnob / 3;
    // The fill is an ordinary progress bar, whose `fillAmount` then belongs to the slider.
    slider.fill = &ProgressBar(node, {}, {width, kTrackHeight}, "kit/bar_green");
    slider.handle = &AddImage(node, "kit/knob", {}, Uniform(kKnob)).node();
    // Brings the fill and the handle, both assigned by now, to the start without notifying.
    slider.SetValueWithoutNotify(0);
    return slider;
}

vorandel::InputField& InputField(Node& parent, std::string name, const InputOptions& options) {
    Node& node = parent.AddChild(std::move(name), options.at, options.size);
    node.Add<Image>("kit/input");
    const Vec2 inside = options.size - Vec2{36, 8};
    const float textSize = options.size.y / 2;
    Text& placeholder = Label(node, options.placeholder, Left(Body(textSize, kLilac.WithAlpha(0.5f))), {}, inside);
    // Made with AddText rather than Label, because it shows what the player types and must not
    // follow the language.
    Text& label = AddText(node, "", Left(Body(textSize)), {}, inside);
    label.mayBeCut = true;
    auto& field = node.Add<vorandel::InputField>();
    field.placeholder = &placeholder.node();
    field.label = &label;
    field.characterLimit = options.characterLimit;
    return field;
}

Image& ProgressBar(Node& parent, Vec2 at, Vec2 size, const Sprite& fill) {
    Node& track = AddCapsule(parent, "kit/bar_track", at, size).node();
    // The margin is a seventh of the height on each side: a track of 320 by 28 holds a bar of 312
    // by 20.
    Image& bar = AddCapsule(track, fill, {}, size - Uniform(size.y * 2 / 7));
    bar.fillAmount = 0;
    return bar;
}

Text& CoinAmount(Node& parent, Vec2 at, Vec2 size) {
    // The outer node keeps `at`, while PutIconBeside moves the text's own node inside it.
    Text& amount = AddText(parent.AddChild("amount", at), "0", Counter(size.y * 0.95f), {}, {size.x, 0});
    // Heights above 64 use the larger coin picture.
    PutIconBeside(amount, size.y > 64 ? "kit/coin_large" : "kit/coin", size.y * 0.9f);
    return amount;
}

Text& Ribbon(Node& parent, std::string key, Vec2 at, float width) {
    const Sprite silk = "kit/ribbon";
    // The height is the picture's own, so only the width varies.
    Node& node = AddImage(parent, silk, at, {width, silk.size().y}).node();
    TextStyle style = Heading(41);
    style.outlineColor = style.shadowColor = Rgb(0x5c0620);
    // Leaves 75 at each end free of text: the default 520 gives the title 370.
    return Label(node, std::move(key), style, {0, 8}, {width - 150, 56});
}

}  // namespace vorandel::kit
