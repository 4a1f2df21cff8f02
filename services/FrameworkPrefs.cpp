#include "services/FrameworkPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/storage/StoreDatabase.h"
#include "platform/storage/ValueCipher.h"
#include "services/OstraSettings.h"

namespace solitaire {
namespace {

constexpr std::size_t kKeyDigits = 64;

// Owns the store so that it is synced when the app (and with it the instance registry) ends.
struct FrameworkStoreHolder {
  std::unique_ptr<platform::FrameworkStore> store;
  ~FrameworkStoreHolder() {
    if (store) store->Save();
  }
};

bool IsKeyText(const std::string& text) {
  if (text.size() != kKeyDigits) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string NewKey() {
  std::random_device source;  // the system's random source (getrandom on Linux)
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  key.reserve(kKeyDigits);
  while (key.size() < kKeyDigits) {
    unsigned int word = source();
    for (int i = 0; i < 8 && key.size() < kKeyDigits; ++i, word >>= 4) key.push_back(kHex[word & 0xf]);
  }
  return key;
}

// How the store at `file` stands with `key`, read before the store is opened so that the check
// itself logs nothing: true when it must start empty (its check value is there but does not open).
// A store without a check value was made by this code just now or is new: it is emptied silently.
bool NeedsFreshStart(const std::filesystem::path& file, const std::string& key, bool encrypted, bool& hadCheck) {
  platform::StoreDatabase db(file);
  auto row = db.Get(FrameworkPrefs::CHECK_KEY);
  hadCheck = row.has_value();
  if (!row) return false;
  if (!encrypted) return row->kind == platform::StoreDatabase::Kind::Sealed;
  if (row->kind != platform::StoreDatabase::Kind::Sealed || key.empty()) return true;
  return !platform::ValueCipher(key).Open(FrameworkPrefs::CHECK_KEY, row->bytes).has_value();
}

platform::FrameworkStore& OpenStore(platform::App& app, const OstraSettings* settings) {
  auto& holder = app.Instances().Adopt(std::make_shared<FrameworkStoreHolder>(), /*keepAcrossScenes=*/true);
  const bool encrypted = settings && settings->encryptedPlayerPrefs;
  if (!app.HasDevice()) {
    holder.store = std::make_unique<platform::FrameworkStore>(std::filesystem::path());
    if (encrypted) holder.store->SetEncryption(true, FrameworkPrefs::LoadOrCreateKey({}));
    return *holder.store;
  }
  const std::filesystem::path folder = app.GetDevice().DataFolder();
  const std::filesystem::path file = folder / platform::FrameworkStore::kFileName;
  std::string key;
  if (encrypted) {
    std::string keyFile = settings->frameworkKeyFile.empty() ? "framework.key" : settings->frameworkKeyFile;
    // The key file is a plain name inside the data folder, never a path elsewhere.
    keyFile = std::filesystem::path(keyFile).filename().string();
    key = FrameworkPrefs::LoadOrCreateKey(folder / keyFile);
  }
  bool hadCheck = false;
  bool fresh = NeedsFreshStart(file, key, encrypted && !key.empty(), hadCheck);
  holder.store = std::make_unique<platform::FrameworkStore>(file);
  platform::FrameworkStore& store = *holder.store;
  store.SetEncryption(encrypted && !key.empty(), key);
  if (fresh) {
    platform::Log::Warning("framework store " + file.string() +
                           " cannot be read with this install's key (another key, or damaged): starting empty");
  }
  if (fresh || !hadCheck) {
    store.DeleteAll();
    store.SetBool(FrameworkPrefs::CHECK_KEY, true);
  }
  return store;
}

}  // namespace

std::string FrameworkPrefs::LoadOrCreateKey(const std::filesystem::path& file) {
  if (file.empty()) return NewKey();  // a store in memory: a key for this run only
  {
    std::ifstream in(file);
    std::string text;
    if (in && std::getline(in, text) && IsKeyText(text)) {
      ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
      return text;
    }
  }
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    platform::Log::Warning("framework key " + file.string() + " holds no valid key: a new one is made");
    std::filesystem::remove(file, ec);
  }
  const std::string key = NewKey();
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    platform::Log::Warning("framework key " + file.string() + " cannot be written: the framework store is not encrypted");
    return {};
  }
  const std::string line = key + "\n";
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ok = ::fsync(fd) == 0 && ok;
  ::close(fd);
  if (!ok) {
    platform::Log::Warning("framework key " + file.string() + " cannot be written: the framework store is not encrypted");
    std::filesystem::remove(file, ec);
    return {};
  }
  return key;
}

platform::FrameworkStore& FrameworkPrefs::Open(platform::App& app, const OstraSettings& settings) {
  if (auto* holder = app.Instances().Find<FrameworkStoreHolder>(); holder && holder->store) return *holder->store;
  return OpenStore(app, &settings);
}

platform::FrameworkStore& FrameworkPrefs::Of(platform::App& app) {
  if (auto* holder = app.Instances().Find<FrameworkStoreHolder>(); holder && holder->store) return *holder->store;
  std::shared_ptr<const OstraSettings> record;
  if (app.GetResources().Has<OstraSettings>(OstraSettings::RESOURCE_NAME))
    record = app.GetResources().Load<OstraSettings>(OstraSettings::RESOURCE_NAME);
  return OpenStore(app, record.get());
}

platform::FrameworkStore& FrameworkPrefs::Current() {
  platform::App* app = platform::App::Current();
  if (!app) throw std::logic_error("the framework store needs a running app");
  return Of(*app);
}

}  // namespace solitaire
