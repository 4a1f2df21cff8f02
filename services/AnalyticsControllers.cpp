/*
 * Formats analytics events as JSON and appends them to a local file, and holds the logging
 * defaults of the base controller. The named operations in the header, except TrackAdView4LTV, end
 * in the virtual TrackEvent, so overriding that one method decides where events go. The file
 * controller converts the parameters, moves a full file aside, appends the line and checks for
 * errors, in that order. Its first failure latches a flag that drops later events.
 */
#include "services/AnalyticsControllers.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace solitaire {
namespace {

const char* ProviderName(AnalyticsProviders provider) {
  switch (provider) {
    case AnalyticsProviders::Facebook: return "FacebookAnalyticsController";
    case AnalyticsProviders::Firebase: return "FirebaseAnalyticsController";
    case AnalyticsProviders::Kochava: return "KochavaAnalyticsController";
    case AnalyticsProviders::Singular: return "SingularAnalyticsController";
    case AnalyticsProviders::Tenjin: return "TenjinAnalyticsController";
    case AnalyticsProviders::Ironsource: return "IronsourceAnalyticsController";
  }
  return "AnalyticsController";
}

// any_cast matches the stored type exactly, with no conversions: an int 5 is written as 5, but a
// long or unsigned value falls through and becomes JSON null. A new parameter type needs its own
// line here.
nlohmann::ordered_json ParamValue(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* c = std::any_cast<const char*>(&value)) return std::string(*c);
  if (const auto* i = std::any_cast<int>(&value)) return *i;
  if (const auto* d = std::any_cast<double>(&value)) return *d;
  if (const auto* f = std::any_cast<float>(&value)) return *f;
  if (const auto* b = std::any_cast<bool>(&value)) return *b;
  return nullptr;
}

}  // namespace

std::string AnalyticsEventPart(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

void BaseAnalyticsController::TrackEvent(const std::string&, const AnalyticsParams&) {
  platform::Log::Info("[Ostra] TrackEvent not implemented in " + Name());
}

void BaseAnalyticsController::TrackAdView4LTV(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
  platform::Log::Info("[Ostra] TrackAdView4LTV not implemented in " + Name());
}

InertAnalyticsController::InertAnalyticsController(AnalyticsProviders provider)
    : BaseAnalyticsController(ProviderName(provider)) {}

LocalFileAnalyticsController::LocalFileAnalyticsController(std::filesystem::path folder, std::string installId,
                                                           std::function<std::string()> clock)
    : AttributionAnalyticsController("LocalFileAnalyticsController"),
      file_(std::move(folder) / FILE_NAME),
      installId_(std::move(installId)),
      clock_(std::move(clock)) {}

void LocalFileAnalyticsController::TrackEvent(const std::string& eventName, const AnalyticsParams& eventParams) {
  if (stopped_) return;
  nlohmann::ordered_json line;
  line["time"] = clock_ ? clock_() : std::string();
  line["name"] = eventName;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : eventParams) params[key] = ParamValue(value);
  line["params"] = std::move(params);
  line["installId"] = installId_;
  const std::string text = line.dump() + "\n";
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::exists(file_, ec) ? std::filesystem::file_size(file_, ec) : 0;
  // The new line counts towards the limit: 999,950 bytes plus an 80-byte line exceeds 1,000,000,
  // so the file is moved first. The size > 0 test lets a single oversized line go into an empty
  // file.
  if (!ec && size > 0 && size + text.size() > MAX_BYTES) {
    std::filesystem::path older = file_;
    older += ".1";
    std::filesystem::rename(file_, older, ec);
  }
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) out << text;
  if (out) out.flush();
  // ec still holds a failed size query or rename here. In that case the line may already have been
  // appended, but later events are dropped.
  if (ec || !out) {
    stopped_ = true;
    platform::Log::Warning("analytics: " + file_.string() +
                           " cannot be written; the analytics file stops for this run");
  }
}

}  // namespace solitaire
