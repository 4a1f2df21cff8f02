// The window back end: SDL events become the layer's pointer and keys, and a real SDL window (on
// SDL's dummy video driver, so no display is needed) runs paced frames, draws only what changed,
// follows the screen's orientation lock, and has the art drawn again once a resize has settled.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "art/ArtGenerator.h"
#include "art/ArtGeneratorSource.h"
#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/art/ArtRefresher.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/World.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/WindowBackEnd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using platform::EventTranslator;
using platform::Input;
using platform::Key;
using platform::Node;
using platform::PointerEvent;
using platform::Vec2;

// Writes the pointer events it gets as words with their positions: "down 10,20 up 10,20".
class Recorder : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IDragHandler {
 public:
  // Grows over the whole test and is not cleared between events, so an expectation lists
  // everything since the start.
  std::string seen;
  void OnPointerDown(const PointerEvent& e) override { Add("down", e.position); }
  void OnPointerUp(const PointerEvent& e) override { Add("up", e.position); }
  void OnDrag(const PointerEvent& e) override { Add("drag", e.position); }

 private:
  void Add(const char* word, Vec2 p) {
    if (!seen.empty()) seen += ' ';
    // The coordinates are cut to whole numbers, which keeps the expected strings free of decimals.
    seen += std::string(word) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
  }
};

// A world with one full-screen target, a 540 × 960 point window showing a 1080 × 1920 pixel screen.
class Translation : public testing::Test {
 protected:
  Translation() : input(world), translator(input) {
    world.SetScreenSize({1080, 1920});
    Node* all = world.CreateNode("All");
    all->Stretch();
    all->AddComponent<platform::Image>();
    recorder = all->AddComponent<Recorder>();
    translator.SetGeometry(540, 960, 1080, 1920);
  }
  // Hands one event to the translator and lets the input process it at once, so each event gets a
  // round of its own and GetKeyDown and GetKeyUp speak of that event alone. The outcome starts
  // empty each time, so its flags come from this event too.
  EventTranslator::Outcome Feed(const SDL_Event& e) {
    EventTranslator::Outcome out;
    translator.Handle(e, out);
    input.ProcessEvents();
    return out;
  }
  // SDL_Event is a union, and motion and button events keep their position in different members,
  // so the one matching the type is filled. The button is ignored for motion. A which of
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    return e;
  }
  // Finger positions are fractions of the window from 0 to 1, not points: (0.5, 0.25) becomes 540
  // across and 1920 - 480 = 1440 up.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // A repeat other than 0 marks the events that a held key goes on sending.
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }

  // The order of these members matters: the input is built on the world and the translator on the
  // input, and C++ initialises members in the order of their declaration.
  platform::World world;
  Input input;
  EventTranslator translator;
  Recorder* recorder = nullptr;
};

TEST_F(Translation, TheMouseIsThePointerInScreenPixelsWithYUp) {
  Feed(Mouse(SDL_MOUSEMOTION, 5, 5));  // moving without a press is nothing
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Feed(Mouse(SDL_MOUSEMOTION, 150, 200));
  // The release lies 10 points below the last move, so the pointer is first dragged there, to 1920
  // - 2 * 210 = 1500, and only then let go.
  Feed(Mouse(SDL_MOUSEBUTTONUP, 150, 210));
  // Window points count twice in pixels; y is turned over: 1920 - 2 * 200 = 1520.
  EXPECT_EQ(recorder->seen, "down 200,1520 drag 300,1520 drag 300,1500 up 300,1500");
}

TEST_F(Translation, OtherButtonsAndTouchEchoesAreIgnoredAndOneFingerIsThePointer) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(recorder->seen, "") << "right clicks and mouse events made from touches do nothing";

  Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  // Finger 7 holds the pointer, so neither the press nor the release of finger 8 may show up.
  Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
  Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));  // the mouse while a finger is down
  // The finger is lifted at another place than it went down, which gives a drag to 540,960 before
  // the release.
  Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_EQ(recorder->seen, "down 540,1440 drag 540,960 up 540,960");
}

TEST_F(Translation, LosingTheWindowReleasesAPressedPointer) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The loss of focus carries no position, so the release is reported where the pointer was last:
  // 2 * 100 = 200 across and 1920 - 200 = 1720 up.
  Feed(lost);
  Feed(Mouse(SDL_MOUSEBUTTONUP, 100, 100));  // the release comes too late: nothing more
  EXPECT_EQ(recorder->seen, "down 200,1720 up 200,1720");
}

