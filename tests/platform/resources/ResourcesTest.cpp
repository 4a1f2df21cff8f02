/*
 * Checks that records are found by the pair of name and type, whether registered ready-made or
 * built by a loader, and that templates build node subtrees in a World. Failed lookups are
 * expected to give null. Where a log line is expected too, a LogCapture is set up before the
 * failing call and searched afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"

namespace {

using platform::Node;
using platform::Resources;
using platform::World;

struct Settings {
  int cardBack = 2;
};
struct Other {};

TEST(Resources, RecordsLoadByNameAndTypeAndLoadersRunOnce) {
  Resources resources;
  resources.Register<Settings>("GameSettings", std::make_shared<const Settings>(Settings{5}));
  int loads = 0;
  resources.RegisterLoader<Settings>("Lazy", [&] {
    ++loads;
    return std::make_shared<const Settings>();
  });
  // A fatal check, because the next line dereferences the result.
  ASSERT_NE(resources.Load<Settings>("GameSettings"), nullptr);
  EXPECT_EQ(resources.Load<Settings>("GameSettings")->cardBack, 5);
  EXPECT_EQ(resources.Load<Other>("GameSettings"), nullptr) << "the name is known only for its own type";
  EXPECT_EQ(resources.Load<Settings>("Missing"), nullptr);
  auto first = resources.Load<Settings>("Lazy");
  auto second = resources.Load<Settings>("Lazy");
  // Comparing the pointers shows that the second load returned the same object, not an equal copy
  // built again.
  EXPECT_EQ(first, second);
  EXPECT_EQ(loads, 1);
}

TEST(Resources, AFailingLoaderIsLoggedAndGivesNothing) {
  Resources resources;
  // The lambda needs its explicit return type: with a body that only throws, it would be deduced
  // as void.
  resources.RegisterLoader<Settings>(
      "Broken", []() -> std::shared_ptr<const Settings> { throw std::runtime_error("bad asset"); });
  platform::LogCapture log;
  EXPECT_EQ(resources.Load<Settings>("Broken"), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad asset"));
}

TEST(Resources, TemplatesBuildFreshSubtrees) {
  World world;
  Resources resources;
  resources.RegisterTemplate("Dialog", [](World& w, Node* parent) {
    Node* top = w.CreateNode("Dialog", parent);
    top->AddChild("Head");
    return top;
  });
  Node* holder = world.CreateNode("Holder");
  Node* a = resources.Instantiate("Dialog", world, holder);
  // Same template, same parent and same name, yet a second node must come out.
  Node* b = resources.Instantiate("Dialog", world, holder);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Parent(), holder);
  EXPECT_NE(a->Find("Head"), nullptr);
  platform::LogCapture log;
  EXPECT_EQ(resources.Instantiate("Nope", world), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Nope"));
}

}  // namespace
