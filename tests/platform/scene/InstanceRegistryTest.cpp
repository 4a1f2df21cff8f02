/*
 * Checks a registry that holds one instance per type, made up of claimed components and objects
 * handed over to it. Components are created in a bare World with no frame loop, so the tests carry
 * out pending destruction themselves.
 */
#include <gtest/gtest.h>

#include "platform/scene/InstanceRegistry.h"
#include "platform/scene/World.h"

namespace {

using platform::InstanceRegistry;
using platform::World;

class Controller : public platform::Component {};
class Handler : public platform::Component {};
struct Record {
  int value = 7;
};

TEST(InstanceRegistry, TheFirstClaimHoldsThePlaceUntilItsComponentIsGone) {
  World world;
  InstanceRegistry registry;
  auto* first = world.CreateNode("a")->AddComponent<Controller>();
  auto* second = world.CreateNode("b")->AddComponent<Controller>();
  EXPECT_TRUE(registry.Claim(first));
  EXPECT_TRUE(registry.Claim(first)) << "claiming again is harmless";
  EXPECT_FALSE(registry.Claim(second)) << "a second instance is refused";
  EXPECT_EQ(registry.Find<Controller>(), first);
  EXPECT_EQ(registry.Find<Handler>(), nullptr);
  // For an absent type, Find gives null while Get throws.
  EXPECT_THROW(registry.Get<Handler>(), std::logic_error);

  first->GetNode().Destroy();
  // Destroy only marks the node, and this call carries it out. The place is then free although
  // nobody released it.
  world.ApplyDestroys();
  EXPECT_EQ(registry.Find<Controller>(), nullptr);
  EXPECT_TRUE(registry.Claim(second));
  registry.Release(second);
  EXPECT_EQ(registry.Find<Controller>(), nullptr);
}

TEST(InstanceRegistry, ClearingTheSceneKeepsOnlyWhatOutlivesIt) {
  World world;
  InstanceRegistry registry;
  auto* sceneController = world.CreateNode("scene")->AddComponent<Controller>();
  platform::Node* keptRoot = world.CreateNode("kept");
  keptRoot->KeepAcrossScenes();
  // The component sits on a child, while the keep flag was set on its root, so survival must be
  // decided by the whole branch.
  auto* keptHandler = keptRoot->AddChild("child")->AddComponent<Handler>();
  registry.Claim(sceneController);
  registry.Claim(keptHandler);
  registry.Emplace<Record>().value = 9;
  // Passing true makes the object outlive a scene change; the record emplaced above has no such
  // mark and is dropped.
  registry.Adopt(std::make_shared<int>(3), true);

  registry.ClearScene();
  EXPECT_EQ(registry.Find<Controller>(), nullptr);
  EXPECT_EQ(registry.Find<Handler>(), keptHandler);
  EXPECT_EQ(registry.Find<Record>(), nullptr);
  ASSERT_NE(registry.Find<int>(), nullptr);
  EXPECT_EQ(*registry.Find<int>(), 3);
}

}  // namespace
