/*
 * Runs tweens on a real App, stepped frame by frame by the headless loop, and checks positions,
 * alphas, handles and completion callbacks. Tweens are started through the app's tween system and
 * progress only as the loop runs frames, except where a test completes one by hand. Nothing waits
 * on a wall clock, so a frame count stands for an exact duration.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;
using platform::Vec2;

// Declaration order matters: members are built top to bottom, and both the loop and the card need
// the finished app.
struct Fixture {
  App app;
  HeadlessLoop loop{app};
  Node* card = app.GetWorld().CreateNode("card");
  Fixture() { card->SetLocalPosition({0, 0}); }
};

TEST(Tween, MovesLinearlyAndFinishesOnTimeWithOneCallback) {
  Fixture f;
  int done = 0;
  platform::Tween t = f.app.Tweens().MoveLocal(*f.card, {300, -600}, 0.5f).OnComplete([&] { ++done; });
  // 15 frames of 1/60 s are 0.25 s, half the duration, hence half of (300, -600).
  f.loop.RunFrames(15);
  EXPECT_NEAR(f.card->LocalPosition().x, 150, 1e-2);
  EXPECT_NEAR(f.card->LocalPosition().y, -300, 1e-2);
  EXPECT_TRUE(t.IsActive());
  f.loop.RunFrames(15);
  EXPECT_EQ(f.card->LocalPosition(), (Vec2{300, -600})) << "30 frames of 1/60 s are exactly 0.5 s";
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.IsActive());
  f.loop.RunFrames(5);
  EXPECT_EQ(done, 1);
}

TEST(Tween, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  Fixture f;
  int done = 0;
  auto moving = f.app.Tweens().MoveLocal(*f.card, {100, 0}, 1).OnComplete([&] { ++done; });
  f.loop.RunFrames(30);
  moving.Kill();
  f.loop.RunFrames(60);
  EXPECT_NEAR(f.card->LocalPosition().x, 50, 1e-2);
  EXPECT_EQ(done, 0);

  auto again = f.app.Tweens().MoveLocal(*f.card, {0, 0}, 1).OnComplete([&] { ++done; });
  // Completing needs no frame: position and callback are checked at once. The count reaches 1 here
  // because the killed tween added nothing.
  again.Complete();
  EXPECT_EQ(f.card->LocalPosition(), (Vec2{0, 0}));
  EXPECT_EQ(done, 1);
  again.Kill();  // a finished tween's handle is harmless
}

TEST(Tween, ADestroyedTargetEndsItSilently) {
  Fixture f;
  int done = 0;
  auto t = f.app.Tweens().MoveWorld(*f.card, {10, 10}, 0.2f).OnComplete([&] { ++done; });
  f.card->Destroy();
  // 30 frames run well past the tween's 0.2 s, so a callback that was still pending would have
  // fired.
  f.loop.RunFrames(30);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(f.app.Tweens().Count(), 0u);
}

TEST(Tween, FadesFollowGameTimeUnlessUnscaled) {
  Fixture f;
  auto* group = f.card->AddComponent<platform::FadeGroup>();
  auto* image = f.card->AddChild("face")->AddComponent<platform::Image>();
  f.app.Tweens().Fade(*group, 0, 0.5f);
  f.app.Tweens().Fade(*image, 0.2f, 0.5f).SetUnscaled();
  // The scale is set after both fades have started, so it must act on running tweens.
  f.app.GetTime().SetTimeScale(0);
  f.loop.RunFrames(30);
  EXPECT_FLOAT_EQ(group->Alpha(), 1) << "paused with the game";
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.2f) << "real time runs on";
  f.app.GetTime().SetTimeScale(1);
  // The paused fade has its whole 0.5 s left, which these 30 frames use up.
  f.loop.RunFrames(30);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST(Tween, KillTweensOfStopsOnlyThatTarget) {
  Fixture f;
  Node* other = f.app.GetWorld().CreateNode("other");
  auto a = f.app.Tweens().MoveAnchored(*f.card, {10, 0}, 1);
  auto b = f.app.Tweens().MoveAnchored(*other, {10, 0}, 1);
  f.app.Tweens().KillTweensOf(f.card);
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
}

}  // namespace
