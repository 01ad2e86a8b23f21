// Shows pay lines over the reels, each with its lit head: those that the player chooses, and then those that win.
#pragma once

#include "engine/draw/image.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

class GrimselGame;

class LineController final : public Component {
public:
    explicit LineController(GrimselGame& game) : game_(game) {}

    std::array<Image*, kSlotLines> lineHeads{};  // each in the colour of its line
    std::array<Node*, kSlotLines> strokes{};
    Node* strokesParent = nullptr;
    // False while a pop-up is open; the lines come back when it closes.
    bool showing = true;

    // Applies a choice of GetPredefinedLines. While the double is on offer the lines button takes that instead.
    void SetLines(int lineIndex);
    // A winning line, in addition to those already shown. Also has the bonus dispatcher look at its counts.
    void ShowLine(int line);
    // Both hide every line and its head: the one when a spin starts or the lines change, the other when the slot is set
    // up or leaves the reels for a screen.
    void CleanLines();
    void HideAll() { CleanLines(); }
    // Lights each head exactly when its line shows.
    void showCut();

    bool IsShown(int line) const { return strokes[line]->activeSelf(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetShown(int line, bool shown);

    GrimselGame& game_;
};

}  // namespace vorandel
