/*
 * Opens and closes the registered windows and answers which of them are open. Opening runs through
 * Prepare, which activates the window, then an optional filling with data, then SlideIn, which
 * puts it on the animator's stack. The slots hold one window per kind, while what is open is read
 * from the animator, so the two are matched by node pointer. The holder, the animator and the
 * back-key component must be set before windows are registered and shown.
 */
#include "screens/PopUpManager.h"

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/IPopUpActions.h"
#include "screens/MainMenuScreen.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/WinWindowsScreen.h"
#include "widgets/PopUpAnimator.h"

namespace solitaire {

namespace {

// Wording for the warning in Prepare. The switch has no default, so a compiler can point out a new
// kind left without a name; Count falls through to the plain "window".
const char* KindName(PopUpKind kind) {
  switch (kind) {
    case PopUpKind::Stats: return "statistics";
    case PopUpKind::Settings: return "settings";
    case PopUpKind::CardBack: return "card back picker";
    case PopUpKind::CardFace: return "card face picker";
    case PopUpKind::PlayBackground: return "background picker";
    case PopUpKind::Rule: return "rules";
    case PopUpKind::Calendar: return "calendar";
    case PopUpKind::Win: return "win effect";
    case PopUpKind::Result: return "result";
    case PopUpKind::Scroll: return "daily result";
    case PopUpKind::Dialog: return "dialog";
    case PopUpKind::CalendarName: return "player name";
    case PopUpKind::Count: break;
  }
  return "window";
}

}  // namespace

PopUpManager* PopUpManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? Instance(*app) : nullptr;
}

PopUpManager* PopUpManager::Instance(platform::App& app) {
  // The registration is made in Awake; the search by node name below covers a manager that is not
  // registered.
  if (auto* found = app.Instances().Find<PopUpManager>()) return found;
  platform::Node* node = app.GetWorld().Find(NODE_NAME, true);
  return node ? node->GetComponentInChildren<PopUpManager>(true) : nullptr;
}

void PopUpManager::Awake() {
  // The first manager keeps the claim. A second one destroys itself and returns before the
  // IWindowStack claim, so callers of either lookup still reach the first.
  if (!GetApp().Instances().Claim(this)) {
    Destroy();
    return;
  }
  GetApp().Instances().ClaimAs<IWindowStack>(this);
}

// Windows draw above whatever the scene added to the canvas after the layer was built.
void PopUpManager::Start() { GetNode().SetAsLastSibling(); }

void PopUpManager::OnDestroy() {
  GetApp().Instances().Release(this);
  GetApp().Instances().ReleaseAs<IWindowStack>(this);
}

void PopUpManager::SetParts(PopUpAnimator* animator, BackScreen* back) {
  animator_ = animator;
  back_ = back;
}

bool PopUpManager::IsVertical() const { return actions_ ? actions_->IsVertical() : GetApp().GetScreen().IsPortrait(); }

void PopUpManager::Register(PopUpKind kind, const Builder& builder, Direction direction, bool countsForBack) {
  platform::Node* holder = holder_.Get();
  platform::Node* window = holder && builder ? builder(*holder) : nullptr;
  Slot& slot = windows_[static_cast<std::size_t>(kind)];
  // Stored even when the window is null: a failed registration replaces an earlier one, and
  // HasWindow then answers false for the kind.
  slot = Slot{window, direction, countsForBack};
  if (!window) return;
  window->SetActive(false);  // made hidden: its components start when it is first shown
  if (window->Parent() != holder) window->SetParent(holder, false);
}

bool PopUpManager::HasWindow(PopUpKind kind) const { return Window(kind) != nullptr; }

// The slot holds a weak reference, so a window destroyed elsewhere reads as null here, just like
// one that was never made.
platform::Node* PopUpManager::Window(PopUpKind kind) const { return SlotOf(kind).window.Get(); }

DialogWindowScreen* PopUpManager::Dialog() const {
  platform::Node* w = Window(PopUpKind::Dialog);
  return w ? w->GetComponent<DialogWindowScreen>() : nullptr;
}
ResultWindowScreen* PopUpManager::Result() const {
  platform::Node* w = Window(PopUpKind::Result);
  return w ? w->GetComponent<ResultWindowScreen>() : nullptr;
}
ScrollWindowScreen* PopUpManager::Scroll() const {
  platform::Node* w = Window(PopUpKind::Scroll);
  return w ? w->GetComponent<ScrollWindowScreen>() : nullptr;
}
WinWindowsScreen* PopUpManager::WinEffect() const {
  platform::Node* w = Window(PopUpKind::Win);
  return w ? w->GetComponent<WinWindowsScreen>() : nullptr;
}

// Entries whose window object is gone are left out, so the list can be shorter than the animator's
// stack, and AnyWindowOpen can answer false while such entries remain.
std::vector<std::string> PopUpManager::OpenWindowNames() const {
  std::vector<std::string> names;
  if (!animator_) return names;
  for (const PopUpData& d : animator_->Windows())
    if (const platform::Node* obj = d.Obj()) names.push_back(obj->Name());
  return names;
}

