/*
 * Sets up the app's folders, model names and random source, and records requests to quit or go to
 * the background. The constructor makes the data folder, then tries its lock; if another copy
 * holds it, dataFolder_ switches to a temporary folder while sharedFolder_ keeps the original
 * path. The identifier is loaded or made on first request, from the shared path. Quit and
 * SendToBackground only record the request, to be read back through QuitRequested and
 * TakeBackgroundRequest.
 */
#include "platform/device/Device.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/DataFolders.h"
#include "platform/device/QuitSignals.h"

namespace platform {
namespace {

constexpr std::size_t kIdentifierLength = 32;

// A missing or unreadable file gives an empty string, which IsPlaceholder and IsIdentifier both
// turn down. Trailing blanks are cut so that their exact comparisons can match.
std::string ReadFirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// Text put there by a firmware vendor that names nothing.
bool IsPlaceholder(const std::string& text) {
  return text.empty() || text == "To be filled by O.E.M." || text == "Default string" ||
         text == "System Product Name" || text == "System manufacturer";
}

// Upper-case digits are refused, as Hex writes lower case only.
bool IsIdentifier(const std::string& text) {
  if (text.size() != kIdentifierLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Each word gives 16 digits, highest four bits first, so two words fill kIdentifierLength. With
// high 0 and low 255 the result is thirty zeros followed by "ff".
std::string Hex(std::uint64_t high, std::uint64_t low) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (std::uint64_t word : {high, low})
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(digits[(word >> shift) & 0xf]);
  return out;
}

}  // namespace

// random_ reads options_ here, so options_ must stay declared before it in the class.
Device::Device(DeviceOptions options)
    : options_(std::move(options)), random_(options_.seed ? *options_.seed : Random::SeedFromClock()) {
  dataFolder_ = options_.dataFolder.empty() ? DataFolders::DefaultDataFolder(options_.appName) : options_.dataFolder;
  // Must come before the lock, whose file can only be created in an existing folder.
  DataFolders::Ensure(dataFolder_);
  sharedFolder_ = dataFolder_;
  lock_ = std::make_unique<DataFolderLock>(dataFolder_);
  if (lock_->HeldElsewhere()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (options_.appName + "-elsewhere-XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so afterwards pattern holds the name of the
    // folder it created.
    if (::mkdtemp(pattern.data())) privateFolder_ = pattern;
    Log::Warning("The game is open elsewhere (" + dataFolder_.string() +
                 " is in use by another copy); this copy runs " + "without saving");
    if (!privateFolder_.empty()) dataFolder_ = privateFolder_;
  }

  if (!options_.assetsFolder.empty()) {
    assetsFolder_ = options_.assetsFolder;
  } else {
    // Reached only without an explicit assets folder; if the search finds nothing, the path falls
    // back to "data" under the working directory, whether or not that exists.
    assetsFolder_ = DataFolders::FindAssetsFolder(DataFolders::ExecutableFolder());
    if (assetsFolder_.empty()) {
      assetsFolder_ = std::filesystem::current_path() / "data";
      Log::Warning("no data folder found near the executable; using " + assetsFolder_.string());
    }
  }

  std::string model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  std::string maker = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  model_ = IsPlaceholder(model) ? "Desktop" : model;
  maker_ = IsPlaceholder(maker) ? "Unknown" : maker;

  Log::Info("random seed " + std::to_string(random_.Seed()));
}

Device::~Device() {
  lock_.reset();
  // privateFolder_ is set only when this object made a temporary folder, so the shared data folder
  // is never deleted here.
  if (!privateFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(privateFolder_, ec);
  }
}

// Joins this device's own flag with the process-wide signal flag. A signal does not touch
// exitCode_, which stays 0 unless Quit was called.
bool Device::QuitRequested() const { return quitRequested_ || QuitSignals::Pending(); }

void Device::SetModel(std::string model, std::string maker) {
  model_ = std::move(model);
  maker_ = std::move(maker);
}

const std::string& Device::UniqueIdentifier() {
  // An empty string means not loaded yet; after the first call the value stays fixed for this
  // object, even if it could not be stored.
  if (identifier_.empty()) identifier_ = LoadOrCreateIdentifier();
  return identifier_;
}

std::string Device::LoadOrCreateIdentifier() {
  // The identifier belongs to the install: a copy running without saving still reads the data folder's.
  const std::filesystem::path file = sharedFolder_ / std::string(kIdentifierFile);
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::string stored = ReadFirstLine(file);
    if (IsIdentifier(stored)) return stored;
    Log::Warning("device identifier in " + file.string() + " is not valid; making a new one");
  }

  std::string identifier;
  if (options_.seed) {
    // Its own stream, so asking for the identifier does not change any other random sequence.
    Random seeded(*options_.seed ^ 0x6465766963652D69ull);
    identifier = Hex(seeded.Next(), seeded.Next());
  } else {
    std::random_device entropy;
    // random_device yields 32 bits a call, so two calls make one 64-bit word.
    auto word = [&] { return (std::uint64_t(entropy()) << 32) | entropy(); };
    identifier = Hex(word(), word());
  }

  // Written beside and renamed into place, so a crash never leaves half an identifier.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::trunc);
    out << identifier << '\n';
    // Pushes the text out now, so that a write error such as a full disk shows in the check that
    // follows.
    out.flush();
    if (!out) {
      Log::Warning("cannot keep the device identifier in " + file.string() + "; it lasts for this run only");
      std::filesystem::remove(temporary, ec);
      return identifier;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    Log::Warning("cannot keep the device identifier in " + file.string() + " (" + ec.message() +
                 "); it lasts for this run only");
    std::filesystem::remove(temporary, ec);
  }
  return identifier;
}

void Device::Quit(int exitCode) {
  if (quitRequested_) return;  // the first request decides the exit code
  quitRequested_ = true;
  exitCode_ = exitCode;
}

// Counts down the requests still to be handled: after two calls to SendToBackground it answers
// true twice, then false. The total in backgroundRequests_ is left alone.
bool Device::TakeBackgroundRequest() {
  if (pendingBackground_ == 0) return false;
  --pendingBackground_;
  return true;
}

}  // namespace platform
