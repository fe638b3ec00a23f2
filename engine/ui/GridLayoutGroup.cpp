/*
 * Lays children out in equal cells in two stages. The calculate methods turn the child count into
 * columns and rows and report the size the grid needs; SetCellsAlongAxis then sizes the cells on
 * the horizontal pass and positions them on both axes on the vertical pass. The flexible row count
 * depends on the rectangle's current width, so the width has to be settled before the vertical
 * calculation.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    RegisterEnum<Corner>(
        "GridLayoutGroup+Corner",
        {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    RegisterEnum<Axis>("GridLayoutGroup+Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    RegisterEnum<Constraint>("GridLayoutGroup+Constraint",
                             {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    t.Field("startCorner", &GridLayoutGroup::startCorner_)
        .Field("startAxis", &GridLayoutGroup::startAxis_)
        .Field("cellSize", &GridLayoutGroup::cellSize_)
        .Field("spacing", &GridLayoutGroup::spacing_)
        .Field("constraint", &GridLayoutGroup::constraint_)
        .Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

namespace {
// Cells of `cell` with `spacing` between them that fit in `space` (at least one); no limit
// when cells take no room.
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // One spacing is added to the space because n cells have only n - 1 gaps: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to
    // one cell fewer.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base pass runs before rectChildren() is counted; the vertical calculation does not
    // repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount();
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Seven children in 3 rows need ceil(2.333 - 0.001) = 3 columns; the small subtraction
        // stops a rounding error above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(n / static_cast<float>(constraintCount()) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square block: 7 children give ceil(2.65) = 3 columns, while one column
        // is the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding_.horizontal());
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount()) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount();
    } else {
        const int perRow =
            CellsThatFit(RectSize(0) - padding_.horizontal(), cellSize_.x, spacing_.x);
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(perRow)));
    }
    const float space =
        static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Cells are anchored at the upper-left corner and take the cell size; the vertical pass
        // places them.
        for (RectTransform* c : children) {
            c->set_anchorMin(Vector2(0, 1));
            c->set_anchorMax(Vector2(0, 1));
            c->set_sizeDelta(cellSize_);
        }
        return;
    }
    const float width = RectSize(0), height = RectSize(1);
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount();
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount();
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = CellsThatFit(width - padding_.horizontal(), cellSize_.x, spacing_.x);
        cellsY = CellsThatFit(height - padding_.vertical(), cellSize_.y, spacing_.y);
    }
    // The corner's number holds two flags: odd means right, 2 and above means lower, so LowerRight
    // (3) gives cornerX 1 and cornerY 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // The used block can be smaller than the cells that fit: room for 5 columns but 3 children
        // gives actualX 3, so alignment works on what is occupied. The clamp also brings an
        // INT_MAX from CellsThatFit down to the child count.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(
            cellsY, 1,
            std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(perMainAxis)))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(
            cellsX, 1,
            std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(perMainAxis)))));
    }
    const Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                           actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 per line, child 5 goes to column 2, row 1; filling by columns swaps the two.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the occupied block, so with 3 used columns the first child lands in
        // column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine
