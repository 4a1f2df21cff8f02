/*
 * Turns a command line into a running game. RunApp parses the words into an Options value and
 * looks its back end up by name in a table; the function found there owns the run, and what it
 * returns is the exit code. The headless one fills a HeadlessSession, while the window one builds
 * device, app and window itself and then either runs the window's loop or carries out a script in
 * it. Both scripted ways share the gallery and scene commands; the windowed one adds a timing
 * command.
 */
#include "app/Main.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/DriverExtensions.h"
#include "app/HeadlessSession.h"
#if defined(__EMSCRIPTEN__)
#include "app/PageBackEnd.h"
#endif
#include "app/Scenes.h"
#include "art/ArtGalleryScene.h"
#include "art/ArtGenerator.h"
#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/consent/ConsentRegion.h"
#include "platform/consent/UrlOpener.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolders.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/sdl/WindowBackEnd.h"
#include "services/StartOptions.h"

namespace solitaire {
namespace {

constexpr const char* kUsage =
    "usage: solitaire [--size WxH] [--data-dir DIR] [--seed S]                  a window\n"
    "       solitaire --headless --script FILE|- [--size WxH] [--data-dir DIR] [--seed S]\n"
    "       solitaire --script FILE|- [--size WxH] ...                           a script, shown in a window\n"
    "  also: --no-logo (skip the start-up waits), --consent-region auto|inside|outside,\n"
    "        --back-end window|headless (--headless is --back-end headless)";

// The art catalogue's resource name, when a part of the game has registered one.
constexpr const char* kArtResource = "ArtCatalogue";

// The back end the app runs on, by name (--back-end NAME; --headless is "headless").
#if defined(__EMSCRIPTEN__)
constexpr const char* kDefaultBackEnd = "page";
#else
// Has to be a name in kBackEnds, since RunApp looks the default up like a typed one.
constexpr const char* kDefaultBackEnd = "window";
#endif

// The command line after parsing. An empty dataDir stands for the default folder, an empty script
// for none given, and an empty seed differs from a seed of 0.
struct Options {
  std::string backEnd = kDefaultBackEnd;
  int width = 1080;
  int height = 1920;
  std::filesystem::path dataDir;
  std::string script;
  std::optional<std::uint64_t> seed;
  bool noLogo = false;
  platform::ConsentRegionOverride consentRegion = platform::ConsentRegionOverride::Auto;
};

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  // from_chars stops at the first character that does not fit, so the end is checked as well: "12"
  // passes, "12x" stops early and fails. Empty text, a leading space or plus sign and a number too
  // large for T fail too.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
  std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" leaves "20x30" for
  // the height and fails. The sides may already be overwritten when this returns false, so a
  // caller must not go on with them.
  return ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height) && width >= 1 && height >= 1 &&
         width <= platform::Screen::kMaxSide && height <= platform::Screen::kMaxSide;
}

// Fills `options`; returns "" or what is wrong with the command line.
std::string Parse(const std::vector<std::string>& args, Options& options) {
  // Words are taken from left to right and the first problem ends the parse. An option given twice
  // keeps its last value, and --headless and --back-end set the same field, so the later of the
  // two counts.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The word after an option, or nullptr at the end of the line.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    // value() moves i on to the word it returns, so the loop does not read that word as an option
    // of its own. It takes the next word whatever it is, even one that starts with dashes.
    if (arg == "--headless") {
      options.backEnd = "headless";
    } else if (arg == "--back-end") {
      const std::string* v = value();
      if (!v || v->empty()) return "--back-end takes a name";
      // Any name is accepted here; RunApp is where it is checked against the table.
      options.backEnd = *v;
    } else if (arg == "--size") {
      const std::string* v = value();
      if (!v || !ParseSize(*v, options.width, options.height))
        return "--size takes WxH, e.g. 1080x1920, each side 1 to " + std::to_string(platform::Screen::kMaxSide) +
               " pixels";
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
      // The target is unsigned, so "-1" is refused and not wrapped round to a huge seed.
      if (!v || !ParseWhole(std::string_view(*v), seed)) return "--seed takes a whole number";
      options.seed = seed;
    } else if (arg == "--no-logo") {
      options.noLogo = true;
    } else if (arg == "--consent-region") {
      const std::string* v = value();
      if (!v || !platform::ParseConsentRegionOverride(*v, options.consentRegion))
        return "--consent-region takes auto, inside or outside";
    } else {
      return "unknown argument '" + arg + "'";
    }
  }
  return {};
}

// `gallery PAGE`: shows a page of the art gallery scene (see ArtGalleryScene) and runs one frame.
void RegisterGalleryCommand(platform::Driver& driver) {
  // A shared slot holding the last catalogue made here. The command captures the outer pointer, so
  // every copy of the function sees the same slot and can refill it.
  auto generated = std::make_shared<std::shared_ptr<const platform::ArtCatalogue>>();
  driver.RegisterCommand("gallery", [generated](platform::Driver& d, std::string_view page) -> std::string {
    platform::App& app = d.GetApp();
    const platform::Screen& screen = app.GetScreen();
    const auto size = platform::ArtSizeClass::ForScreen(screen.Width(), screen.Height(), screen.Dpi());
    std::shared_ptr<const platform::ArtCatalogue> art;
    if (app.GetResources().Has<platform::ArtCatalogue>(kArtResource))
      art = app.GetResources().Load<platform::ArtCatalogue>(kArtResource);
    // A registered catalogue is used only when it was made for the current screen's size class.
    // Otherwise the slot is used, and it is filled again only when it is empty or of another size,
    // so paging through the gallery does not draw the art each time.
    if (!art || !(art->Size() == size)) {
      if (!*generated || !((*generated)->Size() == size))
        *generated = std::make_shared<const platform::ArtCatalogue>(solitaire::ArtGenerator::Generate(size));
      art = *generated;
    }
    const auto pages = solitaire::ArtGalleryScene::Pages(*art, app.GetWorld().ScreenSize());
    // The pages depend on the art and the world's size, so the name is checked against a fresh
    // list, which also serves as the error text.
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) {
      std::string list;
      for (const auto& p : pages) list += (list.empty() ? "" : ", ") + p;
      return "expected gallery PAGE with PAGE one of " + list;
    }
    // Registered on every call, because the builder carries the page and the art with it. The name
    // is copied since the view points into the script's line, and the captured pointer keeps this
    // art alive after the slot has moved on to another size.
    app.Scenes().Register(solitaire::ArtGalleryScene::kSceneName, [art, name = std::string(page)](platform::App& a) {
      solitaire::ArtGalleryScene::BuildPage(a.GetWorld(), *art, name);
    });
    if (!app.Scenes().LoadNow(solitaire::ArtGalleryScene::kSceneName)) return "cannot show the gallery";
    d.Loop().StepFrame();
    return {};
  });
}

// `load-scene NAME`: replaces the current scene with a registered one at once, between frames.
void RegisterLoadSceneCommand(platform::Driver& driver) {
  driver.RegisterCommand("load-scene", [](platform::Driver& d, std::string_view name) -> std::string {
    platform::App& app = d.GetApp();
    // Checked before loading, so a wrong name leaves the current scene in place and the answer
    // lists the names that would work.
    if (name.empty() || !app.Scenes().Has(name)) {
      std::string list;
      for (const auto& n : app.Scenes().Names()) list += (list.empty() ? "" : ", ") + n;
      return "expected load-scene NAME with NAME one of " + list;
    }
    app.Scenes().LoadNow(name);
    return {};
  });
}

// CPU seconds this process has used so far, user and system.
double CpuSeconds() {
  // Counts all threads of the process, so over a stretch of wall time the result can grow by more
  // than that time.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// `window SECONDS` (scripts shown in a window): hands the app to the window's own loop for that much
// wall-clock time (paced frames, sleeping, live input), then reports the frames run and drawn and the
// CPU time used meanwhile on one line of standard output.
void RegisterWindowCommand(platform::Driver& driver, platform::WindowBackEnd& window) {
  // Holds the window by reference, so the window must outlive the driver; RunScriptInWindow
  // ensures this by keeping its driver local while the caller owns the window.
  driver.RegisterCommand("window", [&window](platform::Driver& d, std::string_view arguments) -> std::string {
    auto words = platform::Driver::Words(arguments);
    double seconds = 0;
    // The word count is tested first, so words[0] exists when it is read. The upper limit keeps
    // the conversion to the clock's ticks far from overflowing.
    if (words.size() != 1 || !platform::Driver::ParseNumber(words[0], seconds) || seconds < 0 || seconds > 1e6)
      return "expected window SECONDS";
    using Clock = std::chrono::steady_clock;
    // A steady clock, so a change of the system time neither shortens nor stretches the run.
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const double cpuBefore = CpuSeconds();
    // The window's counters run on from its start, so their values now are taken off the later
    // ones in the report.
    const std::int64_t framesBefore = window.FramesRun(), drawnBefore = window.Stats().framesDrawn;
    const std::int64_t pixelsBefore = window.Stats().pixelsDrawn;
    // With 0 seconds the body does not run at all, and the report still comes out.
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - now).count();
      // Step is told how much time is left; when it returns false the wait ends early.
      if (!window.Step(left)) break;
    }
    // Measured and not copied from the argument, so the share of CPU time is right after an early
    // end too. For example, 0.05 s of CPU in 2 s of wall time is 2.5%; below 0.01 s of wall time
    // the share is given as 0.
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds() - cpuBefore;
    char line[240];
    std::snprintf(line, sizeof line,
                  "window: %.2f s, %lld frames, %lld drawn, %lld pixels drawn, cpu %.3f s (%.3f%% of one core)", wall,
                  static_cast<long long>(window.FramesRun() - framesBefore),
                  static_cast<long long>(window.Stats().framesDrawn - drawnBefore),
                  static_cast<long long>(window.Stats().pixelsDrawn - pixelsBefore), cpu,
                  wall > 0.01 ? 100.0 * cpu / wall : 0.0);
    d.Out() << line << std::endl;
    return {};
  });
}

