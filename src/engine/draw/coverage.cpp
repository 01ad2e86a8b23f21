/*
 * Reduces a picture's alpha to a coarse grid of cells, then works out from the grid where the
 * picture is opaque, where it is clear and where its ink lies. The pixels are read in one pass, in
 * the grid's constructor; the searches after it look only at cells. A cell counts as opaque or
 * clear only when all its pixels are, and as ink as soon as one pixel has some alpha, so
 * coarseness errs towards filling too much.
 */
#include "engine/draw/coverage.h"

#include "engine/draw/bitmap.h"

namespace vorandel {
namespace {

constexpr int kMostCellsAcross = 64;

// A coarse copy of a picture: the least and the greatest alpha in each cell.
struct AlphaGrid {
    // Starts inverted, so that the first pixel's alpha replaces both bounds.
    struct Cell {
        std::uint8_t least = 255, most = 0;
    };

    // Each division rounds up, so a remainder gets a smaller last cell: 202 by 100 pixels make
    // cells of 4, in 51 columns and 25 rows, the last column 2 pixels wide.
    explicit AlphaGrid(const Bitmap& picture)
        : width(picture.width),
          height(picture.height),
          side((std::max(width, height) + kMostCellsAcross - 1) / kMostCellsAcross),
          columns((width + side - 1) / side),
          rows((height + side - 1) / side),
          cells(columns * rows) {
        for (int y = 0; y < height; ++y) {
            for (int column = 0; column < columns; ++column) {
                Cell& cell = cells[y / side * columns + column];
                for (int x = column * side, end = std::min(x + side, width); x < end; ++x) {
                    const auto alpha = static_cast<std::uint8_t>(picture.At(x, y) >> 24);
                    cell = {std::min(cell.least, alpha), std::max(cell.most, alpha)};
                }
            }
        }
    }

    // A line between cells as a fraction of the picture. It gives way by a texel, except at the picture's own edge.
    float Fraction(int line, int length, int inward) const {
        // The line after a partial last cell lies past the edge and is pinned to 1. A positive
        // `inward` moves the line right or down, a negative one left or up.
        const int texel = line * side;
        return texel <= 0 ? 0 : texel >= length ? 1 : static_cast<float>(texel + inward) / static_cast<float>(length);
    }

    // Row by row, each column knows how many cells of that alpha end in it.
    Rect LargestRectangleOf(std::uint8_t alpha) const {
        Rect best;
        int bestArea = 0;
        std::vector<int> run(columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const Cell cell = cells[row * columns + column];
                run[column] = cell.least == alpha && cell.most == alpha ? run[column] + 1 : 0;
            }
            for (int left = 0; left < columns; ++left) {
                // A start whose left neighbour runs at least as tall can be skipped, as the same
                // rectangle would fit one column wider. With runs of 2, 3, 3 the first start finds
                // 3 by 2 cells, the second only equals that area, and the third is skipped.
                if (left > 0 && run[left - 1] >= run[left]) continue;
                for (int right = left, tall = run[left]; right < columns && tall > 0; ++right) {
                    tall = std::min(tall, run[right]);
                    if ((right + 1 - left) * tall <= bestArea) continue;
                    bestArea = (right + 1 - left) * tall;
                    best = {{Fraction(left, width, 1), Fraction(row + 1 - tall, height, 1)},
                            {Fraction(right + 1, width, -1), Fraction(row + 1, height, -1)}};
                }
            }
        }
        return best;
    }

    Rect Ink() const {
        int left = columns, top = rows, right = 0, bottom = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (cells[row * columns + column].most == 0) continue;
                left = std::min(left, column);
                top = std::min(top, row);
                right = std::max(right, column + 1);
                bottom = std::max(bottom, row + 1);
            }
        }
        // No cell has ink, so the bounds never moved; the whole picture is given.
        if (left >= right) return {{0, 0}, {1, 1}};
        return {{Fraction(left, width, -1), Fraction(top, height, -1)},
                {Fraction(right, width, 1), Fraction(bottom, height, 1)}};
    }

    Coverage::Corners InkCorners() const {
        // No cell's sum of two fractions gets this far, so a value still here means that no ink
        // was found, and nothing is cut.
        constexpr float kFar = 2;
        Coverage::Corners corners{kFar, kFar, kFar, kFar};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (cells[row * columns + column].most == 0) continue;
                const float left = Fraction(column, width, 0), right = 1 - Fraction(column + 1, width, 0);
                const float top = Fraction(row, height, 0), bottom = 1 - Fraction(row + 1, height, 0);
                corners = {std::min(corners.topLeft, left + top), std::min(corners.topRight, right + top),
                           std::min(corners.bottomLeft, left + bottom), std::min(corners.bottomRight, right + bottom)};
            }
        }
        // Filtering reaches a texel further.
        const float margin = 2.0f / static_cast<float>(std::min(width, height));
        // The margin covers a texel along both axes, since 1 / width + 1 / height is at most 2 /
        // the shorter edge.
        for (float* corner : {&corners.topLeft, &corners.topRight, &corners.bottomLeft, &corners.bottomRight}) {
            *corner = *corner >= kFar ? 0 : std::max(*corner - margin, 0.0f);
        }
        return corners;
    }

    // The constructor computes each of these from those before it, so their order matters.
    int width, height, side, columns, rows;
    std::vector<Cell> cells;
};

}  // namespace

Coverage Coverage::Of(const Bitmap& pixels) {
    const AlphaGrid grid(pixels);
    return {grid.LargestRectangleOf(255), grid.LargestRectangleOf(0), grid.Ink(), grid.InkCorners()};
}

}  // namespace vorandel
