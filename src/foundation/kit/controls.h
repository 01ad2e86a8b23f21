// Builders of the shared labels and controls. Each adds a child to `parent` and returns what a screen keeps of it.
// A `key` is a Portuguese text, shown in the player's language; a `name` is what scripts press.
#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/kit/style.h"

namespace vorandel::kit {

// Green goes on, red stops, gold spends or collects, blue and plum are for the rest.
enum class Tone { Green, Gold, Red, Plum, Blue };

// A label follows the language, so it would overwrite a text that code sets: give such a label an empty key.
Text& Label(Node& parent, std::string key, const TextStyle& style = Body(), Vec2 at = {}, Vec2 size = {});
// Gives a label or a caption another key.
void SetKey(Text& label, std::string key);

struct ButtonOptions {
    Vec2 at;
    Vec2 size{240, 76};
    Tone tone = Tone::Green;
    Sprite icon;         // to the left of the caption
    float textSize = 0;  // 0 follows the height
};
vorandel::Button& Button(Node& parent, std::string name, std::string key, const ButtonOptions& options = {});
// The text on a button or beside a checkbox.
Text& Caption(const Control& control);
// For a button made by `Button`.
void SetTone(vorandel::Button& button, Tone tone);

struct IconButtonOptions {
    Vec2 at;
    float size = 64;
    Tone tone = Tone::Plum;
};
// Round. Its picture is on the child "icon".
vorandel::Button& IconButton(Node& parent, std::string name, const Sprite& icon, const IconButtonOptions& options = {});

// 104 by 48.
Toggle& Switch(Node& parent, std::string name, Vec2 at = {});
// The box is at the left end of `width`, and its caption can be pressed too.
Toggle& Checkbox(Node& parent, std::string name, std::string key, Vec2 at = {}, float width = 360);
vorandel::Slider& Slider(Node& parent, std::string name, Vec2 at = {}, float width = 320);

struct InputOptions {
    Vec2 at;
    Vec2 size{400, 60};
    std::string placeholder;  // a key
    int characterLimit = 64;
};
vorandel::InputField& InputField(Node& parent, std::string name, const InputOptions& options = {});

// Returns the fill, whose `fillAmount` starts at 0. The other fills are "kit/bar_green" and "kit/bar_blue".
Image& ProgressBar(Node& parent, Vec2 at, Vec2 size = {320, 28}, const Sprite& fill = "kit/bar_gold");

// A coin and a number, which stay centred together within `size` whatever the returned text is set to.
Text& CoinAmount(Node& parent, Vec2 at = {}, Vec2 size = {280, 56});

// A title on red silk; returns its label.
Text& Ribbon(Node& parent, std::string key, Vec2 at = {}, float width = 520);

}  // namespace vorandel::kit
