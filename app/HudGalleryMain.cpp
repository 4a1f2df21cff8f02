// hud-gallery OUTDIR: screenshots of the HUD (portrait, landscape, with its menu open), the general
// dialog, the result windows, the win effect and a moment of every dance figure, drawn by the
// headless renderer over a plain table, for looking at them.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "art/ArtGenerator.h"
#include "hud/DanceIniter.h"
#include "hud/DanceManager.h"
#include "hud/HUDController.h"
#include "hud/IHUDActions.h"
#include "hud/IHUDTable.h"
#include "platform/app/App.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "screens/IPopUpActions.h"
#include "screens/PopUpLayer.h"
#include "screens/PopUpManager.h"
#include "settings/AnimationSettings.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"

namespace {

using namespace solitaire;

// A table that only looks: the HUD's presses and the windows' requests go nowhere; the orientation
// is the screen's shape.
class IdleActions : public IHUDActions, public IHUDTable, public IPopUpActions {
 public:
  explicit IdleActions(platform::App& app) : app_(app) {}
  void OnBackToMenuPressed() override {}
  void OnShowManualPressed() override {}
  void OnOptionsPressed() override {}
  void OnSolutionPressed() override {}
  void OnNewGamePressed() override {}
  void OnRestartPressed() override {}
  void OnDailyChallengePressed() override {}
  void OnStatisticPressed() override {}
  void OnHintsPressed() override {}
  void OnUndoPressed() override {}
  void OnNoUsefulHintsPressed() override {}
  void OnExitSolution() override {}
  void OnClickAnywhere() override {}
  bool HasHint() const override { return false; }
  void AutoCompleteGame() override {}
  void VisibleButtonComplete() override {}
  void SetSolutionPaused(bool) override {}
  void SetSolutionSpeed(SolutionSpeed) override {}
  bool BannerAllowed() const override { return false; }
  void ClearAllDataCard(bool) override {}
  void UpdateViewSettings() override {}
  void DrawFromStock() override {}
  // Worked out on each call, so the answer follows Gallery::Resize without a copy that could go
  // stale.
  bool IsVertical() const override { return app_.GetScreen().IsPortrait(); }
  bool IsBestTime() const override { return false; }
  void SaveSettings() override {}
  void CreditDailyWin(int, int, int) override {}

 private:
  platform::App& app_;
};

// The app under the camera and the folder the pictures go to. The world in the app owns the nodes
// that main builds, so the Gallery has to outlive every use of them.
struct Gallery {
  std::filesystem::path dir;
  std::unique_ptr<platform::App> app = std::make_unique<platform::App>();
  int written = 0;

  // Each frame gets the same fixed time and not the clock's, so a picture does not depend on how
  // fast the machine is.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->RunFrame(20'000);
  }
  // A picture that cannot be written is reported and not counted, and the run goes on with the
  // next one.
  void Shot(const std::string& name) {
    const auto file = dir / (name + ".png");
    if (app->GetRenderer().Screenshot(app->GetWorld(), file)) {
      ++written;
    } else {
      std::fprintf(stderr, "could not write %s\n", file.string().c_str());
    }
  }
  // The screen and the world each hold the size, so both are told. The three frames let the layout
  // follow, which is why a Shot may come straight after a Resize.
  void Resize(int w, int h) {
    app->GetScreen().SetSize(w, h);
    app->GetWorld().SetScreenSize({float(w), float(h)});
    Frames(3);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A wrong call returns 2, which keeps it apart from the 1 returned when no picture could be
  // written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: hud-gallery OUTDIR\n");
    return 2;
  }
  Gallery g;
  g.dir = argv[1];
  std::filesystem::create_directories(g.dir);
  platform::App& app = *g.app;
  // Set before the first Shot, which takes its picture through the app's renderer.
  app.SetRenderer(std::make_unique<platform::SoftwareRenderer>());
  // The art is drawn once, for the portrait size; the landscape pictures further down use the same
  // catalogue.
  auto art = std::make_shared<const platform::ArtCatalogue>(
      solitaire::ArtGenerator::Generate(platform::ArtSizeClass::ForScreen(1080, 1920)));
  app.GetResources().Register<ImageSettings>(std::string(ImageSettings::RESOURCE_NAME),
                                             std::make_shared<const ImageSettings>(ImageSettings::FromCatalogue(art)));
  app.GetResources().Register<GameSettings>(std::string(GameSettings::RESOURCE_NAME),
                                            std::make_shared<const GameSettings>(GameSettings::Authored()));
  // Filled in while still writable, then registered through a pointer to const.
  auto tracks = std::make_shared<AnimationSettings>();
  tracks->tracks = std::make_shared<const DanceTracks>();
  app.GetResources().Register<AnimationSettings>(std::string(AnimationSettings::RESOURCE_NAME),
                                                 std::shared_ptr<const AnimationSettings>(tracks));
  g.Resize(1080, 1920);

