// The canvas layouts over an orientation source applied by hand: the width-or-height match of each
// orientation and landscape mode, the object switch before the variant's layout, Refresh leaving the
// scaling alone, the simple variant matching by the source's flag, and the listener going with its
// component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/device/OrientationSource.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/ManualOrientation.h"
#include "widgets/CanvasSmartOrientation.h"

namespace solitaire {
namespace {

using ManualSource = testsupport::ManualOrientation;

// Notes what the variant saw: the argument and whether the portrait object was active by then.
class NotingLayout : public CanvasSmartOrientation {
 public:
  // One entry per layout call, oldest first, so a test can check both how often the variant was
  // called and what it saw.
  std::vector<std::string> calls;
  void OnDeviceOrientationChanged(bool vert) override {
    // The active state is read during the call itself. Were the objects switched after the layout,
    // the entry would pair one orientation with the other's objects and the comparisons would
    // fail.
    const platform::Node* portrait = portraitOnlyObjects.empty() ? nullptr : portraitOnlyObjects[0].Get();
    calls.push_back(std::string(vert ? "portrait" : "landscape") +
                    (portrait && portrait->ActiveSelf() ? " with portrait objects" : " with landscape objects"));
  }
};

// The source is shared between this struct and the app's instances, which lets a test turn the
// orientation by hand while the layout listens to the same object. The node pointers are plain
// views into the app's world and are valid only while the app lives.
struct Scene {
  std::unique_ptr<platform::App> app = std::make_unique<platform::App>();
  std::shared_ptr<ManualSource> source = std::make_shared<ManualSource>();
  platform::Node* canvas = nullptr;
  platform::CanvasScaler* scaler = nullptr;
  platform::Node* portraitObject = nullptr;
  platform::Node* landscapeObject = nullptr;

  explicit Scene(bool vertical = true) {
    source->vertical = vertical;
    // The source is adopted before any layout is added, so a layout starting in the first frame
    // finds this one.
    app->Instances().Adopt<platform::IOrientationSource>(source);
    canvas = app->GetWorld().CreateNode("Canvas");
    canvas->AddComponent<platform::Canvas>();
    scaler = canvas->AddComponent<platform::CanvasScaler>();
    // Neither orientation sets 0.5, so a match of 0 or 1 seen later must come from a layout.
    scaler->SetMatchWidthOrHeight(0.5f);
    portraitObject = canvas->AddChild("PortraitOnly");
    landscapeObject = canvas->AddChild("LandscapeOnly");
  }
  // The object lists are filled after the component is added but before a frame runs; the first
  // layout call comes with that frame and already needs them.
  template <class T>
  T* Layout() {
    auto* layout = canvas->AddComponent<T>();
    layout->portraitOnlyObjects = {portraitObject};
    layout->landscapeOnlyObjects = {landscapeObject};
    return layout;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->RunFrame(20'000);
  }
};

TEST(CanvasSmartOrientation, EachApplySetsTheMatchOfTheOrientationThenTheObjectsThenTheLayout) {
  struct Case {
    const char* name;
    bool vertical;
    bool useMatchLandSpace;
    LandscapeMatchingMode mode;
    float match;
  };
  const Case cases[] = {
      {"portrait matches the width", true, false, LandscapeMatchingMode::HEIGHT, 0},
      {"landscape by width", false, false, LandscapeMatchingMode::WIDTH, 0},
      {"landscape by height", false, false, LandscapeMatchingMode::HEIGHT, 1},
      {"landscape as portrait: the height", false, false, LandscapeMatchingMode::AS_PORTRAIT, 1},
      {"landscape with the portrait matching", false, true, LandscapeMatchingMode::HEIGHT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene starts in the opposite orientation, so Apply below is a real change and each
    // object has to switch.
    Scene scene(!c.vertical);
    auto* layout = scene.Layout<NotingLayout>();
    // The flag outranks the mode: with it set, HEIGHT still expects the portrait match of 0.
    layout->useMatchLandSpace = c.useMatchLandSpace;
    layout->landscapeMatching = c.mode;
    scene.Frames(1);
    ASSERT_EQ(layout->calls.size(), 1u) << "the flag once at start";
    // No frame runs between this and the checks, so the listener has to do its whole work within
    // Apply.
    scene.source->Apply(c.vertical);
    EXPECT_FLOAT_EQ(scene.scaler->MatchWidthOrHeight(), c.match);
    EXPECT_EQ(scene.portraitObject->ActiveSelf(), c.vertical);
    EXPECT_EQ(scene.landscapeObject->ActiveSelf(), !c.vertical);
    ASSERT_EQ(layout->calls.size(), 2u);
    EXPECT_EQ(layout->calls[1], c.vertical ? "portrait with portrait objects" : "landscape with landscape objects");
  }
}

TEST(CanvasSmartOrientation, RefreshLaysOutAgainForTheSourcesFlagAndLeavesTheScalingAlone) {
  Scene scene(false);
  auto* layout = scene.Layout<NotingLayout>();
  scene.Frames(1);
  // A value that no orientation sets, so any write to the scaler by Refresh or ChangeLayout would
  // show.
  scene.scaler->SetMatchWidthOrHeight(0.25f);
  layout->Refresh();
  EXPECT_FLOAT_EQ(scene.scaler->MatchWidthOrHeight(), 0.25f);
  EXPECT_EQ(layout->calls.back(), "landscape with landscape objects");
  // The source still says landscape here; the objects and the layout follow the argument.
  layout->ChangeLayout(true);
  EXPECT_FLOAT_EQ(scene.scaler->MatchWidthOrHeight(), 0.25f);
  EXPECT_EQ(layout->calls.back(), "portrait with portrait objects");
}

TEST(SmartOrientationSimple, MatchesByTheSourcesFlagNotByTheArgument) {
  Scene scene(true);
  auto* layout = scene.Layout<SmartOrientationSimple>();
  scene.Frames(1);
  EXPECT_FLOAT_EQ(scene.scaler->MatchWidthOrHeight(), 0);
  // The flag is changed without Apply, so no listener is told and the match stays at 0 until
  // ChangeLayout runs.
  scene.source->vertical = false;
  layout->ChangeLayout(true);  // the objects of portrait, the match of the flag
  EXPECT_TRUE(scene.portraitObject->ActiveSelf());
  EXPECT_FLOAT_EQ(scene.scaler->MatchWidthOrHeight(), 1);
}

TEST(CanvasSmartOrientation, TheListenerGoesWithItsComponent) {
  Scene scene;
  auto* layout = scene.Layout<NotingLayout>();
  scene.Frames(1);
  EXPECT_EQ(scene.source->changed.Count(), 1u);
  layout->Destroy();
  // The count is read after one more frame, so the listener need not be gone the moment Destroy
  // returns.
  scene.Frames(1);
  EXPECT_EQ(scene.source->changed.Count(), 0u);
}

}  // namespace
}  // namespace solitaire
