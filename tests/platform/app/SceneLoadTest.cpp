/*
 * Checks when a scene change takes effect, what survives it, and when the app counts its picture
 * as changed. The fixture registers two scenes whose roots each carry a component claiming one
 * place in the app's instance registry. A first scene is loaded outside a frame; frames are then
 * stepped by hand, and the tests look at the world, the registry and the active scene. The last
 * two tests need no scenes and work on bare apps.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/app/NullRenderer.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/ui/Text.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;

class Controller : public platform::Component {
 protected:
  void Awake() override {
    if (!GetApp().Instances().Claim(this)) Destroy();  // a second instance removes itself
  }
};

class Loader : public platform::Component {
 public:
  // Null asks for nothing. The pointer is kept as it is, so the name must outlive the component;
  // the test gives a literal.
  const char* next = nullptr;

 protected:
  void Update() override {
    if (next) GetApp().Scenes().Load(next);
  }
};

struct Fixture {
  App app;
  // Declared after the app it is bound to, so it is built after it and destroyed before it.
  HeadlessLoop loop{app};
  Fixture() {
    app.Scenes().Register("Splash", [](App& a) { a.GetWorld().CreateNode("SplashRoot")->AddComponent<Controller>(); });
    app.Scenes().Register("Stage", [](App& a) {
      Node* root = a.GetWorld().CreateNode("StageRoot");
      root->AddComponent<Controller>();
    });
  }
};

TEST(SceneLoad, LoadingAppliesAtTheEndOfTheFrameAndKeepsKeptNodes) {
  Fixture f;
  ASSERT_TRUE(f.app.Scenes().LoadNow("Splash"));
  Node* kept = f.app.GetWorld().CreateNode("DeviceOrientationHandler");
  kept->KeepAcrossScenes();
  auto* loader = f.app.GetWorld().Find("SplashRoot")->AddComponent<Loader>();
  loader->next = "Stage";
  // A weak handle turns false when the node is destroyed, so it can still be asked after the load,
  // when a raw pointer would dangle.
  platform::Weak<Node> splash = f.app.GetWorld().Find("SplashRoot");
  auto* splashController = f.app.Instances().Find<Controller>();
  ASSERT_NE(splashController, nullptr);

  // Within this one step the Loader's Update asks for Stage and the swap is done before the call
  // returns.
  f.loop.StepFrame();
  EXPECT_EQ(f.app.Scenes().ActiveScene(), "Stage");
  EXPECT_FALSE(splash);
  EXPECT_NE(f.app.GetWorld().Find("StageRoot"), nullptr);
  EXPECT_EQ(f.app.GetWorld().Find("DeviceOrientationHandler"), kept);
  auto* stageController = f.app.Instances().Find<Controller>();
  ASSERT_NE(stageController, nullptr) << "the registry was cleared, so the new scene's instance got the place";
  EXPECT_EQ(&stageController->GetNode(), f.app.GetWorld().Find("StageRoot"));
}

TEST(SceneLoad, ASecondInstanceRemovesItselfAndUnknownScenesAreRefused) {
  Fixture f;
  f.app.Scenes().LoadNow("Stage");
  Node* extra = f.app.GetWorld().CreateNode("Extra");
  extra->AddComponent<Controller>();
  f.loop.StepFrame();
  // Only the component went: the node is still there to be asked, with nothing left on it.
  EXPECT_EQ(extra->ComponentCount(), 0u);

  platform::LogCapture log;
  EXPECT_FALSE(f.app.Scenes().Load("Nowhere"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Nowhere"));
  EXPECT_EQ(f.app.Scenes().ActiveScene(), "Stage");
}

TEST(SceneLoad, LoadNowDuringAFrameIsMisuse) {
  Fixture f;
  f.app.Scenes().LoadNow("Stage");
  bool threw = false;
  // The exception is caught inside Update so that it does not leave the frame; a local struct
  // cannot use the test's variables, so the flag comes in by pointer.
  struct Misuser : platform::Component {
    bool* threw;
    explicit Misuser(bool* t) : threw(t) {}
    void Update() override {
      try {
        GetApp().Scenes().LoadNow("Splash");
      } catch (const std::logic_error&) {
        *threw = true;
      }
    }
  };
  f.app.GetWorld().Find("StageRoot")->AddComponent<Misuser>(&threw);
  f.loop.StepFrame();
  EXPECT_TRUE(threw);
  EXPECT_EQ(f.app.Scenes().ActiveScene(), "Stage");
}

TEST(App, VisibleChangesMoveTheCounterAndIdleFramesDoNot) {
  App app;
  HeadlessLoop loop(app);
  auto renderer = std::make_unique<platform::NullRenderer>();
  // Ownership moves to the app on the next line; this pointer stays usable while the app keeps the
  // renderer.
  platform::NullRenderer* null = renderer.get();
  app.SetRenderer(std::move(renderer));
  Node* node = app.GetWorld().CreateNode("label");
  auto* text = node->AddComponent<platform::Text>();
  loop.StepFrame();
  loop.RunFrames(10);
  EXPECT_EQ(null->FramesAsked(), 11);
  EXPECT_EQ(null->FramesChanged(), 1) << "an idle scene changes nothing";

  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"text", [&] { text->SetText("Moves:1"); }},
      {"activity", [&] { node->SetActive(false); }},
      {"position",
       [&] {
         node->SetAnchoredPosition({5, 5});
       }},
      {"sibling order", [&] { app.GetWorld().CreateNode("other")->SetAsFirstSibling(); }},
  };
  // The changes add up: the node is already inactive when its position moves, and the counter must
  // still rise.
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    std::uint64_t before = app.GetWorld().VisualVersion();
    c.make();
    EXPECT_GT(app.GetWorld().VisualVersion(), before);
  }
  std::uint64_t before = app.GetWorld().VisualVersion();
  text->SetText("Moves:1");
  node->SetAnchoredPosition({5, 5});
  EXPECT_EQ(app.GetWorld().VisualVersion(), before) << "setting the same value again is no change";
}

TEST(App, CurrentIsTheAppWhoseFrameRunsElseTheNewest) {
  App first;
  EXPECT_EQ(App::Current(), &first);
  {
    App second;
    EXPECT_EQ(App::Current(), &second);
    // Steps the older app while the newer one exists, so seeing `first` can only come from its
    // frame running.
    HeadlessLoop loop(first);
    App* seen = nullptr;
    struct Peek : platform::Component {
      App** seen;
      explicit Peek(App** s) : seen(s) {}
      void Update() override { *seen = App::Current(); }
    };
    first.GetWorld().CreateNode("peek")->AddComponent<Peek>(&seen);
    loop.StepFrame();
    EXPECT_EQ(seen, &first);
  }
  EXPECT_EQ(App::Current(), &first);
}

}  // namespace
