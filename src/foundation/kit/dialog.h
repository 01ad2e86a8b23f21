// The frame of every pop-up: it dims the game and springs open as a gilded panel, with a title on a ribbon.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "foundation/kit/controls.h"
#include "foundation/screens/game_screen.h"

namespace vorandel::kit {

struct DialogOptions {
    // A key. None gives no ribbon, and an empty one a ribbon whose text the screen sets.
    std::optional<std::string> title;
    ScreenLayer layer = ScreenLayer::PopUp;
    float ribbonWidth = 0;             // 0 follows the panel
    AudioClip sound = "shared/popup";  // at each opening
};

inline constexpr Color kScrimColor = Rgb(0x0b0416, 0.74f);

// Dims the whole picture behind it.
Veil& Scrim(Node& parent);

// Lives only as long as the builder that uses it.
class Dialog {
public:
    // Gives the screen its canvas and visual root. The largest panel that fits with its ribbon is 1240 by 660.
    Dialog(Screen& screen, Vec2 size, const DialogOptions& options = {});

    // The parent of the dialog's content, with its origin at the centre.
    Node& panel() const { return panel_; }
    // What the frame, the ribbon and a row of buttons leave free.
    Rect ContentRect() const;
    // The ribbon's label; none without a title.
    Text* title() const { return title_; }

    // Wrapped text that fills `ContentRect`.
    Text* Paragraph(std::string key = {}) const;
    // Joins the row along the bottom, at its right end.
    vorandel::Button* Button(std::string name, std::string key, Tone tone = Tone::Green, const Sprite& icon = {});
    // On the upper right corner; the back key presses it.
    vorandel::Button* CloseButton(std::string name = "close") const;

private:
    Node& panel_;
    Text* title_ = nullptr;
    std::vector<Node*> buttons_;
};

}  // namespace vorandel::kit