TEST_F(Translation, KeysBecomeTheGamesKeys) {
  struct Case {
    const char* name;
    SDL_Keycode sym;
    Uint16 mod;
    // Kept as an int rather than a Key so that -1 can stand for none.
    int key;  // -1: no key
  };
  const Case cases[] = {
      {"Escape", SDLK_ESCAPE, KMOD_NONE, int(Key::Back)},
      {"Android back", SDLK_AC_BACK, KMOD_NONE, int(Key::Back)},
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, int(Key::Undo)},
      {"Z alone", SDLK_z, KMOD_NONE, -1},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, int(Key::Undo)},
      {"H", SDLK_h, KMOD_NONE, int(Key::Hint)},
      {"N", SDLK_n, KMOD_NONE, int(Key::NewGame)},
      {"Ctrl+N", SDLK_n, KMOD_LCTRL, -1},
      {"Space", SDLK_SPACE, KMOD_NONE, int(Key::Draw)},
      {"A", SDLK_a, KMOD_NONE, -1},
  };
  // All five are checked for each case, so a press that also sets off a second key fails. For a
  // case with -1 every one of them must stay up.
  const Key all[] = {Key::Back, Key::Undo, Key::Hint, Key::NewGame, Key::Draw};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Feed(KeyEvent(SDL_KEYDOWN, c.sym, c.mod));
    for (Key k : all) EXPECT_EQ(input.GetKeyDown(k), int(k) == c.key) << int(k);
    // The release matches the press even when the modifier was let go first.
    Feed(KeyEvent(SDL_KEYUP, c.sym, KMOD_NONE));
    for (Key k : all) {
      // Ctrl+Z is released here without Ctrl and must still release Undo. Ctrl+N pressed nothing,
      // so its release, which looks like that of a plain N, must release nothing.
      EXPECT_EQ(input.GetKeyUp(k), int(k) == c.key) << int(k);
      // No key may stay held, or it would carry over into the next case.
      EXPECT_FALSE(input.GetKey(k));
    }
  }
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_h));
  // The same key again as a repeat: it stays held, but this round has no new press.
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_h, KMOD_NONE, 1));
  EXPECT_FALSE(input.GetKeyDown(Key::Hint)) << "a held key does not repeat";
  EXPECT_TRUE(input.GetKey(Key::Hint));
  // F12 comes back as a request in the outcome and is not one of the input's keys.
  EXPECT_TRUE(Feed(KeyEvent(SDL_KEYDOWN, SDLK_F12)).screenshot);
}

// While a field has the text focus: text and the composition go to it, Backspace (held, too) and
// Enter edit it, letters are no shortcuts, the back key stays; the system's text entry runs exactly
// then. Without a focus, text events are dropped and Backspace is undo again.
TEST_F(Translation, AFocusedFieldTakesTheTextAndTheEditingKeys) {
  // Stands in for a text field: it notes the calls it gets in order, so one string shows both what
  // arrived and what did not.
  class Typing : public platform::Component, public platform::ITextInputHandler {
   public:
    std::string seen;
    void OnTextInput(const std::string& text) override { Add("text:" + text); }
    void OnTextEditing(const std::string& composition) override { Add("edit:" + composition); }
    void OnTextKey(platform::TextKey key) override { Add(key == platform::TextKey::Enter ? "enter" : "backspace"); }

   private:
    void Add(const std::string& word) { seen += (seen.empty() ? "" : " ") + word; }
  };
  Node* field = world.CreateNode("Field");
  auto* typing = field->AddComponent<Typing>();
  // Text and composition events use different members of the union. SDL_strlcpy cuts the string to
  // the event's fixed buffer and always ends it with a zero.
  auto text = [](Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_TEXTINPUT)
      SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    else
      SDL_strlcpy(e.edit.text, utf8, sizeof e.edit.text);
    return e;
  };

  // Feed does not do this: text entry follows the focus only when SyncTextInput is called, so the
  // test calls it after each change of focus.
  translator.SyncTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive()) << "no field: no text entry";
  Feed(text(SDL_TEXTINPUT, "a"));
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
  EXPECT_TRUE(input.GetKeyDown(Key::Undo));
  // Backspace is let go before the field takes the focus, so no held Undo reaches into the checks
  // that follow.
  Feed(KeyEvent(SDL_KEYUP, SDLK_BACKSPACE));
  EXPECT_EQ(typing->seen, "");

  // The focus is given to the node, and its component that handles text input receives the calls.
  input.SetTextFocus(field);
  translator.SyncTextInput();
  EXPECT_TRUE(SDL_IsTextInputActive());
  // The bytes pass through unchanged: this composition is only the first byte of a two-byte UTF-8
  // character.
  Feed(text(SDL_TEXTEDITING, "\xC3"));
  Feed(text(SDL_TEXTINPUT, "\xC3\xA9t"));
  // Of these four only Backspace reaches the field as a key. The letters and Space add nothing to
  // what it has seen, since characters arrive as text events.
  for (SDL_Keycode sym : {SDLK_h, SDLK_n, SDLK_SPACE, SDLK_BACKSPACE}) {
    Feed(KeyEvent(SDL_KEYDOWN, sym));
    for (Key k : {Key::Undo, Key::Hint, Key::NewGame, Key::Draw}) EXPECT_FALSE(input.GetKeyDown(k)) << int(k);
    Feed(KeyEvent(SDL_KEYUP, sym));
  }
  // Unlike a shortcut, a held Backspace does repeat in a field, which gives the second "backspace"
  // below.
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_NONE, 1));
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_RETURN));
  Feed(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  // Escape still works as the back key and is not passed to the field, so it is absent from the
  // string below.
  EXPECT_TRUE(input.GetKeyDown(Key::Back));
  EXPECT_EQ(typing->seen, "edit:\xC3 text:\xC3\xA9t backspace backspace enter");

  input.ClearTextFocus(field);
  translator.SyncTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Translation, WindowEventsAskTheLoopToAct) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_TRUE(Feed(e).resized);
  // The event is used again with another code; Feed starts a new outcome, so the earlier resize
  // cannot leak into this check.
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_TRUE(Feed(e).redraw);
  // SDL sends this when the contents of render target textures are lost, so the loop has to be
  // told to fill them again.
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  EXPECT_TRUE(Feed(reset).texturesLost);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Feed(quit).quit);
}

