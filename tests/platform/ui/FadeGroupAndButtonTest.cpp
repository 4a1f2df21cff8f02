/*
 * Checks how fade groups pass their state down a node tree and how that state, together with a
 * button's own flag and its node's activity, decides whether a click reaches the listeners. The
 * groups are read through the state of a descendant, the button through counters that its
 * listeners raise.
 */
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"

namespace {

using platform::Button;
using platform::FadeGroup;
using platform::Node;
using platform::World;

TEST(FadeGroup, NestedGroupsMultiplyUpToOneThatIgnoresItsParents) {
  World world;
  Node* outer = world.CreateNode("outer");
  Node* middle = outer->AddChild("middle");
  Node* inner = middle->AddChild("inner");
  auto* a = outer->AddComponent<FadeGroup>();
  auto* b = middle->AddComponent<FadeGroup>();
  a->SetAlpha(0.5f);
  b->SetAlpha(0.5f);
  a->SetInteractable(false);
  EXPECT_FLOAT_EQ(FadeGroup::StateOf(*inner).alpha, 0.25f);
  EXPECT_FALSE(FadeGroup::StateOf(*inner).interactable);
  EXPECT_TRUE(FadeGroup::StateOf(*inner).blocksRaycasts);

  b->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(FadeGroup::StateOf(*inner).alpha, 0.5f);
  EXPECT_TRUE(FadeGroup::StateOf(*inner).interactable);

  // With b disabled its ignore flag stops counting too, so a applies again: alpha is still 0.5,
  // now from a, and only the interactable flag shows the change.
  b->SetEnabled(false);
  EXPECT_FLOAT_EQ(FadeGroup::StateOf(*inner).alpha, 0.5f) << "a disabled group does nothing";
  EXPECT_FALSE(FadeGroup::StateOf(*inner).interactable);
  a->SetAlpha(7);
  EXPECT_FLOAT_EQ(a->Alpha(), 1.0f);
}

TEST(Button, ClicksOnlyWhileInteractableAndListenersMayRemoveThemselves) {
  World world;
  Node* panel = world.CreateNode("panel");
  auto* group = panel->AddComponent<FadeGroup>();
  auto* button = panel->AddChild("button")->AddComponent<Button>();
  int first = 0, second = 0;
  // Declared before the listener and captured by reference, because the handle is known only once
  // AddClickListener has returned.
  int handle = 0;
  handle = button->AddClickListener([&] {
    ++first;
    button->RemoveClickListener(handle);
  });
  button->AddClickListener([&] { ++second; });
  button->Click();
  button->Click();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);

  group->SetInteractable(false);
  button->Click();
  EXPECT_EQ(second, 2);
  EXPECT_EQ(button->CurrentTint(), Button::kDisabledTint);
  group->SetInteractable(true);
  button->SetInteractable(false);
  button->Click();
  EXPECT_EQ(second, 2);
  button->SetInteractable(true);
  panel->SetActive(false);
  button->Click();
  EXPECT_EQ(second, 2);
}

}  // namespace
