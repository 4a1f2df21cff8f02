// Text entry through the input queue: typed text, the composition and the editing keys reach the
// text handlers of the node with the text focus, in the order they came, and no other node; a focus
// that is hidden or destroyed takes nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;
using platform::TextKey;

// Writes what it gets as words: "text:ab edit:c key:backspace key:enter".
class Typing : public platform::Component, public platform::ITextInputHandler {
 public:
  std::string seen;
  void OnTextInput(const std::string& text) override { Add("text:" + text); }
  void OnTextEditing(const std::string& composition) override { Add("edit:" + composition); }
  void OnTextKey(TextKey key) override { Add(key == TextKey::Enter ? "key:enter" : "key:backspace"); }

 private:
  void Add(const std::string& word) { seen += (seen.empty() ? "" : " ") + word; }
};

struct Fields {
  App app;
  HeadlessLoop loop{app};
  platform::Input& input = app.GetInput();
  Node* a = app.GetWorld().CreateNode("A");
  Node* b = app.GetWorld().CreateNode("B");
  Typing* typingA = a->AddComponent<Typing>();
  Typing* typingB = b->AddComponent<Typing>();
  void TypeAll() {
    input.PushText("ab");
    input.PushTextEditing("c");
    input.PushTextKey(TextKey::Backspace);
    input.PushTextKey(TextKey::Enter);
    loop.StepFrame();
  }
};

TEST(TextInput, TextReachesOnlyTheFocusedNodeInTheOrderItCame) {
  Fields f;
  EXPECT_FALSE(f.input.TextInputActive());
  f.TypeAll();
  EXPECT_EQ(f.typingA->seen + f.typingB->seen, "") << "no focus: the text is dropped";

  f.input.SetTextFocus(f.a);
  EXPECT_TRUE(f.input.TextInputActive());
  f.TypeAll();
  EXPECT_EQ(f.typingA->seen, "text:ab edit:c key:backspace key:enter");
  EXPECT_EQ(f.typingB->seen, "");

  f.input.SetTextFocus(f.b);
  f.input.PushText("x");
  f.loop.StepFrame();
  EXPECT_EQ(f.typingB->seen, "text:x");
  EXPECT_EQ(f.typingA->seen, "text:ab edit:c key:backspace key:enter") << "the focus moved on";
}

TEST(TextInput, AFocusThatIsHiddenClearedOrDestroyedTakesNothing) {
  Fields f;
  f.input.SetTextFocus(f.a);
  f.a->SetActive(false);
  EXPECT_FALSE(f.input.TextInputActive()) << "a hidden field asks for no keyboard";
  f.TypeAll();
  EXPECT_EQ(f.typingA->seen, "");

  f.a->SetActive(true);
  f.input.ClearTextFocus(f.b);  // another node cannot drop a focus it does not have
  EXPECT_EQ(f.input.TextFocus(), f.a);
  f.input.ClearTextFocus(f.a);
  EXPECT_EQ(f.input.TextFocus(), nullptr);

  f.input.SetTextFocus(f.a);
  f.a->Destroy();
  f.loop.StepFrame();
  EXPECT_FALSE(f.input.TextInputActive());
  f.input.PushText("late");
  f.loop.StepFrame();
  EXPECT_EQ(f.typingB->seen, "");
}

}  // namespace
