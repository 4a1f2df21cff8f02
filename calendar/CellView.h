#pragma once
// One day cell of the calendar grid: a background picture (child "bkg": the normal board, or the
// completed board of a won day), the day number (child "Date"), the selection halo (child "Halo")
// and a button that takes taps only on a playable day.

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class CellView : public platform::Component {
 public:
  platform::Text* dateText = nullptr;
  platform::Weak<platform::Node> haloObj;
  platform::Color colorDayShow{1, 1, 1, 1};  // a playable day
  platform::Color colorDayHide{0, 0, 0, 1};  // a day that cannot be played
  platform::SpriteRef boardComplete;
  platform::SpriteRef boardCurrent;
  platform::Image* haloImage = nullptr;
  platform::Image* background = nullptr;  // the image of "bkg"
  platform::Button* button = nullptr;
  int dateNumb = -1;
  bool isActiveCell = false;

  bool IsActiveCell() const { return isActiveCell; }
  bool IsWon() const { return won_; }
  bool HaloShown() const;

  // Finds the halo image under the halo object.
  void Init();
  void HideComponents();
  void SetDate(int d);
  void SetActiveCell(bool isActive);
  void ShowGoldMedal();
  void ShowHalo(bool visible);

 private:
  bool won_ = false;
};

}  // namespace solitaire