// A real window on SDL's dummy video driver (shown: hidden windows are not drawn).
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the variable when its video starts, so it is set before the window opens; the
    // final 1 replaces a value already set outside.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::WindowOptions options;
    options.width = 400;
    options.height = 600;
    options.allowDummyDriver = true;
    window = std::make_unique<platform::WindowBackEnd>(app, options);
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs with a
    // window that did not open.
    ASSERT_TRUE(window->Open()) << window->Error();
  }
  // The window was built on the app, so it goes first, while the app is still alive.
  void TearDown() override { window.reset(); }
  // Runs passes of the loop until `frames` more frames have run.
  void RunFrames(int frames) {
    // A pass of the loop need not run a frame, so frames are counted rather than calls of Step.
    // The loop also ends when Step returns false, and then fewer frames may have run.
    const std::int64_t until = window->FramesRun() + frames;
    while (window->FramesRun() < until && window->Step()) {
    }
  }
  // Only for button events, since it fills that member of the union. The position is in window
  // points with y down. SDL_PushEvent copies the event into SDL's queue, so the local one may go;
  // it takes effect when a later pass reads the queue.
  void Push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    SDL_PushEvent(&e);
  }

  // Declared before the window, so it is built first and destroyed last.
  platform::App app;
  std::unique_ptr<platform::WindowBackEnd> window;
};

