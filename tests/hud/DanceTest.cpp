// The win celebration: the figure cycle, the track geometry, the three phases and their timings,
// the early stop and an invalid figure.

#include <gtest/gtest.h>

#include <stdexcept>

#include "hud/DanceIniter.h"
#include "hud/DanceManager.h"
#include "hud/DancerCard.h"
#include "hud/DancerData.h"
#include "platform/ui/Canvas.h"
#include "settings/AnimationSettings.h"
#include "settings/GameSettings.h"
#include "tests/hud/HudFixture.h"

namespace solitaire {
namespace {

using platform::Rect;
using platform::Vec2;

// The outline is closed: the edge from the last point back to the first counts too, so the unit
// square has length 4 and u = 0.875 lies halfway along that closing edge, at (0, 0.5).
const DancerData::Track SQUARE = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A HUD scene with the dance built on its canvas. The animation record with its tracks is
// registered before BuildDance, and one frame runs before a test touches the dance.
class DanceScene : public test::HudScene {
 public:
  explicit DanceScene(int width = 1080, int height = 1920) : HudScene(width, height) {
    auto tracks = std::make_shared<AnimationSettings>();
    tracks->tracks = std::make_shared<const DanceTracks>();
    app->GetResources().Register<AnimationSettings>(std::string(AnimationSettings::RESOURCE_NAME),
                                                    std::shared_ptr<const AnimationSettings>(tracks));
    dance = &BuildDance(*canvas);
    Frames(1);
  }
  // Starts the dance from four equal foundation rectangles set 160 apart. The result tells whether
  // the dance started, so tests that need a running dance assert on it.
  bool Show(std::function<void()> done) {
    const Rect r[4] = {{100, 1500, 120, 170}, {260, 1500, 120, 170}, {420, 1500, 120, 170}, {580, 1500, 120, 170}};
    return dance->Show(r[0], r[1], r[2], r[3], std::move(done));
  }
  // Fixed steps until `until` holds; the number of steps taken (cap: 2000).
  int StepsUntil(const std::function<bool()>& until) {
    // The condition is tested before each step, so the count is 0 when it already holds. The cap
    // stands for 40 s of dance (2000 steps of 0.02 s); a condition that is never met ends there
    // instead of hanging the test.
    int n = 0;
    while (!until() && n < 2000) {
      dance->Manager()->Step(0.02f);
      ++n;
    }
    return n;
  }
  DanceIniter* dance = nullptr;
};

TEST(DancerDataGeometry, CalculatePositionWalksASquareTrack) {
  DancerData data;
  data.Add(SQUARE, 4, 4);
  ASSERT_TRUE(data.Init());
  EXPECT_FLOAT_EQ(data.TrackLength(0), 4);
  struct Case {
    float u;
    Vec2 expected;
  };
  // The input u is a share of the track length: 0.125 of 4 is 0.5 along the first edge. Beyond 1
  // the position stays at the end of the track: 1.2 gives (0, 0), where wrapping round would give
  // (0.8, 0).
  const Case cases[] = {{0, {0, 0}},         {0.125f, {0.5f, 0}}, {0.25f, {1, 0}}, {0.5f, {1, 1}},
                        {0.875f, {0, 0.5f}}, {1, {0, 0}},         {1.2f, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    const Vec2 p = data.CalculatePosition(0, c.u);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5);
  }
  // Four cards a quarter apart, listed from u; reversed, the first card leads.
  const auto pivots = DancerData::RevertPivots(data.GetTrackPivots(0, 0.125f));
  // From u = 0.125 the four cards sit at 0.125, 0.375, 0.625 and 0.875. After the reversal the
  // card at 0.875, point (0, 0.5), comes first and the one at 0.125, point (0.5, 0), comes last.
  ASSERT_EQ(pivots.size(), 4u);
  EXPECT_NEAR(pivots[0].x, 0, 1e-5);
  EXPECT_NEAR(pivots[0].y, 0.5f, 1e-5);
  EXPECT_NEAR(pivots[3].x, 0.5f, 1e-5);
}

TEST(DancerDataGeometry, InvalidFiguresAreRefused) {
  struct Case {
    const char* name;
    DancerData::Track track;
    int cards;
    float seconds;
    bool valid;
  };
  // Each bad row spoils one input of the valid first row, so a refusal can be traced to that input
  // alone. Two equal points make a track that has points but no length.
  const Case cases[] = {{"square", SQUARE, 52, 5, true},
                        {"zero length", {{0.5f, 0.5f}, {0.5f, 0.5f}}, 52, 5, false},
                        {"no points", {}, 52, 5, false},
                        {"no cards", SQUARE, 0, 5, false},
                        {"no turn time", SQUARE, 52, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DancerData data;
    data.Add(c.track, c.cards, c.seconds);
    EXPECT_EQ(data.Init(), c.valid);
  }
  // An empty figure passes Init, so a caller cannot tell from Init alone that there is something
  // to play.
  EXPECT_TRUE(DancerData().Init());  // no tracks at all
}

TEST(DancerCardFlight, StraightLineThenRestsAndRefusesWhenNotFlying) {
  DancerCard card;
  EXPECT_TRUE(card.IsSleep());
  // A card at rest has no flight to advance, so asking for its next frame is an error and not a
  // silent no-op.
  EXPECT_THROW(card.NextFrameToStart(0.1f), std::logic_error);
  card.SetFlyToStart({0, 0}, {60, 30}, 0.6f);
  const Vec2 half = card.NextFrameToStart(0.3f);
  EXPECT_NEAR(half.x, 30, 1e-4);
  EXPECT_NEAR(half.y, 15, 1e-4);
  // The second step brings the flight to 0.8 s of its 0.6 s. The card must land exactly on the
  // target instead of running past it, and the flight is then over.
  const Vec2 end = card.NextFrameToStart(0.5f);
  EXPECT_FLOAT_EQ(end.x, 60);
  EXPECT_FALSE(card.IsFlyingToStart());
}

TEST(DanceFigures, EveryFigureHas52CardsAndPlaysWithTheRecordTracks) {
  DanceScene scene;
  for (int f = 0; f < DanceIniter::FIGURE_COUNT; ++f) {
    SCOPED_TRACE(f);
    DancerData data = DanceIniter::BuildFigure(f, AnimationSettings::Instance(*scene.app));
    EXPECT_EQ(data.TotalCards(), 52);
    EXPECT_TRUE(data.Init());
  }
  // An index past the last figure yields a figure without tracks, not an exception.
  EXPECT_EQ(DanceIniter::BuildFigure(31, AnimationSettings::Instance(*scene.app)).Count(), 0);
}

TEST(DanceFigures, CounterAdvancesAndWrapsAfterTheLastFigure) {
  DanceScene scene;
  GameSettings& s = scene.Settings();
  // The counter names the figure to play next and moves on after it is read: 29 becomes 30, and 30
  // + 1 reaches the total of 31 and goes back to 0.
  s.danceCurrentCounter = 29;
  s.danceTotalCounter = 31;
  EXPECT_EQ(scene.dance->GetNextDanceTrack().Count(), 4);  // figure 29: the four crosses
  EXPECT_EQ(s.danceCurrentCounter, 30);
  EXPECT_EQ(scene.dance->GetNextDanceTrack().Count(), 1);  // figure 30
  EXPECT_EQ(s.danceCurrentCounter, 0);
  // A stored counter beyond the cycle plays nothing once, then the cycle starts again.
  s.danceCurrentCounter = 40;
  EXPECT_EQ(scene.dance->GetNextDanceTrack().Count(), 0);
  EXPECT_EQ(s.danceCurrentCounter, 0);
}

TEST(DancePhases, WakingCirclingAndFlyOutLastTheirTimes) {
  DanceScene scene;
  scene.Settings().danceCurrentCounter = 0;
  int done = 0;
  ASSERT_TRUE(scene.Show([&] { ++done; }));
  DanceManager* m = scene.dance->Manager();
  EXPECT_TRUE(m->IsWakingDeck());
  // Phases end once their time is exceeded, on the next fixed step.
  EXPECT_EQ(scene.StepsUntil([&] { return m->IsCircleAnimate(); }), 131);
  // The clock starts again with each phase. 1000 steps of 0.02 s only reach 20 s, so the circling
  // ends on step 1001; in the same way the 2.6 s of waking take 131 steps.
  EXPECT_EQ(scene.StepsUntil([&] { return m->IsOutsideFlying(); }), 1001);
  EXPECT_EQ(scene.StepsUntil([&] { return !m->IsAnimate(); }), 25);
  EXPECT_EQ(done, 1);
  // Every card has left the dance area and is hidden.
  EXPECT_FALSE(scene.canvas->Find("DanceArea/DanceCard0")->ActiveSelf());
}

TEST(DancePhases, FigureZeroCardsJoinTheTrackOneByOne) {
  DanceScene scene;
  scene.Settings().danceCurrentCounter = 0;
  ASSERT_TRUE(scene.Show(nullptr));
  DanceManager* m = scene.dance->Manager();
  scene.StepsUntil([&] { return m->IsCircleAnimate(); });
  // Taken on the step where circling begins, while card 10 is still waiting, so it serves as the
  // track start for both cards below.
  const Vec2 start = m->CardPosition(10);
  // Card 9 joins at u = 10/52 of a 5 s turn (0.96 s); card 10 still waits on the track start.
  scene.StepsUntil([&] { return m->WorkAnimationTime() >= 0.97; });
  // Card 10 would join at 11/52 of the turn, about 1.06 s, so at 0.97 s card 9 has left the start
  // and card 10 has not.
  EXPECT_NE(m->CardPosition(9).x, start.x);
  EXPECT_FLOAT_EQ(m->CardPosition(10).x, start.x);
  EXPECT_FLOAT_EQ(m->CardPosition(10).y, start.y);
}

TEST(DanceStop, ATapOneSecondInFliesOutAndTheEndRunsOnce) {
  DanceScene scene;
  int finished = 0;
  auto finishing = [&] { ++finished; };
  ASSERT_TRUE(scene.Show(finishing));
  DanceManager* m = scene.dance->Manager();
  // One second in, the deck is still waking, so the fly-out must also be able to begin before any
  // card has circled.
  scene.StepsUntil([&] { return m->WorkAnimationTime() >= 1.0; });
  // The tap on the blocker: the view stops the dance and runs its finishing action itself.
  scene.dance->Hide();
  finishing();
  EXPECT_TRUE(m->IsOutsideFlying());
  EXPECT_EQ(scene.StepsUntil([&] { return !m->IsAnimate(); }), 25);
  // The single count is the test's own call above. After Hide the manager must not run the action
  // again when the fly-out ends.
  EXPECT_EQ(finished, 1);
}

TEST(DanceStop, FlyOutEndsOnTheNearerSideOutsideTheArea) {
  DanceScene scene;
  DanceManager* m = scene.dance->Manager();
  const Vec2 size{1000, 2000};
  // The same arguments are drawn 200 times, so the bounds have to hold for every result. A point
  // exactly on the border counts as outside the area.
  for (int i = 0; i < 200; ++i) {
    const Vec2 end = m->DrawOutsidePosition({500, 1500}, size);  // x exactly w/2 counts as the left
    EXPECT_GE(end.x, -1000);
    EXPECT_LE(end.x, 1000);
    EXPECT_GE(end.y, 0);
    EXPECT_FALSE(end.x > 0 && end.x < 1000 && end.y > 0 && end.y < 2000);
  }
}

TEST(DanceStart, OnAScaledScreenTheCardsCoverTheirFoundations) {
  DanceScene half(540, 960);  // the canvas at half scale
  // These are the foundations of DanceScene::Show at half size: 100, 1500, 120, 170 becomes 50,
  // 750, 60, 85. The card's world rectangle must match them on screen although the canvas is
  // scaled.
  const Rect diamonds{50, 750, 60, 85};
  ASSERT_TRUE(half.dance->Show(diamonds, {130, 750, 60, 85}, {210, 750, 60, 85}, {290, 750, 60, 85}, nullptr));
  const Rect card = half.canvas->Find("DanceArea/DanceCard0")->WorldRect();
  EXPECT_NEAR(card.x, diamonds.x, 0.5);
  EXPECT_NEAR(card.y, diamonds.y, 0.5);
  EXPECT_NEAR(card.width, diamonds.width, 0.5);
  EXPECT_NEAR(card.height, diamonds.height, 0.5);
}

TEST(DanceStop, AStopEndsTheDanceAtOnceWithoutItsEnd) {
  struct Case {
    const char* phase;
    double seconds;  // into the dance
    bool hideFirst;  // a tap's fly-out is under way
  };
  const Case cases[] = {{"waking", 1, false}, {"circling", 5, false}, {"flying out", 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    DanceScene scene;
    int ended = 0;
    ASSERT_TRUE(scene.Show([&] { ++ended; }));
    DanceManager* m = scene.dance->Manager();
    scene.StepsUntil([&] {
      // The work time restarts when circling begins, so the 2.6 s of waking are added to get the
      // time since the start. For 5 s the loop stops about 2.4 s into the circling.
      return m->IsCircleAnimate() ? m->WorkAnimationTime() + 2.6 >= c.seconds : m->WorkAnimationTime() >= c.seconds;
    });
    if (c.hideFirst) scene.dance->Hide();
    ASSERT_TRUE(scene.dance->Playing());
    scene.dance->Stop();
    EXPECT_FALSE(scene.dance->Playing());
    EXPECT_EQ(m->ShownCards(), 0);
    // The condition never holds, so all 2000 steps run. That is longer than a whole dance, and an
    // end action left behind by Stop would show up here.
    scene.StepsUntil([] { return false; });
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(m->ShownCards(), 0);
    EXPECT_EQ(m->CardPosition(51), (Vec2{0, 0}));
  }
}

TEST(DanceStart, AnInvalidFigureStartsNothing) {
  DanceScene fresh;  // its record loses every track before the win
  // The record is replaced after the dance was built, so the figure has to be made from the record
  // that is registered when Show is called.
  fresh.app->GetResources().Register<AnimationSettings>(std::string(AnimationSettings::RESOURCE_NAME),
                                                        std::make_shared<const AnimationSettings>());
  EXPECT_FALSE(fresh.Show([] {}));
  EXPECT_FALSE(fresh.dance->Manager()->IsAnimate());
}

}  // namespace
}  // namespace solitaire
