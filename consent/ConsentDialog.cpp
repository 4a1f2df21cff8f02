#include "consent/ConsentDialog.h"

#include <algorithm>
#include <utility>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace solitaire {

using namespace platform;

std::string_view ConsentDialog::KindName(Kind kind) { return kind == Kind::Details ? "details" : "terms"; }

ConsentDialog* ConsentDialog::FindOpen(App& app) {
  ConsentDialog* open = nullptr;
  for (ConsentDialog* dialog : app.GetWorld().FindComponents<ConsentDialog>(true))
    if (!dialog->closed_ && !dialog->IsDestroying()) open = dialog;
  return open;
}

void ConsentDialog::Setup(Kind kind, Node* panel, Vec2 panelSize, std::function<void()> onClosed) {
  kind_ = kind;
  panel_ = panel;
  panelSize_ = panelSize;
  onClosed_ = std::move(onClosed);
  Update();
}

void ConsentDialog::AddClosing(std::function<void()> step) { closing_.push_back(std::move(step)); }

void ConsentDialog::Close() {
  if (closed_) return;
  ReportClose(true);
  GetNode().Destroy();
}

void ConsentDialog::Update() {
  if (!panel_ || panelSize_.x <= 0 || panelSize_.y <= 0) return;
  // Keep a margin of 24 canvas units around the panel on any screen.
  const Vec2 room = GetNode().Size();
  const float fit = std::min({1.0f, (room.x - 48) / panelSize_.x, (room.y - 48) / panelSize_.y});
  const float scale = std::max(0.2f, fit);
  if (panel_->LocalScale().x != scale) panel_->SetLocalScale({scale, scale});
}

// Removed without Close (its scene or the app ending): no answer is recorded, the close is reported.
void ConsentDialog::OnDestroy() {
  if (!closed_) ReportClose(false);
}

void ConsentDialog::ReportClose(bool runClosingSteps) {
  closed_ = true;
  // Each step and the callback may throw: the close is still reported to the rest.
  auto steps = std::move(closing_);
  if (!runClosingSteps) steps.clear();
  for (auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      Log::Error(std::string("consent dialog: closing step failed: ") + e.what());
    }
  }
  if (auto done = std::move(onClosed_)) done();
}

}  // namespace solitaire