TEST_F(Window, ClicksReachButtonsAndOnlyChangedFramesAreDrawn) {
  EXPECT_EQ(app.GetScreen().Width(), 400) << "the screen is the window's size in pixels";
  EXPECT_EQ(app.GetScreen().Height(), 600);
  Node* node = app.GetWorld().CreateNode("Button");
  // Anchors and pivot are at the lower-left corner with y up. The click below at window y 550 is
  // 600 - 550 = 50 from the bottom and so falls inside the 100-pixel height.
  node->SetAnchors({0, 0}, {0, 0});
  node->SetPivot({0, 0});
  node->SetSizeDelta({200, 100});  // the lower-left 200 × 100 pixels: window y 500..600
  node->AddComponent<platform::Image>()->SetColor({1, 0, 0, 1});
  int clicks = 0;
  node->AddComponent<platform::Button>()->AddClickListener([&] { ++clicks; });

  // A few frames let the start-up changes be drawn before the count is taken; from then on it must
  // stand still.
  RunFrames(3);
  const std::int64_t drawn = window->Stats().framesDrawn;
  EXPECT_GE(drawn, 1);
  RunFrames(10);
  EXPECT_EQ(window->Stats().framesDrawn, drawn) << "nothing changed, nothing was drawn";

  Push(SDL_MOUSEBUTTONDOWN, 50, 550);
  // Two frames run but only one is drawn: the second finds nothing new.
  RunFrames(2);
  EXPECT_EQ(window->Stats().framesDrawn, drawn + 1) << "the pressed tint was shown";
  // At most the first whole frame of 240000 pixels and one button of 20000; the 1 turns the strict
  // comparison into "no more than 260000".
  EXPECT_LT(window->Stats().pixelsDrawn, 400 * 600 + 200 * 100 + 1) << "and only the button was drawn again";
  Push(SDL_MOUSEBUTTONUP, 50, 550);
  RunFrames(2);
  EXPECT_EQ(clicks, 1);

  app.GetTime().SetTargetFrameRate(50);
  const auto start = std::chrono::steady_clock::now();
  // At 50 frames a second each takes 20 ms, so ten take 200 ms. The limit of 0.15 s leaves room
  // for rounding, and with no upper limit a slow machine does not fail the test.
  RunFrames(10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(seconds, 0.15) << "ten frames at 50 a second take about 0.2 s: the loop sleeps";
}

TEST_F(Window, AnOrientationLockResizesTheWindow) {
  app.GetScreen().LockOrientation(platform::Screen::Orientation::Landscape);
  // The lock only takes effect as the loop runs, so a few frames pass before the screen has its
  // new size.
  RunFrames(3);
  EXPECT_GT(app.GetScreen().Width(), app.GetScreen().Height()) << "the window turned to landscape";
  EXPECT_EQ(app.GetScreen().Width(), 600);
  EXPECT_EQ(app.GetScreen().Height(), 400);
  // Locking the other way must bring back exactly the first size, so turning loses no pixels.
  app.GetScreen().LockOrientation(platform::Screen::Orientation::Portrait);
  RunFrames(3);
  EXPECT_EQ(app.GetScreen().Width(), 400);
  EXPECT_EQ(app.GetScreen().Height(), 600);
}

TEST_F(Window, TheArtIsDrawnAgainOnceAResizeHasSettled) {
  using platform::ArtSizeClass;
  const auto art = std::make_shared<const platform::ArtCatalogue>(
      solitaire::ArtGenerator::Generate(ArtSizeClass::ForScreen(400, 600), solitaire::ArtGenerator::kBackgrounds));
  // The catalogue is registered under the refresher's own resource name before the refresher is
  // installed. The test keeps its pointer to see the same catalogue change later.
  app.GetResources().Register<platform::ArtCatalogue>(std::string(platform::ArtRefresher::kResourceName), art);
  // As the app's start-up does once its window is open.
  platform::ArtRefresher::Install(app, std::make_shared<const solitaire::ArtGeneratorSource>());
  Node* ground = app.GetWorld().CreateNode("Ground");
  // Anchors at opposite corners and no extra size make the node as large as the screen, whatever
  // size that takes.
  ground->SetAnchors({0, 0}, {1, 1});
  ground->SetSizeDelta({0, 0});
  // Fetched once, before the resize. The checks at the end look at this same sprite, so the
  // refresh must put the new bitmap into it, and images that hold it need no new sprite.
  const platform::SpriteRef sprite = art->Find(solitaire::ArtNames::Background(true, 0));
  ground->AddComponent<platform::Image>()->SetSprite(sprite);
  RunFrames(2);

  app.GetScreen().SetSize(480, 720);  // the window follows; its resize comes back as an event
  auto* refresher = app.Instances().Find<platform::ArtRefresher>();
  ASSERT_NE(refresher, nullptr);
  const auto start = std::chrono::steady_clock::now();
  // The refresh depends on real time, so frames run until it happens. The limit of 3 seconds turns
  // a refresh that does not come into a failed check instead of an endless loop.
  while (refresher->Refreshes() == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
    RunFrames(1);
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // One resize must lead to one refresh, not to one for each frame spent waiting.
  EXPECT_EQ(refresher->Refreshes(), 1);
  // The clock starts before any frame has run at the new size, so a refresh that waits out the
  // settling time cannot measure shorter than it.
  EXPECT_GE(waited, platform::ArtRefresher::kSettleSeconds) << "not before the size has settled";
  // The window may have been fitted to the desktop: the art follows the size it has.
  const int w = app.GetScreen().Width(), h = app.GetScreen().Height();
  // Makes sure that the width did change; otherwise the art made at the start would already fit
  // the checks below.
  EXPECT_NE(w, 400);
  EXPECT_EQ(art->Size(), ArtSizeClass::ForScreen(w, h));
  EXPECT_EQ(sprite->bitmap->width, w);
  EXPECT_EQ(sprite->bitmap->height, h);
}

TEST_F(Window, ClosingTheWindowEndsTheRun) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The event is queued before Run starts, so the loop finds it and returns; without it the call
  // would not come back.
  SDL_PushEvent(&quit);
  EXPECT_EQ(window->Run(), 0);
  EXPECT_TRUE(app.QuitRequested());
}

}  // namespace