// The presentation's additions to a driver: screenshots come with the renderer; the gallery; scenes.
void AddPresentation(platform::Driver& driver) {
  RegisterGalleryCommand(driver);
  RegisterLoadSceneCommand(driver);
}

// Points `script` at the stream to read: `in` for "-", else `file`, which the caller owns because
// it has to stay open for as long as the script is read.
bool OpenScript(const Options& options, std::istream& in, std::ifstream& file, std::istream*& script,
                std::ostream& err) {
  script = &in;
  if (options.script == "-") return true;
  std::error_code ec;
  // Tested separately because opening a folder as a stream can succeed on some systems and fail
  // only on reading. With the error code nothing is thrown; a missing path counts as no folder
  // here and is reported by the open below.
  if (std::filesystem::is_directory(options.script, ec)) {
    err << "solitaire: the script '" << options.script << "' is a folder, not a file" << std::endl;
    return false;
  }
  file.open(options.script);
  if (!file) {
    err << "solitaire: cannot read the script '" << options.script << "'" << std::endl;
    return false;
  }
  script = &file;
  return true;
}

int RunHeadless(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  if (options.script.empty()) {
    err << "solitaire: a headless run needs --script FILE (or - for standard input)\n" << kUsage << std::endl;
    return platform::Driver::kScriptError;
  }
  std::ifstream file;
  std::istream* script = nullptr;
  // Opened before the session is built, so a wrong path ends the run before any data folder or log
  // is touched.
  if (!OpenScript(options, in, file, script, err)) return platform::Driver::kScriptError;

  // No sound card is needed, and none is ever used: the dummy driver plays silently.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The first scene is not set here, so the session starts with the game's own.
  SessionOptions session;
  session.width = options.width;
  session.height = options.height;
  session.dataDir = options.dataDir;
  session.seed = options.seed;
  session.noLogo = options.noLogo;
  session.consentRegion = options.consentRegion;
  HeadlessSession run(session, out, err);
  // Frames cost no drawing; `screenshot` draws the frame it is asked for.
  run.GetApp().SetRenderer(std::make_unique<platform::SoftwareRenderer>());
  // Comes after the driver variable was set, since SDL reads it when the audio is opened.
  OpenAudio(run.GetApp());
  // The commands have to be known before Run reads the first line.
  AddPresentation(run.GetDriver());
  return run.Run(*script);
}

// The script's lines, carried out on the app in a window at the headless driver's fixed step; the
// window keeps answering its events between lines.
int RunScriptInWindow(platform::App& app, platform::WindowBackEnd& window, std::istream& script, std::ostream& out,
                      std::ostream& err) {
  // The driver keeps to the loop declared before it, so it is also destroyed before it.
  platform::HeadlessLoop loop(app);
  platform::Driver driver(app, loop, out, err);
  RegisterDriverExtensions(driver);
  AddPresentation(driver);
  RegisterWindowCommand(driver, window);
  std::string line;
  while (true) {
    // A script that simply runs out ends the run with 0, as the last return shows; a line that is
    // too long is refused and ends it with the script error code.
    const platform::Driver::LineRead read = platform::Driver::ReadLine(script, line);
    if (read == platform::Driver::LineRead::End) break;
    if (read == platform::Driver::LineRead::TooLong) {
      driver.RefuseLongLine(line);
      return platform::Driver::kScriptError;
    }
    // Events are taken in before each line, so a window closed by the user stops the script before
    // its next line and the app's own exit code is returned.
    window.PumpEvents();
    if (app.QuitRequested()) return app.ExitCode();
    // Only Continue goes on to the next line. After Quit the app's code is used if the app itself
    // asked to quit, and otherwise 0.
    switch (driver.Execute(line)) {
      case platform::Driver::Outcome::Continue: break;
      case platform::Driver::Outcome::Quit: return app.QuitRequested() ? app.ExitCode() : 0;
      case platform::Driver::Outcome::Failed: return platform::Driver::kScriptError;
    }
  }
  return 0;
}

