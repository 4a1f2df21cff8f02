/*
 * Builds the toast host and plays its messages one after another. ShowMessage finds the host and
 * Show queues the message; ShowNext starts the Run routine, which calls ShowNext again when its
 * toast is over, until the queue is empty. Run only sets the text, the timing and the show_ flag,
 * while Update moves the opacity towards what that flag asks for. isShowing keeps a second routine
 * from starting beside the first.
 */
#include "services/OstraToast.h"

#include <algorithm>

#include "consent/ConsentWidgets.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace solitaire {

namespace {
bool warnedNoHost = false;
}  // namespace

void OstraToast::Register(platform::App& app) {
  app.GetResources().RegisterTemplate(TEMPLATE, [](platform::World& world, platform::Node*) {
    // A root of its own: a screen overlay is drawn by the sorting order of its root.
    platform::Node* root = world.CreateNode("ToastHost");
    root->KeepAcrossScenes();
    root->AddComponent<platform::Canvas>()->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    platform::Node* toast = ConsentWidgets::Box(*root, "Toast", {0.5f, 0}, {0, 330}, {900, 150});
    toast->AddComponent<platform::Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.88f});
    toast->AddComponent<platform::FadeGroup>()->SetAlpha(0);
    platform::Node* text = toast->AddChild("Text");
    text->Stretch();
    text->SetOffsetMin({24, 12});
    text->SetOffsetMax({-24, -12});
    ConsentWidgets::Label(*text, "", 44, {1, 1, 1, 1});
    // Added once the nodes below it exist, because Awake looks them up by name.
    root->AddComponent<OstraToast>();
    return root;
  });
}

OstraToast* OstraToast::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<OstraToast>() : nullptr;
}

void OstraToast::Awake() {
  // The latest host made is the instance.
  if (OstraToast* older = GetApp().Instances().Find<OstraToast>()) GetApp().Instances().Release(older);
  claimed_ = GetApp().Instances().Claim(this);
  if (platform::Node* n = GetNode().Find(TEXT_NODE)) text_ = n->GetComponent<platform::Text>();
  if (platform::Node* n = GetNode().Find("Toast")) fade_ = n->GetComponent<platform::FadeGroup>();
  SetChildrenActive(false);
}

void OstraToast::OnDestroy() {
  if (claimed_) GetApp().Instances().Release(this);
}

// Switches only the children; the host's own node, which carries Update and the routine, is left
// alone.
void OstraToast::SetChildrenActive(bool active) {
  for (platform::Node* child : GetNode().Children()) child->SetActive(active);
}

void OstraToast::ShowMessage(const std::string& msg, float time) {
  OstraToast* host = instance();
  if (!host) {
    if (!warnedNoHost) platform::Log::Warning("OstraToast: no toast host; the message \"" + msg + "\" is dropped");
    warnedNoHost = true;
    return;
  }
  host->Show(msg, time);
}

void OstraToast::Show(const std::string& msg, float time) {
  queue.push_back({msg, time});
  // isShowing stays true through the hide as well, so a message arriving then waits its turn.
  if (!isShowing) ShowNext();
}

void OstraToast::ShowNext() {
  if (queue.empty()) return;
  Pending next = queue.front();
  queue.pop_front();
  // Set before the routine starts, so another Show can only add to the queue.
  isShowing = true;
  StartRoutine(Run(std::move(next)));
}

// Takes the toast by value: the routine outlives ShowNext, whose local copy is gone by the time
// the waits end.
platform::Routine OstraToast::Run(Pending toast) {
  if (text_) text_->SetText(toast.msg);
  SetChildrenActive(true);
  show_ = true;
  // A negative time counts as zero. A toast of 3 seconds starts hiding at 3 and makes way for the
  // next at about 4.
  co_await platform::WaitRealSeconds(std::max(0.0f, toast.time));
  show_ = false;
  co_await platform::WaitRealSeconds(HIDE_SECONDS);
  SetChildrenActive(false);
  if (fade_) fade_->SetAlpha(0);
  // Must come before ShowNext, which sets it again if a message is waiting; the other way round, a
  // running toast would be marked as finished.
  isShowing = false;
  ShowNext();
}

// The animator: fades in while "show" is set, out once it is cleared.
void OstraToast::Update() {
  if (!fade_ || !isShowing) return;
  // The share of a full fade that fits in this frame: 0.05 s / 0.25 s = 0.2, so five such frames
  // take the toast from clear to opaque. Unscaled time matches the real seconds Run waits for.
  const float step = float(GetApp().GetTime().UnscaledDeltaTime() / FADE_SECONDS);
  const float alpha = std::clamp(fade_->Alpha() + (show_ ? step : -step), 0.0f, 1.0f);
  if (alpha != fade_->Alpha()) fade_->SetAlpha(alpha);
}

std::string OstraToast::Shown() const { return isShowing && text_ ? text_->GetText() : std::string(); }

}  // namespace solitaire
