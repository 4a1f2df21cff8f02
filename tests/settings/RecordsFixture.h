/*
 * Building the fixture writes the deal lists into a fresh temporary folder, then registers the
 * shared art and sound catalogues, and last registers the settings records with the folder's path.
 * The catalogues are function statics, so they stay alive from one fixture to the next, while the
 * folder and the app belong to a single fixture.
 */
#pragma once
// An app with the settings resources registered, reading its deal lists from a folder of the test's
// own, and sharing one small art catalogue and one sound catalogue between all tests (made once, so
// the tests stay quick).

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "art/ArtGenerator.h"
#include "platform/app/App.h"
#include "settings/SettingsResources.h"
#include "sounds/SoundCatalogue.h"
#include "widgets/Sound.h"

namespace solitaire::test {

inline std::shared_ptr<const platform::ArtCatalogue> SmallArt() {
  static const auto art = std::make_shared<const platform::ArtCatalogue>(
      solitaire::ArtGenerator::Generate(platform::ArtSizeClass::ForScreen(180, 320)));
  return art;
}

inline std::shared_ptr<const solitaire::SoundCatalogue> Clips() {
  static const auto clips = std::make_shared<const solitaire::SoundCatalogue>(solitaire::SoundCatalogue::Synthesise());
  return clips;
}

class AssetsFolder {
 public:
  AssetsFolder() {
    // Process id and counter together keep folders apart, between test processes and within one:
    // the first two in process 4242 end in -4242-0 and -4242-1.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("solitaire-hud-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~AssetsFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would hold the same path, and whichever went first would delete the other's files.
  AssetsFolder(const AssetsFolder&) = delete;
  AssetsFolder& operator=(const AssetsFolder&) = delete;
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct RecordsFixture {
  // Declared before app, so the app is destroyed first and its folder is removed after it.
  AssetsFolder assets;
  platform::App app;

  explicit RecordsFixture(bool withDeals = true) {
    if (withDeals) {
      assets.Write("deals-draw-one.txt", "one\r\nsolution one\r\n");
      assets.Write("deals-draw-three.txt", "three\r\nsolution three\r\n");
    }
    app.GetResources().Register<platform::ArtCatalogue>(std::string(SettingsResources::ART_CATALOGUE), SmallArt());
    app.GetResources().Register<solitaire::SoundCatalogue>(std::string(SettingsResources::SOUND_CATALOGUE), Clips());
    SettingsResources::Register(app, assets.Path());
    Sound::RegisterTemplate(app.GetResources());
  }
};

}  // namespace solitaire::test
