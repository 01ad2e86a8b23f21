// Small pictures of prize patterns, for pay tables and help pages, and the overlay with which a card blinks on such a
// picture the cell that it lacks.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/cards/cell_set.h"

namespace vorandel {

class Image;

// A rectangular grid around the origin. Cells count down each column in turn.
struct CellGrid {
    Vec2 pitch;
    int columns = 5;
    int rows = 3;

    constexpr int Count() const { return columns * rows; }
    constexpr Vec2 Centre(int cell) const {
        return pitch * Vec2{float(cell / rows) - float(columns - 1) / 2, float(rows - 1) / 2 - float(cell % rows)};
    }
};

// A triangle of rows of 1, 2, 3... cells around the origin, counted row by row from the apex.
struct TriangleGrid {
    Vec2 pitch;
    int rows = 5;

    constexpr int Count() const { return rows * (rows + 1) / 2; }
    constexpr int RowOf(int cell) const {
        int row = 0;
        while ((row + 1) * (row + 2) / 2 <= cell) ++row;
        return row;
    }
    constexpr Vec2 Centre(int cell) const {
        const int row = RowOf(cell);
        const int place = cell - row * (row + 1) / 2;
        return pitch * Vec2{float(place) - float(row) / 2, float(rows - 1) / 2 - float(row)};
    }
};

struct PatternLook {
    CellGrid grid;
    Sprite lamp;  // white, to tint
    Color lit;
    Color unlit;
};

Node& AddPatternPicture(Node& parent, CellSet cells, const PatternLook& look, Vec2 position = {});

class MiniPattern final : public Component {
public:
    explicit MiniPattern(PatternLook look, float blinkSeconds) : look_(std::move(look)), blinkSeconds_(blinkSeconds) {}

    Node* feito = nullptr;  // shown once the pattern is made; optional

    void pisca(int cell);
    void desligaBloco(int cell);
    // The pattern was made on these cells.
    void marca(CellSet cells);
    // Shows or hides `feito`.
    void ligaLinha(bool on);
    void reset();

    // Each is made, hidden, when it is first asked for: a machine has hundreds, and few ever blink.
    Image& Lamp(int cell);
    CellSet Blinking() const { return blinking_; }

private:
    void OnUpdate() override;
    void Show(CellSet blinking);

    PatternLook look_;
    float blinkSeconds_;
    CellSet blinking_;
    std::vector<Image*> lamps_;
};

}  // namespace vorandel
