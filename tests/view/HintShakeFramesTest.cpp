// The window loop asleep on a table at rest, with the clock running: each second's new clock text
// costs one frame (no frame follows it to see whether something goes on moving), and a hint's card
// shake started by that same tick still gets every frame of its swing. Time is the loop's own
// schedule (FramePacer over simulated microseconds) as the window runs it, with the frames drawn by
// the software renderer, never the wall clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/sdl/FramePacer.h"
#include "tests/platform/render/RenderFixture.h"
#include "view/CardShakerAnim.h"

namespace solitaire {
namespace {

// A clock text: shows the whole seconds passed, asks the loop for a frame at the next second, and
// starts the card's shake on the second `shakeAt` (as the idle hint does from the game's clock).
class TickingClock : public platform::Component {
 public:
  platform::Text* text = nullptr;
  CardShakerAnim* shaker = nullptr;
  int shakeAt = -1;

 protected:
  void Update() override {
    elapsedUs_ += GetApp().GetTime().DeltaUs();
    const int seconds = int(elapsedUs_ / 1'000'000);
    if (seconds != shown_) {
      shown_ = seconds;
      text->SetText("Time:" + std::to_string(seconds));
      if (seconds == shakeAt) shaker->Shake();
    }
    GetApp().GetTime().WakeWithinUs(1'000'000 - elapsedUs_ % 1'000'000);
  }

 private:
  std::int64_t elapsedUs_ = 0;
  int shown_ = 0;
};

class HintShakeFrames : public ::testing::Test {
 protected:
  static constexpr int kRate = 45;
  static constexpr std::int64_t kPeriodUs = 1'000'000 / kRate;

  void SetUp() override {
    app.GetScreen().SetSize(400, 300);
    auto drawer = std::make_unique<platform::SoftwareRenderer>(platform::SoftwareRenderer::Mode::EveryFrame);
    renderer = drawer.get();
    app.SetRenderer(std::move(drawer));
    platform::World& world = app.GetWorld();
    render_test::Block(render_test::Box(world, nullptr, "Table", 0, 0, 400, 300), {0.1f, 0.4f, 0.2f, 1});
    // The card first: its shake updates before the clock in a frame, as a card on the table does.
    platform::Node* card = render_test::Box(world, nullptr, "Card", 150, 100, 60, 90);
    render_test::Block(card, {1, 1, 1, 1});
    shaker = card->AddComponent<CardShakerAnim>();
    platform::Node* bar = render_test::Box(world, nullptr, "Clock", 0, 0, 400, 40);
    clock = bar->AddComponent<TickingClock>();
    clock->text = render_test::Words(bar, "Time:0", 24, {1, 1, 1, 1});
    clock->shaker = shaker;
  }

  // One frame of the window loop at its due time, decided as the window decides; returns its time.
  std::int64_t Frame() {
    now = pacer.DueUs();
    const std::int64_t delta = pacer.BeginFrame(now, kRate);
    app.RunFrame(delta);
    const std::uint64_t version = app.GetWorld().VisualVersion();
    pacer.EndFrame(version != shownVersion, app.NextChangeUs(), renderer->TextsOnlyChanged());
    shownVersion = version;
    return now;
  }
  // Frames until the clock shows `text`.
  void UntilClockShows(const std::string& text) {
    while (clock->text->GetText() != text && now < 20'000'000) Frame();
    ASSERT_EQ(clock->text->GetText(), text);
  }

  platform::App app;
  platform::SoftwareRenderer* renderer = nullptr;
  platform::FramePacer pacer{0};
  std::int64_t now = 0;
  std::uint64_t shownVersion = 0;
  CardShakerAnim* shaker = nullptr;
  TickingClock* clock = nullptr;
};

TEST_F(HintShakeFrames, EachClockSecondIsOneFrameAndAShakeItStartsGetsAllItsFrames) {
  clock->shakeAt = 4;
  UntilClockShows("Time:1");
  ASSERT_TRUE(pacer.Quiet()) << "the loop sleeps between the clock's seconds";

  // A second of the clock: its tick, then asleep until the next one.
  for (const char* second : {"Time:2", "Time:3"}) {
    SCOPED_TRACE(second);
    const std::int64_t tickBefore = now;
    int frames = 0;
    while (clock->text->GetText() != second && frames < 100) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, 1) << "one frame for the second's text";
    EXPECT_EQ(now - tickBefore, 1'000'000) << "on the second";
    EXPECT_EQ(pacer.DueUs() - now, 1'000'000) << "and nothing until the next second";
  }

  UntilClockShows("Time:4");
  ASSERT_TRUE(shaker->IsShaking()) << "the tick started the shake";
  const std::int64_t began = now;
  std::vector<std::int64_t> frames;
  while (shaker->IsShaking() && frames.size() < 200) frames.push_back(Frame());
  ASSERT_FALSE(frames.empty());
  // The swing lasts `time` seconds, a frame every period, not at the clock's next second.
  EXPECT_GE(frames.size(), std::size_t(shaker->time * kRate) - 1);
  EXPECT_LE(frames.back() - began, std::int64_t(shaker->time * 1e6) + 3 * kPeriodUs);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(frames[i] - frames[i - 1], kPeriodUs + 1);
  }
}

}  // namespace
}  // namespace solitaire
