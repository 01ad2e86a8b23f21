// Builds the columns of captioned rows that the settings screen and the two drop-downs are made of.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace vorandel {

class RowList {
public:
    // `top` is the middle of the first row.
    RowList(Node& parent, Vec2 rowSize, float top) : parent_(parent), size_(rowSize), nextY_(top) {}

    // The next row down, with room at its right end for a switch.
    Node& Row(const Sprite& icon, std::string key);
    // A row that is pressed as a whole.
    Button* Entry(std::string name, const Sprite& icon, std::string key);
    Vec2 SwitchPosition() const { return {size_.x / 2 - 68, 0}; }
    // Puts the next row where the last one is, for two of which one shows at a time.
    void Overlap();

private:
    Node& parent_;
    Vec2 size_;
    float nextY_;
};

// Shades what is around a drop-down, where a press closes it.
Button& BuildDropDownBackground(Node& parent);
// A card for that many rows, which springs out of its corner `at`; `pivot` says which corner that is.
RowList BuildDropDown(Node& parent, Vec2 at, Vec2 pivot, int rowCount);

}  // namespace vorandel
