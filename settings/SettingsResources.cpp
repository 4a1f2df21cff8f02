/*
 * Ties each record name to the code that makes the record, so that loading one record pulls in
 * what it is built from. ImageSettings asks the resources for the art catalogue, SoundSettings for
 * the sound catalogue and GameSettings for the two deal lists, which come from text files in the
 * assets folder. Register has to run before the first load of these records.
 */
#include "settings/SettingsResources.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "art/ArtGenerator.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolders.h"
#include "platform/device/Device.h"
#include "settings/AnimationSettings.h"
#include "settings/GameSettings.h"
#include "settings/ImageSettings.h"
#include "settings/SoundSettings.h"
#include "settings/TextAsset.h"
#include "settings/WindowSettings.h"

namespace solitaire {
namespace {

// Reads a deal list; a missing or unreadable file is an error of the package (logged by the
// resources, which then have no such asset).
std::shared_ptr<const TextAsset> ReadTextAsset(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are, so the size measured below matches the number of
  // bytes read.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  auto asset = std::make_shared<TextAsset>();
  asset->name = file.filename().string();
  // One read of the whole file: a character at a time through the stream took a quarter of a second
  // for the two deal lists in the web build.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // tellg gives -1 on failure; cast to size_t for the resize, that would become a huge length. An
  // empty file has size 0 and passes as an empty text.
  if (size < 0) throw std::runtime_error("cannot read " + file.string());
  asset->text.resize(static_cast<std::size_t>(size));
  if (!in.read(asset->text.data(), size)) throw std::runtime_error("cannot read " + file.string());
  return asset;
}

}  // namespace

std::filesystem::path SettingsResources::AssetsFolder(platform::App& app) {
  // A folder named by the device wins; the search from the executable is used only when there is
  // no device or its folder is empty.
  if (app.HasDevice() && !app.GetDevice().StreamingAssetsFolder().empty())
    return app.GetDevice().StreamingAssetsFolder();
  return platform::DataFolders::FindAssetsFolder(platform::DataFolders::ExecutableFolder());
}

void SettingsResources::Register(platform::App& app, std::filesystem::path assetsFolder) {
  platform::Resources& resources = app.GetResources();
  // The loaders run after this function has returned, so they hold this pointer; the app must stay
  // at its address for as long as they can run.
  platform::App* appPointer = &app;
  // Settled once, here: the two deal loaders copy the resulting path, and a later change of the
  // device's folder does not reach them.
  if (assetsFolder.empty()) assetsFolder = AssetsFolder(app);

  resources.RegisterLoader<TextAsset>(std::string(DEALS_ONE_CARD), [assetsFolder] {
    return ReadTextAsset(assetsFolder / (std::string(DEALS_ONE_CARD) + ".txt"));
  });
  resources.RegisterLoader<TextAsset>(std::string(DEALS_THREE_CARDS), [assetsFolder] {
    return ReadTextAsset(assetsFolder / (std::string(DEALS_THREE_CARDS) + ".txt"));
  });
  resources.RegisterLoader<GameSettings>(std::string(GameSettings::RESOURCE_NAME), [appPointer] {
    auto record = std::make_shared<GameSettings>(GameSettings::Authored());
    platform::Resources& r = appPointer->GetResources();
    record->textAssetOneCard = r.Load<TextAsset>(DEALS_ONE_CARD);
    record->textAssetThreeCards = r.Load<TextAsset>(DEALS_THREE_CARDS);
    return std::shared_ptr<const GameSettings>(std::move(record));
  });

  // A catalogue of one's own has to be registered before this call to be used.
  if (!resources.Has<platform::ArtCatalogue>(ART_CATALOGUE)) {
    resources.RegisterLoader<platform::ArtCatalogue>(std::string(ART_CATALOGUE), [appPointer] {
      // The screen is measured when the art is first loaded, not at registration, so it needs its
      // real size by then.
      const platform::Screen& screen = appPointer->GetScreen();
      auto size = platform::ArtSizeClass::ForScreen(screen.Width(), screen.Height(), screen.Dpi());
      return std::make_shared<const platform::ArtCatalogue>(solitaire::ArtGenerator::Generate(size));
    });
  }
  resources.RegisterLoader<ImageSettings>(std::string(ImageSettings::RESOURCE_NAME), [appPointer] {
    auto art = appPointer->GetResources().Load<platform::ArtCatalogue>(ART_CATALOGUE);
    // FromCatalogue accepts null and returns an empty record, which would pass for a loaded one;
    // throwing makes the load fail instead.
    if (!art) throw std::runtime_error("no art catalogue");
    return std::make_shared<const ImageSettings>(ImageSettings::FromCatalogue(std::move(art)));
  });

  if (!resources.Has<solitaire::SoundCatalogue>(SOUND_CATALOGUE)) {
    resources.RegisterLoader<solitaire::SoundCatalogue>(std::string(SOUND_CATALOGUE), [] {
      return std::make_shared<const solitaire::SoundCatalogue>(solitaire::SoundCatalogue::Synthesise(44100));
    });
  }
  resources.RegisterLoader<SoundSettings>(std::string(SoundSettings::RESOURCE_NAME), [appPointer] {
    auto clips = appPointer->GetResources().Load<solitaire::SoundCatalogue>(SOUND_CATALOGUE);
    // Thrown for the same reason as for the art: a null catalogue would give a record with no
    // sounds.
    if (!clips) throw std::runtime_error("no sound catalogue");
    return std::make_shared<const SoundSettings>(SoundSettings::FromCatalogue(std::move(clips)));
  });

  resources.RegisterLoader<AnimationSettings>(std::string(AnimationSettings::RESOURCE_NAME), [] {
    auto record = std::make_shared<AnimationSettings>();
    record->tracks = std::make_shared<const DanceTracks>();
    return std::shared_ptr<const AnimationSettings>(std::move(record));
  });
  // Registered as a finished object, not a loader: the default field values are the whole record,
  // so there is no work to put off.
  resources.Register<WindowSettings>(std::string(WindowSettings::RESOURCE_NAME),
                                     std::make_shared<const WindowSettings>());
}

}  // namespace solitaire
