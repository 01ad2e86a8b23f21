/*
 * Stacks rows down a card and makes the card and shaded background of a drop-down. A RowList keeps
 * the height of the next row, and each Row lowers it, so the order of calls is the order on
 * screen.
 */
#include "lobby/settings/menu_rows.h"

#include "engine/ui/back_target.h"
#include "engine/ui/layout.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/effects.h"

namespace vorandel {
namespace {

constexpr float kRowGap = 8;

}  // namespace

Node& RowList::Row(const Sprite& icon, std::string key) {
    Node& row = AddImage(parent_, "kit/row", {0, nextY_}, size_).node();
    nextY_ -= size_.y + kRowGap;
    AddImage(row, icon, {38 - size_.x / 2, 0}, Uniform(38), kit::kGold);
    kit::Label(row, std::move(key), kit::Left(kit::Strong(26)), {28, 0}, {size_.x - 88, 40});
    return row;
}

Button* RowList::Entry(std::string name, const Sprite& icon, std::string key) {
    Node& row = Row(icon, std::move(key));
    row.name = std::move(name);
    return &row.Add<Button>();
}

void RowList::Overlap() { nextY_ += size_.y + kRowGap; }

Button& BuildDropDownBackground(Node& parent) {
    Button& background = AddButton(parent, "background", Sprite::Solid(), {}, kPictureSize);
    background.image->color = kit::kNight.WithAlpha(0.45f);
    background.pressedScale = background.hoverScale = 1;
    PressOnBack(background);
    return background;
}

RowList BuildDropDown(Node& parent, Vec2 at, Vec2 pivot, int rowCount) {
    constexpr Vec2 kRow{320, 62};
    constexpr float kMargin = 24;
    // Six rows give 6 * 70 - 8 + 48 = 460, and the first row's middle is then (460 - 62) / 2 - 24
    // = 175.
    const Vec2 size{kRow.x + 2 * kMargin, static_cast<float>(rowCount) * (kRow.y + kRowGap) - kRowGap + 2 * kMargin};
    Node& corner = parent.AddChild("dropDown", at);
    kit::PopIn(corner);
    // Shifts the card's middle so that its pivot lands on `corner`, the node that springs: for {1,
    // 1} by half the size left and down.
    Node& card = AddImage(corner, "kit/card", size * (Uniform(0.5f) - pivot), size).node();
    // Keeps a press between the rows from reaching the background, which would close the
    // drop-down.
    card.Add<PointerTarget>();
    return {card, kRow, (size.y - kRow.y) / 2 - kMargin};
}

}  // namespace vorandel
