#pragma once
// Where content sits inside a rectangle: texts in their box, children in a layout group.

namespace platform {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(Alignment a) { return float(int(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
inline float VerticalFractionFromTop(Alignment a) { return float(int(a) / 3) * 0.5f; }

}  // namespace platform
