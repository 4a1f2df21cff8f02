#include "app/TablePreparation.h"

#include "app/Scenes.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSizeClass.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/routines/Routine.h"
#include "services/LogoSceneManager.h"
#include "settings/GameSettings.h"
#include "settings/SettingsResources.h"
#include "settings/SoundSettings.h"
#include "widgets/Sound.h"

namespace solitaire {
namespace {

// The art's parts in the order they are drawn, one a frame; the table's own pictures first.
constexpr unsigned kParts[] = {ArtGenerator::kTable,    ArtGenerator::kBacks,  ArtGenerator::kFaces,
                               ArtGenerator::kControls, ArtGenerator::kBadges, ArtGenerator::kIcons};
constexpr int kPartCount = int(sizeof kParts / sizeof kParts[0]);

platform::ArtSizeClass ScreenClass(const platform::App& app) {
  const platform::Screen& screen = app.GetScreen();
  return ArtGenerator::Drawable(platform::ArtSizeClass::ForScreen(screen.Width(), screen.Height(), screen.Dpi()));
}

}  // namespace

struct TablePreparation::State {
  explicit State(platform::App& a) : app(a) {}

  platform::App& app;
  Progress progress;
  platform::ArtCatalogue art;  // the parts drawn so far, for art.Size()
  int nextPart = 0;
  std::shared_ptr<const platform::ArtCatalogue> shared;  // once handed out

  // Starts the art again when the screen's size class is no longer the one drawn for.
  void FollowScreen() {
    const platform::ArtSizeClass size = ScreenClass(app);
    if (nextPart > 0 && art.Size() == size) return;
    art = platform::ArtCatalogue(size);
    nextPart = 0;
  }

  void DrawPart(unsigned part, bool parallel) {
    art.Merge(ArtGenerator::Generate(art.Size(), part, parallel));
    if (part == ArtGenerator::kTable) {
      // The backgrounds are listed with the table's pictures and drawn when first found.
      art.Merge(ArtGenerator::Generate(art.Size(), ArtGenerator::kBackgrounds, false));
    }
  }

  // The art catalogue's resource: the prepared art, with what is left drawn now.
  std::shared_ptr<const platform::ArtCatalogue> Finish() {
    if (shared) return shared;
    if (progress.partsLeftAtLoad < 0) progress.partsLeftAtLoad = kPartCount - nextPart;
    FollowScreen();
    unsigned left = 0;
    for (int i = nextPart; i < kPartCount; ++i) left |= kParts[i];
    if (nextPart == 0) left |= ArtGenerator::kBackgrounds;
    if (left) art.Merge(ArtGenerator::Generate(art.Size(), left, /*parallel=*/true));
    nextPart = kPartCount;
    shared = std::make_shared<const platform::ArtCatalogue>(std::move(art));
    return shared;
  }
};

TablePreparation* TablePreparation::Of(platform::App& app) { return app.Instances().Find<TablePreparation>(); }

const TablePreparation::Progress& TablePreparation::GetProgress() const { return state_->progress; }

void TablePreparation::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    Destroy();
    return;
  }
  state_ = std::make_shared<State>(GetApp());
}

void TablePreparation::OnDestroy() { GetApp().Instances().Release(this); }

void TablePreparation::Start() { StartRoutine(Prepare()); }

platform::Routine TablePreparation::Prepare() {
  std::shared_ptr<State> held = state_;
  State& s = *held;
  // The logo's first frame is drawn, and the consent step has begun (a consent dialog is made with
  // pictures of its own, not by waiting for the whole art), before any of this.
  co_await platform::NextFrame();
  co_await platform::WaitUntil([] {
    const LogoSceneManager* logo = LogoSceneManager::Instance();
    return !logo || logo->ConsentRequests() > 0 || logo->yaLanzado;
  });
  platform::App& app = GetApp();
  platform::Resources& resources = app.GetResources();
  // The audio output, where the start did not open it for the logo's sound (the page).
  OpenAudio(app);
  // Art registered already (by a run of its own, or by the table of a start without the logo): it
  // is not this preparation's.
  if (resources.Has<platform::ArtCatalogue>(SettingsResources::ART_CATALOGUE)) {
    s.progress.done = true;
    co_return;
  }
  // The art resource is the prepared art; the settings resources, registered next, keep it.
  resources.RegisterLoader<platform::ArtCatalogue>(std::string(SettingsResources::ART_CATALOGUE),
                                                   [held] { return held->Finish(); });
  // The settings resources (the splash scene finds them registered) and the authored settings record
  // with its two deal lists.
  if (!resources.Has<GameSettings>(GameSettings::RESOURCE_NAME)) {
    SettingsResources::Register(app);
    Sound::RegisterTemplate(resources);
  }
  const auto authored = resources.Load<GameSettings>(GameSettings::RESOURCE_NAME);
  s.progress.settingsRead = authored != nullptr;
  const auto started = std::chrono::steady_clock::now();
  while (!s.shared && s.nextPart < kPartCount) {
    co_await platform::NextFrame();
    if (s.shared) break;
    s.FollowScreen();
    s.DrawPart(kParts[s.nextPart++], /*parallel=*/false);
    ++s.progress.partsDrawn;
  }
  if (!s.shared) {
    // The art is complete: the table takes it as it is (the resource loads what is prepared).
    co_await platform::NextFrame();
    const auto art = resources.Load<platform::ArtCatalogue>(SettingsResources::ART_CATALOGUE);
    // The table's background as authored, for the screen's orientation now (another one, chosen by
    // the player or for a turned screen, is drawn when the table shows it).
    const platform::Screen& screen = app.GetScreen();
    if (art && authored)
      art->Find(ArtNames::Background(screen.Height() >= screen.Width(), authored->visualPlayBackgroundSet));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char line[120];
    std::snprintf(line, sizeof line, "Start-up: the table's art drawn in %d frames during the logo (%.0f ms)",
                  s.progress.partsDrawn, ms);
    platform::Log::Info(line);
    // The sound clips in a frame of their own: made on the first clip played instead, they cost the
    // frame a card is first lifted in (about 45 ms here, over 100 ms in a phone's browser).
    co_await platform::NextFrame();
    s.progress.soundsMade = resources.Load<SoundSettings>(SoundSettings::RESOURCE_NAME) != nullptr;
  }
  s.progress.done = true;
}

}  // namespace solitaire
