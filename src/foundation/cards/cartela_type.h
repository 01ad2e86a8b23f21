// The three layouts of a bingo card ("cartela").
#pragma once

namespace vorandel {

enum class CartelaType {
    Rect3x5,   // cell = column * 3 + row
    Rect5x5,   // cell = column * 5 + row
    Piramide,  // a triangle of 15 cells, numbered row by row from the apex
};

constexpr int CellCount(CartelaType type) { return type == CartelaType::Rect5x5 ? 25 : 15; }

}  // namespace vorandel
