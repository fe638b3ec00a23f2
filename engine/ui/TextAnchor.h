#pragma once
// Where content sits in a box: rows upper, middle, lower; columns left, centre, right.
namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

void RegisterTextAnchor();

}  // namespace engine
