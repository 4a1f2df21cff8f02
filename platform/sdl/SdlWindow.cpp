#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Room left around the window for the desktop's panels and the title bar.
constexpr int kDesktopMarginX = 16;
constexpr int kDesktopMarginY = 72;

// The OpenGL renderer's GL_RENDERER string, when the renderer just made is an OpenGL one.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return {};
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Mesa's rasterisers that run on the processor: "accelerated" in name only.
bool RasterisesInSoftware(const std::string& glRenderer) {
  std::string lower = glRenderer;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("llvmpipe") != std::string::npos || lower.find("softpipe") != std::string::npos ||
         lower.find("software") != std::string::npos;
}

// Whether this machine has no graphics device OpenGL could draw on (Linux: no DRM node under
// /dev/dri, no NVIDIA device), so that OpenGL could only be emulated on the processor. Trying it
// anyway loads the emulating driver, which costs some 70 MB of memory for good, to learn what this
// tells for free. Elsewhere, or when the renderer is chosen through SDL_RENDER_DRIVER: false.
bool NoGraphicsDevice() {
#if defined(__linux__)
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && *chosen) return false;
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return false;
  for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
  }
  return true;
#else
  return false;
#endif
}

void DesktopSize(SDL_Window* window, int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    width = height = 0;  // unknown: no fitting
    return;
  }
  width = usable.w;
  height = usable.h;
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::FitToDesktop(int width, int height, int desktopWidth, int desktopHeight, int& outWidth,
                             int& outHeight) {
  width = std::max(1, width);
  height = std::max(1, height);
  double k = 1.0;
  if (desktopWidth > 0 && desktopHeight > 0) {
    const int roomW = std::max(64, desktopWidth - kDesktopMarginX),
              roomH = std::max(64, desktopHeight - kDesktopMarginY);
    k = std::min({1.0, double(roomW) / width, double(roomH) / height});
  }
  outWidth = std::max(1, int(std::floor(width * k)));
  outHeight = std::max(1, int(std::floor(height * k)));
}

bool SdlWindow::Open(const WindowOptions& options) {
  if (IsOpen()) return true;
  // Touches are read as touches; SDL must not also report them as mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Keep the desktop's compositor running while the game is open.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start the video subsystem: ") + SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // The dummy and off-screen drivers run without a display: a window there would show nothing.
  if (!options.allowDummyDriver && (driver == "dummy" || driver == "offscreen")) {
    error_ = "there is no display (SDL's " + driver + " video driver shows nothing)";
    return false;
  }

  int desktopW = 0, desktopH = 0, w = 0, h = 0;
  DesktopSize(nullptr, desktopW, desktopH);
  FitToDesktop(options.width, options.height, desktopW, desktopH, w, h);
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    error_ = std::string("cannot make the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 200, 200);

  const bool noDevice = NoGraphicsDevice();
  if (noDevice) {
    Log::Info("Window: no graphics device, so OpenGL would draw on the processor; using SDL's software renderer");
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (noDevice) {
    // Nothing tried: the software renderer below.
  } else if (!renderer_) {
    Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
  } else if (const std::string gl = GlRendererName(renderer_); RasterisesInSoftware(gl)) {
    // OpenGL emulated on the processor (a virtual machine, a headless X server) spends several
    // times the work of SDL's own software renderer on every frame, and wakes a thread per core.
    Log::Info("Window: OpenGL here is " + gl + ", which draws on the processor; using SDL's software renderer");
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // The window's own pixels, shown by the window system: no OpenGL in between.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error_ = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name ? info.name : "";
    accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  }
  int pw = 0, ph = 0;
  PixelSize(pw, ph);
  Log::Info("Window: " + driver + " video, " + std::to_string(w) + "x" + std::to_string(h) + " points, " +
            std::to_string(pw) + "x" + std::to_string(ph) + " pixels, renderer " + rendererName_ +
            (accelerated_ ? " (accelerated)" : ""));
  return true;
}

void SdlWindow::PointSize(int& width, int& height) const {
  width = height = 1;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::PixelSize(int& width, int& height) const {
  width = height = 1;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) return;
  PointSize(width, height);
}

float SdlWindow::PixelRatio() const {
  int pw = 1, ph = 1, w = 1, h = 1;
  PixelSize(pw, ph);
  PointSize(w, h);
  return w > 0 ? float(pw) / float(w) : 1.0f;
}

void SdlWindow::ResizeTo(int width, int height) {
  if (!window_) return;
  int desktopW = 0, desktopH = 0, w = 0, h = 0;
  DesktopSize(window_, desktopW, desktopH);
  // Screen sizes are pixels; the window is sized in points.
  const float ratio = std::max(0.01f, PixelRatio());
  FitToDesktop(int(std::lround(width / ratio)), int(std::lround(height / ratio)), desktopW, desktopH, w, h);
  SDL_SetWindowSize(window_, w, h);
}

void SdlWindow::Minimize() {
  if (window_) SDL_MinimizeWindow(window_);
}

}  // namespace platform