bool PopUpManager::AnyWindowOpen() const { return !OpenWindowNames().empty(); }

// Wider than AnyWindowOpen: a main menu that is shown covers the table too, though it is not on
// the window stack.
bool PopUpManager::TableCovered() const {
  if (AnyWindowOpen()) return true;
  for (const MainMenuScreen* menu : GetApp().GetWorld().FindComponents<MainMenuScreen>())
    if (menu->IsShown()) return true;
  return false;
}

// Finds the kind by comparing the top window with each slot. The test of `top` matters: a null top
// would otherwise equal the first slot without a window and report that kind as open. A top window
// that belongs to no slot gives Count.
PopUpKind PopUpManager::TopKind() const {
  if (!animator_ || animator_->Windows().empty()) return PopUpKind::Count;
  const platform::Node* top = animator_->Windows().back().Obj();
  for (std::size_t i = 0; i < windows_.size(); ++i)
    if (top && windows_[i].window.Get() == top) return static_cast<PopUpKind>(i);
  return PopUpKind::Count;
}

// A null result has two meanings, a missing window or one that is open already, and the callers
// stop at both. Asking for a dialog while one is open therefore leaves its text and buttons as
// they are, and an `onClosed` passed to Show is dropped.
platform::Node* PopUpManager::Prepare(PopUpKind kind) {
  platform::Node* window = Window(kind);
  if (!window || !animator_) {
    // No marker either: a back press must not be spent on a window that never opened.
    platform::Log::Warning(std::string("The ") + KindName(kind) + " window is not part of the app yet");
    return nullptr;
  }
  if (SlotOf(kind).countsForBack && back_) back_->AddWindow();
  // A window still sliding out after its Close() may be opened again at once (a dialog button
  // that closes its dialog and asks the next question): its slide-out ends now.
  if (animator_->IsClosing(*window)) animator_->FinishSlide();
  // Tested after the slide-out has been finished, so a window that was just closing counts as
  // closed and can open afresh.
  if (animator_->IsPresentWindowInPopUp(*window)) return nullptr;
  if (platform::Node* holder = holder_.Get(); holder && window->Parent() != holder) window->SetParent(holder, false);
  window->SetActive(true);
  // Brings it in front of the windows opened earlier, since later siblings draw above.
  window->SetAsLastSibling();
  return window;
}

// Call it with a window that Prepare returned: Prepare has checked the animator, and it is used
// here without a test.
void PopUpManager::SlideIn(PopUpKind kind, platform::Node& window, std::function<void()> onClosed) {
  animator_->Show(window, SlotOf(kind).direction, std::move(onClosed));
}

platform::Node* PopUpManager::Show(PopUpKind kind, std::function<void()> onClosed) {
  platform::Node* w = Prepare(kind);
  if (w) SlideIn(kind, *w, std::move(onClosed));
  return w;
}

void PopUpManager::ShowResult(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                              std::vector<ResultButtonData> buttonData) {
  platform::Node* w = Prepare(PopUpKind::Result);
  if (!w) return;
  if (auto* screen = w->GetComponent<ResultWindowScreen>()) {
    screen->Init(std::move(titleData), std::move(listData), isAwarded, std::move(buttonData));
    // Build yields a routine here, so it is started on the screen and not simply called as for the
    // other two windows. Init comes first because the routine works from that data.
    screen->StartRoutine(screen->Build());
  }
  SlideIn(PopUpKind::Result, *w, nullptr);
}

void PopUpManager::ShowScroll(std::string titleData, std::vector<ResultTextLineData> listData, bool isAwarded,
                              std::vector<ResultButtonData> buttonData) {
  platform::Node* w = Prepare(PopUpKind::Scroll);
  if (!w) return;
  auto* screen = w->GetComponent<ScrollWindowScreen>();
  if (screen) screen->Init(std::move(titleData), std::move(listData), isAwarded, std::move(buttonData));
  SlideIn(PopUpKind::Scroll, *w, nullptr);
  // Runs after SlideIn, unlike the dialog, which is built before it slides; the data was already
  // set by Init above.
  if (screen) screen->Build();
}

void PopUpManager::ShowDialog(std::string headData, std::string infoData, std::vector<ResultButtonData> buttonData) {
  platform::Node* w = Prepare(PopUpKind::Dialog);
  if (!w) return;
  if (auto* screen = w->GetComponent<DialogWindowScreen>()) {
    screen->Init(std::move(headData), std::move(infoData), std::move(buttonData));
    screen->Build();
  }
  SlideIn(PopUpKind::Dialog, *w, nullptr);
}

// Takes no kind and closes whichever window is on top, so a button that closes its own window
// relies on that window being the top one.
void PopUpManager::Close() {
  if (animator_) animator_->CloseLastWindow();
  if (back_) back_->RemoveWindow();
}

}  // namespace solitaire
