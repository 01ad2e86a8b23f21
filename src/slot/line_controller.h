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
    Node* slotRect = nullptr;  // the reels' area: its centre is where the lines' far ends are mirrored from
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

    // Points of the world, in pixels of the picture, for laying a line out from its head and the cells. Rows count from
    // the bottom here: 0 is the lowest row. A head's size and a cell's quarters are as laid out, whatever the throb.

    // Beside the reels: just within the head's edge that faces them, at its height.
    Vec2 GetStartPos(const Image& lineHead) const;
    // Below the reels: just under the head's top edge.
    Vec2 GetStartPosDown(const Image& lineHead) const;
    // At the head's height, a little short of its mirror image across the reels, so just past the far reel.
    Vec2 GetEndPos(const Image& lineHead) const;
    // That end brought to the height of a row of the first reel, then moved by quarters of a cell, right and up.
    Vec2 GetEndPosAtSlot(const Image& lineHead, int slot_i, float offset_x, float offset_y) const;
    // The centre of the cell of reel j in row i, and that moved by quarters of the cell, right and up.
    Vec2 GetSlotPos(int i, int j) const;
    Vec2 GetSlotPos(int i, int j, float offset_x, float offset_y) const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetShown(int line, bool shown);
    float ReelsCentre() const;
    // Row i from the bottom, reel j; either outside the reels throws.
    const Node& Cell(int i, int j) const;

    GrimselGame& game_;
};

}  // namespace vorandel
