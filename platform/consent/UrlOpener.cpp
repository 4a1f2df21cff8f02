/*
 * Keeps one process-wide opener behind a mutex, sends links through it, and percent-encodes text
 * for queries. A link is logged before the opener is looked up, and having no opener counts as
 * success.
 */
#include "platform/consent/UrlOpener.h"

#include <SDL.h>

#include <mutex>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::mutex openerMutex;
UrlOpener& Installed() {
  static UrlOpener opener;
  return opener;
}

}  // namespace

void SetUrlOpener(UrlOpener opener) {
  std::lock_guard lock(openerMutex);
  Installed() = std::move(opener);
}

bool OpenUrl(const std::string& url) {
  Log::Info("Open URL: " + url);
  // The opener is copied under the lock and called after its release, so it can call SetUrlOpener
  // itself without deadlocking.
  UrlOpener opener;
  {
    std::lock_guard lock(openerMutex);
    opener = Installed();
  }
  if (!opener) return true;
  if (opener(url)) return true;
  Log::Warning("could not open " + url);
  return false;
}

void UseSystemBrowser() {
  SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

std::string EscapeForUrl(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, bytes above 0x7F would be negative and index outside kHex; as
    // unsigned, 0xC3 gives "%C3".
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

}  // namespace platform
