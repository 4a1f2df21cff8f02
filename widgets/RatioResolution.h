#pragma once
// The screen's proportions: its long side over its short side, in pixels (2400 × 1080 gives 2.22,
// 2048 × 1536 gives 1.33), and the ratio classes the layouts choose by.

namespace solitaire {

class RatioResolution {
 public:
  enum class RatioClass { Tablet, Normal, Equal2, Large2 };  // ≤ 1.5, 1.5 … 2, exactly 2, above 2

  // The proportions of the app's screen now (1 without an app).
  static float GetResolution();
  // The same for a screen of that size.
  static float Of(int width, int height);
  static RatioClass ClassOf(float ratio);
};

}  // namespace solitaire
