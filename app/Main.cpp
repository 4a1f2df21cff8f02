#include "app/Main.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/HeadlessSession.h"
#include "platform/headless/Driver.h"

namespace solitaire {
namespace {

constexpr const char* kUsage =
    "usage: solitaire --headless --script FILE|- [--size WxH] [--data-dir DIR] [--seed S]";

struct Options {
  bool headless = false;
  int width = 1080;
  int height = 1920;
  std::filesystem::path dataDir;
  std::string script;
  std::optional<std::uint64_t> seed;
};

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height) && width >= 1 &&
         height >= 1 && width <= 100000 && height <= 100000;
}

// Fills `options`; returns "" or what is wrong with the command line.
std::string Parse(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The word after an option, or nullptr at the end of the line.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--size") {
      const std::string* v = value();
      if (!v || !ParseSize(*v, options.width, options.height)) return "--size takes WxH, e.g. 1080x1920";
    } else if (arg == "--data-dir") {
      const std::string* v = value();
      if (!v || v->empty()) return "--data-dir takes a folder";
      options.dataDir = *v;
    } else if (arg == "--script") {
      const std::string* v = value();
      if (!v || v->empty()) return "--script takes a file, or - for standard input";
      options.script = *v;
    } else if (arg == "--seed") {
      const std::string* v = value();
      std::uint64_t seed = 0;
      if (!v || !ParseWhole(std::string_view(*v), seed)) return "--seed takes a whole number";
      options.seed = seed;
    } else {
      return "unknown argument '" + arg + "'";
    }
  }
  return {};
}

int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  std::istream* script = &in;
  if (options.script != "-") {
    file.open(options.script);
    if (!file) {
      err << "solitaire: cannot read the script '" << options.script << "'" << std::endl;
      return platform::Driver::kScriptError;
    }
    script = &file;
  }

  SessionOptions session;
  session.width = options.width;
  session.height = options.height;
  session.dataDir = options.dataDir;
  session.seed = options.seed;
  return HeadlessSession(session, out, err).Run(*script);
}

}  // namespace

int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Options options;
  std::string problem = Parse(args, options);
  if (!problem.empty()) {
    err << "solitaire: " << problem << "\n" << kUsage << std::endl;
    return platform::Driver::kScriptError;
  }
  if (!options.headless) {
    err << "solitaire: the window back end comes with the presentation layer; for now run it with --headless.\n"
        << kUsage << std::endl;
    return 1;
  }
  if (options.script.empty()) {
    err << "solitaire: a headless run needs --script FILE (or - for standard input)\n" << kUsage << std::endl;
    return platform::Driver::kScriptError;
  }
  return RunHeadless(options, in, out, err);
}

}  // namespace solitaire
