// Every control a finger can reach, in every window and layout, is at least 48 dp on its short side
// and at least 8 dp from its neighbours. One entry per window kind (how the player opens it) and one
// per layout (screen size and its pixels per dp); a window that lands later adds its entry here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "screens/PopUpManager.h"
#include "tests/support/TempFolder.h"

namespace {

using solitaire::HeadlessSession;
using solitaire::SessionOptions;
namespace fs = std::filesystem;

struct Layout {
  const char* name;
  int width, height;
  float pixelsPerDp;
};
// A phone of 411 dp across (1080 pixels) both ways up, and a tablet of 768 dp across.
const Layout kLayouts[] = {
    {"phone portrait", 1080, 1920, 1080 / 411.43f},
    {"phone landscape", 1920, 1080, 1080 / 411.43f},
    {"tablet portrait", 1536, 2048, 2.0f},
    {"tablet landscape", 2048, 1536, 2.0f},
};

struct Window {
  const char* name;
  bool consent = false;  // shown on a first start where consent is asked, before the table
  // Opens the window the way the game does (driver lines, or the game's own call for the windows
  // that only a finished game opens).
  std::function<void(HeadlessSession&)> open;
};

void Lines(HeadlessSession& s, std::initializer_list<const char*> lines) {
  for (const char* line : lines) ASSERT_EQ(s.GetDriver().Execute(line), platform::Driver::Outcome::Continue) << line;
}

const std::vector<Window>& Windows() {
  using solitaire::PopUpManager;
  static const std::vector<Window> windows = {
      {"table", false, [](HeadlessSession&) {}},
      {"new-game menu", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-text New", "frames 2"});
       }},
      {"menu panel", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Back", "wait 0.5"});
       }},
      {"solution replay", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Solution", "wait 2"});
       }},
      {"dialog", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-card -100", "wait 0.6", "tap-node Solution", "wait 0.6"});
       }},
      {"result window", false,
       [](HeadlessSession& s) {
         PopUpManager::Instance(s.GetApp())->ShowResult("", {}, true, {{"New Game", 1, [] {}}, {"Restart", 0, [] {}}});
         Lines(s, {"wait 0.6"});
       }},
      {"daily result window", false,
       [](HeadlessSession& s) {
         PopUpManager::Instance(s.GetApp())->ShowScroll("", {}, true, {{"Continue", 0, [] {}}});
         Lines(s, {"wait 0.6"});
       }},
      {"calendar", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-text New", "frames 2", "tap-text Daily Challenge", "wait 1"});
       }},
      {"player-name editor", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-text New", "frames 2", "tap-text Daily Challenge", "wait 1", "tap-node PlayerName", "wait 1"});
       }},
      {"consent dialog", true, [](HeadlessSession& s) { Lines(s, {"wait 1"}); }},
      {"settings window", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6"});
       }},
      {"background picker", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6", "tap-node BackgroundThumb", "wait 0.6"});
       }},
      {"card back picker", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6", "tap-node CardBackThumb", "wait 0.6"});
       }},
      {"card face picker", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6", "tap-node CardFaceThumb", "wait 0.6"});
       }},
      {"rules window", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6", "tap-node HowToPlay", "wait 0.6"});
       }},
      {"statistics window", false,
       [](HeadlessSession& s) {
         Lines(s, {"tap-node Options", "wait 0.6", "tap-node Statistics", "wait 0.6"});
       }},
  };
  return windows;
}

struct Control {
  std::string path;
  platform::Rect rect;  // screen pixels
};

std::string PathOf(const platform::Node& node) {
  std::string path = node.Name();
  for (const platform::Node* p = node.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

// The controls a finger can press now: usable, visible, on the screen, and the top-most
// thing at their centre (not covered by a window or a shade).
std::vector<Control> Reachable(platform::App& app) {
  std::vector<Control> controls;
  const platform::Vec2 size = app.GetWorld().ScreenSize();
  const platform::Rect screen{0, 0, size.x, size.y};
  app.GetWorld().ForEachNode([&](platform::Node& node) {
    // A control is whatever takes a click: a button, or a component of its own that handles clicks.
    bool clickable = false;
    for (std::size_t i = 0; i < node.ComponentCount() && !clickable; ++i) {
      platform::Component* component = node.ComponentAt(i);
      if (!component->Enabled() || !dynamic_cast<platform::IPointerClickHandler*>(component)) continue;
      const auto* button = dynamic_cast<const platform::Button*>(component);
      clickable = !button || button->IsInteractable();
    }
    if (!clickable || !node.ActiveInHierarchy() || node.IsDestroying()) return;
    const platform::Rect r = node.WorldRect();
    if (!(r.width > 0) || !(r.height > 0) || !r.Overlaps(screen)) return;
    const platform::FadeGroup::State fade = platform::FadeGroup::StateOf(node);
    if (!(fade.alpha > 0) || !fade.interactable) return;
    const platform::Node* hit = app.GetInput().Raycast(r.Center());
    bool mine = false;
    for (const platform::Node* n = hit; n && !mine; n = n->Parent()) mine = n == &node;
    if (mine) controls.push_back({PathOf(node), r});
  });
  return controls;
}

float Gap(const platform::Rect& a, const platform::Rect& b) {
  const float dx = std::max({0.0f, b.x - a.XMax(), a.x - b.XMax()});
  const float dy = std::max({0.0f, b.y - a.YMax(), a.y - b.YMax()});
  return std::max(dx, dy);
}

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

TEST(TouchTargets, EveryControlOfEveryWindowAndLayoutIsAtLeast48DpWith8DpBetween) {
  platform::LogCapture quiet;
  for (const Layout& layout : kLayouts) {
    for (const Window& window : Windows()) {
      SCOPED_TRACE(std::string(layout.name) + ", " + window.name);
      SessionOptions options;
      options.dataDir = testsupport::ProcessTempPath("solitaire-touch-targets");
      fs::remove_all(options.dataDir);
      options.seed = 11;
      options.writeLogFile = false;
      options.noLogo = true;
      options.width = layout.width;
      options.height = layout.height;
      options.consentRegion =
          window.consent ? platform::ConsentRegionOverride::Inside : platform::ConsentRegionOverride::Outside;
      std::ostringstream out, err;
      {
        HeadlessSession session(options, out, err);
        if (!window.consent) Lines(session, {"wait 2.5"});
        window.open(session);
        const std::vector<Control> controls = Reachable(session.GetApp());
        EXPECT_FALSE(controls.empty()) << "nothing to press";
        const float least = 48 * layout.pixelsPerDp, apart = 8 * layout.pixelsPerDp;
        for (std::size_t i = 0; i < controls.size(); ++i) {
          const Control& c = controls[i];
          const float side = std::min(c.rect.width, c.rect.height);
          EXPECT_GE(side, least - 0.5f) << c.path << ": " << side / layout.pixelsPerDp << " dp";
          for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& d = controls[j];
            if (Inside(c.rect, d.rect) || Inside(d.rect, c.rect)) continue;
            EXPECT_GE(Gap(c.rect, d.rect), apart - 0.5f)
                << c.path << " and " << d.path << ": " << Gap(c.rect, d.rect) / layout.pixelsPerDp << " dp apart";
          }
        }
      }
      fs::remove_all(options.dataDir);
    }
  }
}

}  // namespace
