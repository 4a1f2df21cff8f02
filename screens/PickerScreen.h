#pragma once
// A picker window: a grid of thumbnails ("PickerItem0" …) of the table backgrounds, the card backs
// or the card face sets, the current choice marked, and "PickerBack". A tap stores the choice in
// the settings at once; a new face set redraws the cards on the table at once, a new back or table
// reaches the table when the settings window is closed.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace solitaire {

struct GameSettings;

class PickerScreen : public platform::Component {
 public:
  enum class Kind { Background, CardBack, CardFace };
  static const char* NodeName(Kind kind);

  // The window object under `holder`, hidden; its thumbnails are made when it first starts.
  static platform::Node* Build(platform::Node& holder, Kind kind);

  void GeneralClick(int index);
  void OnBack();
  // The choice in force, and the thumbnail whose marks are shown (-1: none).
  int Selected() const;
  int MarkedItem() const;
  int Count() const { return static_cast<int>(items_.size()); }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  int& Setting() const;
  std::vector<std::string> Pictures() const;
  void ShowMarks();

  Kind kind_ = Kind::Background;
  platform::Node* grid_ = nullptr;
  struct Item {
    platform::Node* node = nullptr;
    platform::Node* checkMarkPanelObj = nullptr;
    platform::Node* checkMarkObj = nullptr;
  };
  std::vector<Item> items_;
};

}  // namespace solitaire