int RunWindow(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::ifstream file;
  std::istream* script = nullptr;
  // Without a script the pointer stays null, and that is how the code below tells a player's
  // window from a scripted one.
  if (!options.script.empty() && !OpenScript(options, in, file, script, err)) return platform::Driver::kScriptError;

  platform::DeviceOptions deviceOptions;
  deviceOptions.dataFolder =
      options.dataDir.empty() ? platform::DataFolders::DefaultDataFolder(deviceOptions.appName) : options.dataDir;
  deviceOptions.seed = options.seed;
  deviceOptions.assetsFolder = FindAppDataFolder();
  // If the folder cannot be made, the game still runs, only without a log file.
  const bool logFile = platform::DataFolders::Ensure(deviceOptions.dataFolder);
  if (logFile) platform::Log::SetFile(deviceOptions.dataFolder / "log.txt");
  // Stays 1 when the window cannot be opened; otherwise the script or the window's loop sets it.
  int code = 1;
  {
    // Device, app and window are declared in the order they depend on each other and so go in
    // reverse. The block ends before the log file is let go, so what they write while closing is
    // still logged.
    platform::Device device(deviceOptions);
    platform::App app(&device);
    platform::SetConsentRegionOverride(options.consentRegion);
    // In place before any scene is loaded, so the first one already finds the start options.
    app.Instances().Adopt(std::make_shared<StartOptions>(StartOptions{options.noLogo}), /*keepAcrossScenes=*/true);
    platform::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    platform::WindowBackEnd window(app, windowOptions);
    if (!window.Open()) {
      err << "solitaire: " << window.Error() << "\n(without a display, run it with --headless)\n"
          << kUsage << std::endl;
    } else {
      // A player's window opens the consent dialogs' links in the system browser; headless runs and
      // scripted windows only log them.
      if (!script) platform::UseSystemBrowser();
      // Art, audio and the scene list are set up before LoadNow, which builds the first scene at
      // once.
      KeepArtAtScreenSize(app);
      OpenAudio(app);
      RegisterScenes(app);
      app.Scenes().LoadNow(FirstScene());
      code = script ? RunScriptInWindow(app, window, *script, out, err) : window.Run();
    }
  }
  if (logFile) platform::Log::SetFile({});
  return code;
}

#if defined(__EMSCRIPTEN__)
// The browser page: its own loop, no script.
int RunPage(const Options& options, std::istream&, std::ostream&, std::ostream&) {
  PageOptions page;
  page.dataDir = options.dataDir;
  page.seed = options.seed;
  page.noLogo = options.noLogo;
  page.consentRegion = options.consentRegion;
  return RunInPage(page);
}
#endif

// The back ends by name.
struct BackEnd {
  // Compared with the --back-end word exactly, capitals included.
  std::string_view name;
  // One signature for all back ends lets RunApp call any of them through the table; the streams
  // are passed in, so a caller can supply its own.
  int (*run)(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);
};
// A new back end needs a function and a line here; the lookup and the list of names in the error
// message both read this table.
constexpr BackEnd kBackEnds[] = {
    {"window", RunWindow},
    {"headless", RunHeadless},
#if defined(__EMSCRIPTEN__)
    {"page", RunPage},
#endif
};

}  // namespace

int RunApp(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  Options options;
  // Nothing is started until the whole line has parsed, so a mistake in the last word still ends
  // the run with only a message.
  std::string problem = Parse(args, options);
  if (!problem.empty()) {
    err << "solitaire: " << problem << "\n" << kUsage << std::endl;
    return platform::Driver::kScriptError;
  }
  for (const BackEnd& backEnd : kBackEnds)
    if (options.backEnd == backEnd.name) return backEnd.run(options, in, out, err);
  // Reached only when no name matched; the list is built from the table, so it names what this
  // build can run.
  std::string names;
  for (const BackEnd& backEnd : kBackEnds) names += (names.empty() ? "" : ", ") + std::string(backEnd.name);
  err << "solitaire: unknown back end '" << options.backEnd << "' (one of " << names << ")\n" << kUsage << std::endl;
  return platform::Driver::kScriptError;
}

}  // namespace solitaire
