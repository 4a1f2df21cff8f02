/*
 * Writes the line data stored by Init() into three texts and a cup mark. SetParts() and Init()
 * have to come before Show(), which picks one of two layouts.
 */
#include "screens/ResultTextLineIniter.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace solitaire {

void ResultTextLineIniter::SetParts(platform::Text* text0, platform::Text* text1, platform::Text* text2,
                                    platform::Node* cupObj) {
  text0_ = text0;
  text1_ = text1;
  text2_ = text2;
  cupObj_ = cupObj;
}

void ResultTextLineIniter::Show() {
  if (data_.IsOneString()) {
    if (text0_) {
      text0_->SetText(data_.Text1());
      text0_->SetColor(data_.ColorText1());
    }
    // The other layout's parts are blanked, so a node shown before as a two-part line keeps
    // nothing of it.
    if (text1_) text1_->SetText("");
    if (text2_) text2_->SetText("");
    if (auto* cup = cupObj_.Get()) cup->SetActive(false);
    return;
  }
  if (text0_) text0_->SetText("");
  if (text1_) {
    text1_->SetText(data_.Text1());
    text1_->SetColor(data_.ColorText1());
  }
  if (auto* cup = cupObj_.Get()) cup->SetActive(data_.IsImageMark());
  if (text2_) {
    text2_->SetText(data_.Text2());
    text2_->SetColor(data_.ColorText2());
  }
}

}  // namespace solitaire
