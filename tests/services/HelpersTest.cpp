/*
 * Runs small scene components against a real app and checks their effect on what they act upon: an
 * audio source's volume, the device's sleep timeout, and which nodes are left in the world. The
 * music test drives its component through the message bus alone and needs no loop; the scene test
 * loads scenes and steps frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"
#include "services/DevelopmentOnly.h"
#include "services/KeepAcrossScenes.h"
#include "services/MessageManager.h"
#include "services/MusicPause.h"
#include "services/NeverSleep.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

TEST(MusicPause, TheTwoAdMessagesSilenceAndRestoreTheSourceOnlyWhileEnabled) {
  platform::App app;
  platform::AudioDevice device;  // closed: its sources are silent, but keep their volume
  std::unique_ptr<platform::AudioSource> music = device.CreateSource();
  music->SetVolume(0.8f);
  auto* pause = app.GetWorld().CreateNode("Music")->AddComponent<MusicPause>();
  pause->audioSource = music.get();
  MessageManager& bus = MessageManager::main();

  struct Step {
    const char* what;
    bool enabled;
    const char* message;
    float volume;
    bool paused;
  };
  // The second pause must not take the silenced 0 as the volume to restore: the unpause after it
  // still gives 0.8. A pause posted while disabled changes nothing.
  const Step steps[] = {
      {"pause", true, MusicPause::PAUSE_MESSAGE, 0.0f, true},
      {"pause again", true, MusicPause::PAUSE_MESSAGE, 0.0f, true},
      {"unpause", true, MusicPause::UNPAUSE_MESSAGE, 0.8f, false},
      {"pause while disabled", false, MusicPause::PAUSE_MESSAGE, 0.8f, false},
      {"pause enabled again", true, MusicPause::PAUSE_MESSAGE, 0.0f, true},
      {"unpause", true, MusicPause::UNPAUSE_MESSAGE, 0.8f, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    pause->SetEnabled(s.enabled);
    bus.PostNotification(s.message);
    EXPECT_FLOAT_EQ(music->Volume(), s.volume);
    EXPECT_EQ(pause->IsPaused(), s.paused);
  }
  pause->GetNode().Destroy();
  // No loop runs here, so the pending destroy is carried out by hand before the observers are
  // counted.
  app.GetWorld().ApplyDestroys();
  EXPECT_EQ(bus.ObserverCount(MusicPause::PAUSE_MESSAGE), 0u) << "a removed component observes nothing";
}

TEST(SceneHelpers, KeptNodesSurviveASceneLoadAndDevelopmentOnlyGoesInReleaseBuilds) {
  testsupport::TempFolder folder;
  platform::DeviceOptions options;
  options.dataFolder = folder.Path();
  platform::Device device(options);
  platform::App app(&device);
  platform::HeadlessLoop loop(app);
  app.Scenes().Register("A", [](platform::App& a) {
    a.GetWorld().CreateNode("Kept")->AddComponent<KeepAcrossScenes>();
    a.GetWorld().CreateNode("Awake")->AddComponent<NeverSleep>();
    a.GetWorld().CreateNode("Plain");
  });
  app.Scenes().Register("B", [](platform::App&) {});
  app.Scenes().LoadNow("A");
  // Read right after the load, with no frame in between.
  EXPECT_EQ(device.GetSleepTimeout(), platform::SleepTimeout::NeverSleep);
  app.Scenes().LoadNow("B");
  EXPECT_NE(app.GetWorld().Find("Kept"), nullptr);
  EXPECT_EQ(app.GetWorld().Find("Plain"), nullptr);

  for (bool development : {true, false}) {
    SCOPED_TRACE(development ? "development build" : "release build");
    DevelopmentOnly::SetDevelopmentBuildForTests(development);
    app.GetWorld().CreateNode("DebugTools")->AddComponent<DevelopmentOnly>();
    loop.StepFrame();
    EXPECT_EQ(app.GetWorld().Find("DebugTools") != nullptr, development);
    // The development pass leaves its node; it has to go, or the release pass would find it under
    // the same name.
    if (platform::Node* n = app.GetWorld().Find("DebugTools")) n->Destroy();
    loop.StepFrame();
  }
  // Clears the override, which would otherwise reach later tests in the same process.
  DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt);
}

}  // namespace
}  // namespace solitaire
