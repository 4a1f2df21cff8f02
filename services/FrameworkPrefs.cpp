#include "services/FrameworkPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/StoreDatabase.h"
#include "platform/storage/ValueCipher.h"
#include "services/OstraSettings.h"

namespace solitaire {
namespace {

constexpr std::size_t kKeyDigits = 64;
constexpr const char* kDefaultKeyFile = "framework.key";

// The key file's name from the record: a plain file name inside the data folder that is not one of
// the game's own files (the two stores with their side files and moved-aside copies, the log), else
// the default with one warning. A key written over a store would destroy it.
std::string KeyFileName(const std::string& wanted) {
  if (wanted.empty()) return kDefaultKeyFile;
  bool plain = wanted != "." && wanted != ".." && wanted.find('/') == std::string::npos &&
               wanted.find('\\') == std::string::npos && wanted.find('\0') == std::string::npos;
  auto startsWith = [&wanted](std::string_view prefix) { return wanted.compare(0, prefix.size(), prefix) == 0; };
  bool ours = startsWith(platform::KeyValueStore::kFileName) || startsWith(platform::FrameworkStore::kFileName) ||
              wanted == "log.txt";
  if (plain && !ours) return wanted;
  platform::Log::Warning("frameworkKeyFile \"" + wanted +
                         "\" is not a plain file name of its own inside the data folder; \"" + kDefaultKeyFile +
                         "\" is used");
  return kDefaultKeyFile;
}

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
    bool unreadable = false;
    key = FrameworkPrefs::LoadOrCreateKey(folder / KeyFileName(settings->frameworkKeyFile), &unreadable);
    if (unreadable) {
      // Without its key the store cannot be read, and a new key would make it unreadable for good:
      // both files stay as they are for the player to repair, and this run keeps its values in memory.
      platform::Log::Warning("framework store " + file.string() +
                             " is not opened: its key cannot be read; its values are kept in memory for this run only");
      holder.store = std::make_unique<platform::FrameworkStore>(std::filesystem::path());
      holder.store->SetEncryption(true, FrameworkPrefs::LoadOrCreateKey({}));
      return *holder.store;
    }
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

std::string FrameworkPrefs::LoadOrCreateKey(const std::filesystem::path& file, bool* unreadable) {
  if (unreadable) *unreadable = false;
  if (file.empty()) return NewKey();  // a store in memory: a key for this run only
  {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) {
      // There but not readable (permissions, a folder in its place): not replaced, it may hold the
      // key of the store.
      platform::Log::Warning("framework key " + file.string() + " cannot be read (" + std::strerror(errno) + ")");
      if (unreadable) *unreadable = true;
      return {};
    }
    if (fd >= 0) {
      std::string text;
      char buffer[256];
      ssize_t n = 0;
      while (text.size() < 4096 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
      const int readError = n < 0 ? errno : 0;
      ::close(fd);
      if (readError != 0) {
        platform::Log::Warning("framework key " + file.string() + " cannot be read (" + std::strerror(readError) + ")");
        if (unreadable) *unreadable = true;
        return {};
      }
      text = text.substr(0, text.find('\n'));
      if (IsKeyText(text)) {
        ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
        return text;
      }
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
    platform::Log::Warning("framework key " + file.string() +
                           " cannot be written: the framework store is not encrypted");
    return {};
  }
  const std::string line = key + "\n";
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ok = ::fsync(fd) == 0 && ok;
  ::close(fd);
  if (!ok) {
    platform::Log::Warning("framework key " + file.string() +
                           " cannot be written: the framework store is not encrypted");
    std::filesystem::remove(file, ec);
    return {};
  }
  return key;
}

platform::FrameworkStore& FrameworkPrefs::Open(platform::App& app, const OstraSettings& settings) {
  if (auto* holder = app.Instances().Find<FrameworkStoreHolder>(); holder && holder->store) return *holder->store;
  return OpenStore(app, &settings);
}

platform::FrameworkStore* FrameworkPrefs::Find(platform::App& app) {
  auto* holder = app.Instances().Find<FrameworkStoreHolder>();
  return holder ? holder->store.get() : nullptr;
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