  platform::Node* canvas = app.GetWorld().CreateNode("Canvas");
  canvas->AddComponent<platform::Canvas>();
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  platform::Node* table = canvas->AddChild("Table");
  table->Stretch();
  auto* felt = table->AddComponent<platform::Image>();
  felt->SetColor({0.05f, 0.38f, 0.2f, 1});
  // The felt covers the whole canvas, so it is kept from taking hits.
  felt->SetRaycastTarget(false);
  DanceIniter& dance = BuildDance(*table);
  IdleActions actions(*g.app);
  // The pop-up layer is an argument of BuildHud, so it exists before the HUD is built and the HUD
  // is given its node. One IdleActions object stands in for the table and for all the listeners.
  HUDController& hud = BuildHud(*canvas, actions, actions, BuildPopUpLayer(*canvas, actions).GetNode());
  g.Frames(3);
  // Sample values, with a score below zero so that the minus sign is seen in the picture too.
  hud.SetMove(37);
  hud.SetTime(185);
  hud.SetScore(-12);
  hud.VisibleButtonComplete(true);
  g.Frames(2);
  g.Shot("hud-portrait");
  hud.OnNewPressed();
  g.Frames(2);
  g.Shot("hud-portrait-menu");
  hud.OnNewPressed();
  hud.SetSolutionLayout(true);
  g.Frames(2);
  g.Shot("hud-portrait-solution");
  hud.SetSolutionLayout(false);
  // The size change runs its own frames, so no further ones are needed before the picture; the
  // next Resize goes back to portrait for the dialog.
  g.Resize(1920, 1080);
  g.Shot("hud-landscape");
  g.Resize(1080, 1920);

  PopUpManager& popUps = *PopUpManager::Instance(app);
  popUps.ShowDialog("Exit Solution", "Do you want to stop the solution and return to your game?",
                    {{"Yes", 1, [] {}}, {"No", 2, [] {}}});
  // The window gets 25 frames to come up before its picture, and as many after Close, so that two
  // windows do not overlap in a picture.
  g.Frames(25);
  g.Shot("dialog");
  popUps.Close();
  g.Frames(25);

  GameSettings::Instance(app).isGameWon = true;
  const platform::Color ink{0.12f, 0.14f, 0.18f, 1};
  const platform::Color gold{0.75f, 0.5f, 0.05f, 1};
  popUps.ShowResult(
      "", {{"1 250", gold, true, "1 250", ink}, {"03:05", ink, false, "02:41", ink}, {"118", ink, false, "96", ink}},
      true, {{"New Game", 1, [] {}}});
  g.Frames(25);
  g.Shot("result");
  g.Resize(1920, 1080);
  g.Shot("result-landscape");
  g.Resize(1080, 1920);
  popUps.Close();
  g.Frames(25);

  // The ShowScroll call carries no date, so the day and month are put in the settings before it.
  GameSettings::Instance(app).calendarGameDay = 5;
  GameSettings::Instance(app).calendarGameMonth = 3;
  popUps.ShowScroll("Total Score", {{"Total Score", ink, false, "1 250", gold}, {"Time: 03:05", ink}}, true,
                    {{"Continue", 0, [] {}}});
  g.Frames(25);
  g.Shot("daily-result");
  popUps.Close();
  g.Frames(25);

  popUps.ShowWin(nullptr);
  // A short wait catches the effect under way; the 200 frames after the picture let it run out
  // before the dance.
  g.Frames(12);
  g.Shot("win");
  g.Frames(200);

  // A moment of every figure: 17 s into the dance, when every track but the slowest has made a turn.
  hud.VisibleLayout(false);
  // The counter in the settings selects the figure, so it is written before each Show. With f = 7
  // the picture is named dance-07.
  for (int f = 0; f < DanceIniter::FIGURE_COUNT; ++f) {
    GameSettings::Instance(app).danceCurrentCounter = f;
    // Four places in a row, each 110 wide and 140 after the one before, which leaves gaps of 30:
    // the first ends at 360 and the second starts at 390.
    const platform::Rect r[4] = {
        {250, 1500, 110, 156}, {390, 1500, 110, 156}, {530, 1500, 110, 156}, {670, 1500, 110, 156}};
    if (!dance.Show(r[0], r[1], r[2], r[3], nullptr)) {
      std::fprintf(stderr, "figure %d did not start\n", f);
      continue;
    }
    // The dance is stepped directly, 850 times 0.02 s, which makes 17 s without running 850 whole
    // frames of the app.
    for (int i = 0; i < 850; ++i) dance.Manager()->Step(0.02f);
    // The steps above ran outside the app's frames, so the world is told that its picture has
    // changed.
    app.GetWorld().MarkVisualChange();
    g.Frames(1);
    char name[32];
    std::snprintf(name, sizeof name, "dance-%02d", f);
    g.Shot(name);
    dance.Hide();
    // Another 0.6 s (30 times 0.02 s) passes after Hide before the next figure is started.
    for (int i = 0; i < 30; ++i) dance.Manager()->Step(0.02f);
  }
  std::printf("%d screenshots in %s\n", g.written, g.dir.string().c_str());
  // One written picture is enough for success; single failures show only on the error stream.
  return g.written > 0 ? 0 : 1;
}
